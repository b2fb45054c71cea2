#include "app/PositionActions.h"

#include "achievements/Screens.h"
#include "game/Screens.h"

#include <initializer_list>

namespace zestwick {

void registerPositionActions(Game& game) {
    for (auto registerScreen :
         {registerBootScreen, registerStartScreen, registerTitleIntroScreen, registerLoadingScreen,
          registerWordListLoading, registerMainMenuScreen, registerLetterChoiceScreen, registerWordScreen,
          registerScoreTally, registerScoreScreen, registerAwardPass, registerRoundHandoverScreen,
          registerEndOfGameScreen, registerRecordsLoad, registerAchievementSetScreen,
          registerAchievementDetailScreen, registerMysteryWallScreen})
        registerScreen(game);
}

} // namespace zestwick
