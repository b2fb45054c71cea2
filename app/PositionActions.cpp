#include "app/PositionActions.h"

#include <initializer_list>

namespace zestwick {

void registerPositionActions(Game& game) {
    for (auto registerScreen : {registerBootScreen, registerWordListLoading})
        registerScreen(game);
}

} // namespace zestwick
