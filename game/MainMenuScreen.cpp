#include "core/Game.h"
#include "core/Positions.h"
#include "game/LetterTables.h"
#include "game/Screens.h"
#include "game/Tiles.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zestwick {

namespace {

void label(Game& g, std::string_view button, std::string_view text) {
    g.display.setText(button, "gentexty", text);
}

/// A menu button that leaves the menu detaches its handler first, so a second quick tap does nothing.
void leaveMenu(Game& g, std::string_view button, std::string_view handlerName, int target) {
    g.display.detach(button, handlerName);
    g.sequence.jump(target);
}

void fl_MouseClickHandlerSG(Game& g) {
    leaveMenu(g, "startgame", "fl_MouseClickHandlerSG", positions::newGameScreen.first);
}
void fl_MouseClickHandlerACH(Game& g) {
    leaveMenu(g, "achievements", "fl_MouseClickHandlerACH", positions::setPage(1));
}
void fl_MouseClickHandlerMWW(Game& g) {
    leaveMenu(g, "moreappsx", "fl_MouseClickHandlerMWW", positions::mysteryWallScreen.first);
}
void fl_MouseClickHandler200(Game& g) {
    g.lifecycle.requestExit();
}

struct MenuButton {
    std::string_view button;
    std::string_view label;
    std::string_view handlerName;
    void (*handler)(Game&);
};

// In the order the menu attaches them.
constexpr std::array<MenuButton, 4> menuButtons{{
    {"achievements", "Achievements", "fl_MouseClickHandlerACH", fl_MouseClickHandlerACH},
    {"moreappsx", "Mystery", "fl_MouseClickHandlerMWW", fl_MouseClickHandlerMWW},
    {"startgame", "Start new game", "fl_MouseClickHandlerSG", fl_MouseClickHandlerSG},
    {"exitgame", "Close this app", "fl_MouseClickHandler200", fl_MouseClickHandler200},
}};

void labelMenuButtons(Game& g) {
    for (const auto& b : menuButtons)
        label(g, b.button, b.label);
}

/// Every arrival at the menu abandons the game in progress.
void resetGame(Game& g) {
    State& s = g.state;
    for (LetterRack* rack : {&s.gameletters, &s.gameletterstop, &s.gamelettersx})
        std::fill(rack->begin() + 1, rack->end(), "");
    for (int place = 1; place <= rackSlots; ++place)
        setTile(g.display, wordTile(place), titleLetterTable[place - 1]);
    s.gamelettercount = 0;
    s.spellword.clear();
    s.titlename.clear();
    s.roundscore = s.totalscore = 0;
    s.turns = 10;
    s.choose = 0;
    std::fill(s.wordstorescore.begin(), s.wordstorescore.begin() + 11, 0);
    std::fill(s.wordstorestring.begin(), s.wordstorestring.begin() + 11, "");
    s.numz = s.numx = s.numq = s.numj = 0;
}

void mainMenu(Game& g) {
    State& s = g.state;
    s.maingamechoose = false;
    labelMenuButtons(g);
    s.splash = s.splashstop = false;
    s.sparkle = true;
    g.display.play("backgroundrainbow");
    for (const auto& b : menuButtons)
        g.attach(b.button, b.handlerName, b.handler);
    resetGame(g);
    g.sequence.hold();
}

void startNewGame(Game& g) {
    g.state.gamelettercountx = 0;
    g.state.sparkle = false;
    g.display.stop("backgroundrainbow");
    for (int k = 1; k <= rackSlots; ++k) {
        setTile(g.display, rackTile(k), "");
        setTile(g.display, wordTile(k), "");
    }
}

} // namespace

void registerMainMenuScreen(Game& game) {
    game.sequence.setAction(positions::mainMenuScreen.first, [&game] { labelMenuButtons(game); });
    game.sequence.setAction(positions::mainMenuScreen.last, [&game] { mainMenu(game); });
    game.sequence.setAction(positions::newGameScreen.first, [&game] { startNewGame(game); });
}

} // namespace zestwick
