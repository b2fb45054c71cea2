#include "achievements/AchievementNavigation.h"

#include "achievements/AchievementCatalogue.h"
#include "core/Game.h"
#include "core/Positions.h"

namespace zestwick {

namespace {

using Handler = void (*)(Game&);

template <int Target> void jumpTo(Game& g) { g.sequence.jump(Target); }

constexpr std::array<Handler, 6> setPageJumps{
    jumpTo<positions::setPage(1)>, jumpTo<positions::setPage(2)>, jumpTo<positions::setPage(3)>,
    jumpTo<positions::setPage(4)>, jumpTo<positions::setPage(5)>, jumpTo<positions::setPage(6)>,
};

} // namespace

void labelNavigation(Game& game, const NavigationControls& controls) {
    for (std::size_t k = 0; k < controls.tabs.size(); ++k)
        game.display.setText(controls.tabs[k], "achtext", achievementCatalogue[k].tabLabel);
    game.display.setText(controls.mainMenu, "gentexty", "Main menu");
    game.display.setText(controls.wall, "gentexty", "Wall");
}

void wireNavigation(Game& game, const NavigationControls& controls) {
    for (std::size_t k = 0; k < controls.tabs.size(); ++k)
        if (!controls.tabHandlers[k].empty())
            game.attach(controls.tabs[k], controls.tabHandlers[k], setPageJumps[k]);
    if (!controls.mainMenuHandler.empty())
        game.attach(controls.mainMenu, controls.mainMenuHandler, jumpTo<positions::menuEntrance.last>);
    if (!controls.wallHandler.empty())
        game.attach(controls.wall, controls.wallHandler, jumpTo<positions::mysteryWallScreen.first>);
}

} // namespace zestwick
