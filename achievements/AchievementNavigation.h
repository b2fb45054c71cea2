#pragma once

#include "core/Positions.h"

#include <array>
#include <string_view>

namespace zestwick {

class Game;

/// The six set tabs, "Main menu" and "Wall" of one screen that leads among the achievement
/// screens, with the tap handler each control is wired to. An empty handler name leaves the
/// control labelled but unwired, so that no screen leads to itself.
struct NavigationControls {
    std::array<std::string_view, 6> tabs;        // sets A to F
    std::array<std::string_view, 6> tabHandlers; // jump to the set page
    std::string_view mainMenu, mainMenuHandler;  // jumps to the end of the menu entrance
    std::string_view wall, wallHandler;          // jumps to the mystery wall
};

inline constexpr NavigationControls endOfGameNavigation{
    .tabs = {"pageAxx", "pageBxx", "pageCxx", "pageDxx", "pageExx", "pageFxx"},
    .tabHandlers = {"fl_MouseClickHandlerPAGEA1xx", "fl_MouseClickHandlerPAGEB1xx", "fl_MouseClickHandlerPAGEC1xx",
                    "fl_MouseClickHandlerPAGED1xx", "fl_MouseClickHandlerPAGEE1xx", "fl_MouseClickHandlerPAGEFxx"},
    .mainMenu = "achmainmenuS", .mainMenuHandler = "fl_MouseClickHandlerMENUACHS",
    .wall = "wallS", .wallHandler = "fl_MouseClickHandlerLS",
};

inline constexpr NavigationControls detailNavigation{
    .tabs = {"pageAx", "pageBx", "pageCx", "pageDx", "pageEx", "pageFx"},
    .tabHandlers = {"fl_MouseClickHandlerPAGEA1x", "fl_MouseClickHandlerPAGEB1x", "fl_MouseClickHandlerPAGEC1x",
                    "fl_MouseClickHandlerPAGED1x", "fl_MouseClickHandlerPAGEE1x", "fl_MouseClickHandlerPAGEF1x"},
    .mainMenu = "achmainmenu0", .mainMenuHandler = "fl_MouseClickHandlerMENUACH0",
    .wall = "wall0", .wallHandler = "fl_MouseClickHandlerL0",
};

/// The set pages A to F, each leaving its own tab unwired.
inline constexpr std::array<NavigationControls, 6> setPageNavigation{{
    {.tabs = {"pageA", "pageB", "pageC", "pageD", "pageE", "pageF"},
     .tabHandlers = {"", "fl_MouseClickHandlerPAGEB1", "fl_MouseClickHandlerPAGEC1", "fl_MouseClickHandlerPAGED1",
                     "fl_MouseClickHandlerPAGEE1", "fl_MouseClickHandlerPAGEF"},
     .mainMenu = "achmainmenu1", .mainMenuHandler = "fl_MouseClickHandlerMENUACH1",
     .wall = "wall1", .wallHandler = "fl_MouseClickHandlerL1"},
    {.tabs = {"pageA2", "pageB2", "pageC2", "pageD2", "pageE2", "pageF2"},
     .tabHandlers = {"fl_MouseClickHandlerPAGEA2", "", "fl_MouseClickHandlerPAGEC2", "fl_MouseClickHandlerPAGED2",
                     "fl_MouseClickHandlerPAGEE2", "fl_MouseClickHandlerPAGEF2"},
     .mainMenu = "achmainmenu2", .mainMenuHandler = "fl_MouseClickHandlerMENUACH2",
     .wall = "wall2", .wallHandler = "fl_MouseClickHandlerL2"},
    {.tabs = {"pageA3", "pageB3", "pageC3", "pageD3", "pageE3", "pageF3"},
     .tabHandlers = {"fl_MouseClickHandlerPAGEA3", "fl_MouseClickHandlerPAGEB3", "", "fl_MouseClickHandlerPAGED3",
                     "fl_MouseClickHandlerPAGEE3", "fl_MouseClickHandlerPAGEF3"},
     .mainMenu = "achmainmenu3", .mainMenuHandler = "fl_MouseClickHandlerMENUACH3",
     .wall = "wall3", .wallHandler = "fl_MouseClickHandlerL3"},
    {.tabs = {"pageA4", "pageB4", "pageC4", "pageD4", "pageE4", "pageF4"},
     .tabHandlers = {"fl_MouseClickHandlerPAGEA4", "fl_MouseClickHandlerPAGEB4", "fl_MouseClickHandlerPAGEC4", "",
                     "fl_MouseClickHandlerPAGEE4", "fl_MouseClickHandlerPAGEF4"},
     .mainMenu = "achmainmenu4", .mainMenuHandler = "fl_MouseClickHandlerMENUACH4",
     .wall = "wall4", .wallHandler = "fl_MouseClickHandlerL4"},
    {.tabs = {"pageA5", "pageB5", "pageC5", "pageD5", "pageE5", "pageF5"},
     .tabHandlers = {"fl_MouseClickHandlerPAGEA5", "fl_MouseClickHandlerPAGEB5", "fl_MouseClickHandlerPAGEC5",
                     "fl_MouseClickHandlerPAGED5", "", "fl_MouseClickHandlerPAGEF5"},
     .mainMenu = "achmainmenu5", .mainMenuHandler = "fl_MouseClickHandlerMENUACH5",
     .wall = "wall5", .wallHandler = "fl_MouseClickHandlerL5"},
    {.tabs = {"pageA6", "pageB6", "pageC6", "pageD6", "pageE6", "pageF6"},
     .tabHandlers = {"fl_MouseClickHandlerPAGEA6", "fl_MouseClickHandlerPAGEB6", "fl_MouseClickHandlerPAGEC6",
                     "fl_MouseClickHandlerPAGED6", "fl_MouseClickHandlerPAGEE6", ""},
     .mainMenu = "achmainmenu6", .mainMenuHandler = "fl_MouseClickHandlerMENUACH6",
     .wall = "wall6", .wallHandler = "fl_MouseClickHandlerL6"},
}};

/// The wall leaves its own "Wall" button unwired.
inline constexpr NavigationControls wallNavigation{
    .tabs = {"pageA7", "pageB7", "pageC7", "pageD7", "pageE7", "pageF7"},
    .tabHandlers = {"fl_MouseClickHandlerPAGEA7", "fl_MouseClickHandlerPAGEB7", "fl_MouseClickHandlerPAGEC7",
                    "fl_MouseClickHandlerPAGED7", "fl_MouseClickHandlerPAGEE7", "fl_MouseClickHandlerPAGEF7"},
    .mainMenu = "achmainmenu7", .mainMenuHandler = "fl_MouseClickHandlerMENUACH7",
    .wall = "wall7", .wallHandler = "",
};

/// Labels the tabs "Set A" to "Set F" and the buttons "Main menu" and "Wall".
void labelNavigation(Game& game, const NavigationControls& controls);
/// Attaches the handler of every wired control; attaching again changes nothing.
void wireNavigation(Game& game, const NavigationControls& controls);

} // namespace zestwick
