#include "core/Game.h"
#include "core/Positions.h"
#include "game/HelpPanel.h"
#include "game/LetterDraw.h"
#include "game/Screens.h"
#include "game/Tiles.h"

#include <string>

namespace zestwick {

namespace {

std::string marker(int slot) {
    return "input" + std::to_string(slot);
}

void showRoundHeader(Game& g) {
    const State& s = g.state;
    clearSlotHighlights(g.display);
    g.display.setText("score1x", "texx", s.totalscore);
    g.display.setText("testing", "texx",
                      s.turns == 1 ? "Last round" : "Round " + std::to_string(11 - s.turns) + " / 10");
    g.display.setText("Vowel", "gentexty", "Vowel");
    g.display.setText("menuxx", "gentexty", "Main menu");
    g.display.setText("Consonant", "gentexty", "Consonant");
}

/// Draws a letter into the waiting slot, then moves the loop on.
void draw(Game& g, const char* button, std::string (*drawLetter)(State&, RandomSource&)) {
    State& s = g.state;
    if (!s.letchoose)
        return;
    g.display.playFrom(button, 2);
    closeHelp(g, letterChoiceHelp);
    s.gameletters[s.choose] = drawLetter(s, g.random);
    for (int slot = 1; slot <= rackSlots; ++slot)
        g.display.showPicture(marker(slot), 1);
    showOnRackRow(g.display, s.gameletters);
    ++s.choose;
    g.sequence.jump(positions::letterChoice);
}

void fl_MouseClickHandler11(Game& g) {
    draw(g, "Vowel", drawVowel);
}
void fl_MouseClickHandler12(Game& g) {
    draw(g, "Consonant", drawConsonant);
}
void fl_MouseClickHandlerHELP1(Game& g) {
    openHelp(g, letterChoiceHelp);
}
void fl_MouseClickHandlerHELPCLEAR1(Game& g) {
    closeHelp(g, letterChoiceHelp);
}

void fl_MouseClickHandlerMENUEXIT(Game& g) {
    // Cleared before the jump: a deactivation in the tick before the menu clears it itself would
    // otherwise hold at 158, and the activation would re-enter a letter choice with no handlers.
    g.state.maingamechoose = false;
    g.sequence.jump(positions::menuEntrance.last);
    g.requestInterstitialAdvert();
}

void setUpRound(Game& g) {
    State& s = g.state;
    s.sparkle = false;
    g.display.stop("backgroundrainbow");
    s.scoreanim = s.letchoose = false;
    g.attach("menuxx", "fl_MouseClickHandlerMENUEXIT", fl_MouseClickHandlerMENUEXIT);
    g.display.hide(letterChoiceHelp.panel);
    g.display.hide(letterChoiceHelp.close);
    g.attach(letterChoiceHelp.button, "fl_MouseClickHandlerHELP1", fl_MouseClickHandlerHELP1);
    g.attach(letterChoiceHelp.close, "fl_MouseClickHandlerHELPCLEAR1", fl_MouseClickHandlerHELPCLEAR1);
    s.choose = 1;
    g.attach("Vowel", "fl_MouseClickHandler11", fl_MouseClickHandler11);
    g.attach("Consonant", "fl_MouseClickHandler12", fl_MouseClickHandler12);
}

/// Waits at the next empty slot, in slot order, or hands the full rack to the word screen.
void chooseLetter(Game& g) {
    State& s = g.state;
    s.maingamechoose = true;
    if (s.choose > rackSlots) {
        s.letchoose = false;
        g.sequence.jump(positions::wordScreen.first);
    } else if (s.gameletters[s.choose].empty()) {
        clearSlotHighlights(g.display);
        g.display.setTransparency(slotHighlight(s.choose), 100);
        g.display.showPicture(marker(s.choose), 2);
        s.letchoose = true;
        g.sequence.hold();
    } else {
        s.letchoose = false; // a letter kept from the last round
        ++s.choose;
    }
}

} // namespace

void registerLetterChoiceScreen(Game& game) {
    game.sequence.setAction(positions::roundHeaderScreen.first, [&game] { showRoundHeader(game); });
    game.sequence.setAction(positions::letterChoiceScreen.first, [&game] { setUpRound(game); });
    game.sequence.setAction(positions::letterChoice, [&game] { chooseLetter(game); });
    // A slot that kept its letter from the last round passes on to the next one.
    game.sequence.setAction(positions::letterChoiceScreen.last,
                            [&game] { game.sequence.jump(positions::letterChoice); });
}

} // namespace zestwick
