#include "layout/Layouts.h"

#include "layout/LayoutHelpers.h"

namespace zestwick::layout {

std::vector<ObjectSpec> allDisplayObjects() {
    std::vector<ObjectSpec> all;
    for (auto table : {sharedObjects, startScreen, loadingScreen, mainMenuScreen, roundScreens, wordScreen,
                       scoreScreen, endOfGameScreen, achievementScreens, mysteryWallScreen})
        append(all, table());
    addMovements(all);
    return all;
}

} // namespace zestwick::layout
