#include "app/PositionActions.h"

#include <initializer_list>

namespace zestwick {

void registerPositionActions(Game& game) {
    for (auto registerScreen :
         {registerBootScreen, registerStartScreen, registerTitleIntroScreen, registerLoadingScreen,
          registerWordListLoading, registerMainMenuScreen, registerLetterChoiceScreen, registerWordScreen})
        registerScreen(game);
}

} // namespace zestwick
