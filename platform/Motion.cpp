#include "platform/Motion.h"

namespace zestwick {

Motion motionOf(const Display&, const DisplayObject&) {
    return {};
}

} // namespace zestwick
