#include "platform/Random.h"

namespace zestwick {

std::uint64_t SeededRandom::seedFromOperatingSystem() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace zestwick
