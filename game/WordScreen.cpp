#include "core/Game.h"
#include "core/Positions.h"
#include "core/StateFields.h"
#include "game/HelpPanel.h"
#include "game/Screens.h"
#include "game/Tiles.h"
#include "game/WordCheck.h"

#include <array>
#include <cctype>
#include <string>

namespace zestwick {

namespace {

constexpr int shortestWord = 3;

void showRows(Game& g) {
    showOnRackRow(g.display, g.state.gamelettersx);
    showOnWordRow(g.display, g.state.gameletterstop);
}

void addLetter(Game& g, int slot, int place) {
    State& s = g.state;
    s.gameletterstop[place] = s.gamelettersx[slot];
    s.gamelettersx[slot] = "";
    g.display.moveText(rackTile(slot), wordTile(place), "texx");
    showRows(g);
}

template <int Slot> void rackTileTap(Game& g) {
    State& s = g.state;
    if (s.gamelettersx[Slot].empty())
        return; // already on the word row
    addLetter(g, Slot, s.gamelettercount);
    ++s.gamelettercount;
}

struct RackTileHandler {
    const char* name;
    void (*handler)(Game&);
};

constexpr std::array<RackTileHandler, rackSlots> rackTileHandlers{{
    {"fl_MouseClickHandler", rackTileTap<1>},
    {"fl_MouseClickHandler2", rackTileTap<2>},
    {"fl_MouseClickHandler3", rackTileTap<3>},
    {"fl_MouseClickHandler4", rackTileTap<4>},
    {"fl_MouseClickHandler5", rackTileTap<5>},
    {"fl_MouseClickHandler6", rackTileTap<6>},
    {"fl_MouseClickHandler7", rackTileTap<7>},
    {"fl_MouseClickHandler8", rackTileTap<8>},
}};

std::string rackButton(int slot) {
    return "button_" + std::to_string(slot);
}

/// Each letter of the word row goes back to a rack slot it left empty that drew the same letter,
/// the first such slot for the first such letter: which of two alike letters goes where is not seen.
void moveLettersBack(Game& g) {
    const State& s = g.state;
    std::array<bool, rackSlots + 1> refilled{};
    for (int place = 1; place <= rackSlots; ++place) {
        if (s.gameletterstop[place].empty())
            continue;
        for (int slot = 1; slot <= rackSlots; ++slot)
            if (!refilled[slot] && s.gamelettersx[slot].empty() && s.gameletters[slot] == s.gameletterstop[place]) {
                refilled[slot] = true;
                g.display.moveText(wordTile(place), rackTile(slot), "texx");
                break;
            }
    }
}

void putLettersBack(Game& g) {
    State& s = g.state;
    moveLettersBack(g);
    for (int slot = 1; slot <= rackSlots; ++slot) {
        s.gamelettersx[slot] = s.gameletters[slot];
        s.gameletterstop[slot] = "";
    }
    for (int place = 1; place <= rackSlots; ++place)
        setTile(g.display, wordTile(place), "");
    showOnRackRow(g.display, s.gameletters);
    s.gamelettercount = 1;
}

/// The word as the word row shows it, in lowercase.
std::string wordOnTheWordRow(Game& g) {
    std::string word;
    for (int place = 1; place < g.state.gamelettercount; ++place)
        word += g.display.text(wordTile(place), "texx");
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

void fl_MouseClickHandler9(Game& g) {
    g.display.playFrom("Reset", 2);
    closeHelp(g, wordHelp);
    putLettersBack(g);
}

void fl_MouseClickHandler10(Game& g) {
    State& s = g.state;
    g.display.playFrom("Submit", 2);
    closeHelp(g, wordHelp);
    if (s.gamelettercount - 1 < shortestWord) {
        g.display.playFrom("error3", 2);
        return;
    }
    s.spellword = wordOnTheWordRow(g);
    char initial = s.spellword.front();
    bool found = initial >= 'a' && initial <= 'z' && inWordList(wordListOf(s, initial), s.spellword);
    if (!found) {
        putLettersBack(g);
        g.display.playFrom("errornowordz", 2);
        return;
    }
    g.sequence.jump(positions::scoreScreen.first);
}

void fl_MouseClickHandlerHELP2(Game& g) {
    openHelp(g, wordHelp);
}
void fl_MouseClickHandlerHELPCLEAR2(Game& g) {
    closeHelp(g, wordHelp);
}

void setUpWordScreen(Game& g) {
    State& s = g.state;
    s.maingamechoose = false;
    g.display.setText("Reset", "gentexty", "Reset letters");
    g.display.setText("Submit", "gentexty", "Submit word");
    g.display.hide(wordHelp.panel);
    g.attach(wordHelp.button, "fl_MouseClickHandlerHELP2", fl_MouseClickHandlerHELP2);
    g.display.showPicture(wordHelp.button, 1);
    g.display.hide(wordHelp.close);
    g.attach(wordHelp.close, "fl_MouseClickHandlerHELPCLEAR2", fl_MouseClickHandlerHELPCLEAR2);
    g.display.showPicture("error3", 1);
    g.display.showPicture("errornowordz", 1);
    clearSlotHighlights(g.display);
    for (int slot = 1; slot <= rackSlots; ++slot)
        s.gamelettersx[slot] = s.gameletters[slot];
    s.gamelettercount = 1;
    for (int slot = 1; slot <= rackSlots; ++slot)
        g.attach(rackButton(slot), rackTileHandlers[slot - 1].name, rackTileHandlers[slot - 1].handler);
    g.attach("Reset", "fl_MouseClickHandler9", fl_MouseClickHandler9);
    g.attach("Submit", "fl_MouseClickHandler10", fl_MouseClickHandler10);
    g.sequence.hold();
}

} // namespace

void registerWordScreen(Game& game) {
    game.sequence.setAction(positions::wordScreen.first, [&game] { setUpWordScreen(game); });
    game.sequence.setAction(positions::wordScreenStop, [&game] { game.sequence.hold(); });
}

} // namespace zestwick
