#include "achievements/MedalLevels.h"
#include "app/Game.h"
#include "app/PositionActions.h"
#include "game/PlayerTitles.h"
#include "store/RecordStore.h"

#include <array>
#include <string>
#include <string_view>

namespace zestwick {

namespace {

constexpr int endOfGame = 250;
constexpr int menuEntranceEnd = 158, firstSetPage = 252, mysteryWall = 258;
constexpr int roundsPerGame = 10;

template <int Target> void jumpTo(Game& g) { g.sequence.jump(Target); }

/// A control of the screen that leads to another screen, with its label field and text.
struct Exit {
    std::string_view control;
    std::string_view field;
    std::string_view label;
    std::string_view handlerName;
    void (*handler)(Game&);
};

constexpr std::string_view tabLabel = "achtext", buttonLabel = "gentexty";

// The set tabs first, then "Main menu" and "Wall", in the order they are wired.
constexpr std::array<Exit, 8> exits{{
    {"pageAxx", tabLabel, "Set A", "fl_MouseClickHandlerPAGEA1xx", jumpTo<firstSetPage>},
    {"pageBxx", tabLabel, "Set B", "fl_MouseClickHandlerPAGEB1xx", jumpTo<firstSetPage + 1>},
    {"pageCxx", tabLabel, "Set C", "fl_MouseClickHandlerPAGEC1xx", jumpTo<firstSetPage + 2>},
    {"pageDxx", tabLabel, "Set D", "fl_MouseClickHandlerPAGED1xx", jumpTo<firstSetPage + 3>},
    {"pageExx", tabLabel, "Set E", "fl_MouseClickHandlerPAGEE1xx", jumpTo<firstSetPage + 4>},
    {"pageFxx", tabLabel, "Set F", "fl_MouseClickHandlerPAGEFxx", jumpTo<firstSetPage + 5>},
    {"achmainmenuS", buttonLabel, "Main menu", "fl_MouseClickHandlerMENUACHS", jumpTo<menuEntranceEnd>},
    {"wallS", buttonLabel, "Wall", "fl_MouseClickHandlerLS", jumpTo<mysteryWall>},
}};

void wireExits(Game& g) {
    for (const auto& exit : exits) {
        g.display.setText(exit.control, exit.field, exit.label);
        g.attach(exit.control, exit.handlerName, exit.handler);
    }
}

/// Neither record shows an award: the new levels appear on the set A page from now on.
void storeBestGameTotal(Game& g) {
    State& s = g.state;
    if (s.totalscore <= s.xa1)
        return;
    s.xa1 = s.totalscore;
    g.display.show("newhighscore");
    RecordStore(g.store, s.writeintbytes).inlineWrite("a1", s.xa1);
    applyLevelRule(s.xa1, s.highestscoregame, s.medallevel1);
}

void storeMostLettersUsed(Game& g) {
    State& s = g.state;
    if (s.gamelettercountx <= s.xa6)
        return;
    s.xa6 = s.gamelettercountx;
    RecordStore(g.store, s.writeintbytes).inlineWrite("a6", s.xa6);
    applyLevelRule(s.xa6, s.gameletterzcount, s.medallevel6);
}

void listTheWords(Game& g) {
    const State& s = g.state;
    for (int round = 1; round <= roundsPerGame; ++round) {
        g.display.setText("endtextx", "word" + std::to_string(round), s.wordstorestring[round]);
        g.display.setText("endtextx", "wordsc" + std::to_string(round), s.wordstorescore[round]);
    }
}

void endTheGame(Game& g) {
    State& s = g.state;
    g.display.hide("newhighscore");
    wireExits(g);
    s.titlename = std::string(playerTitle(s.totalscore));
    g.display.setText("medaltitle", "medaltitletexty", s.titlename + " : " + std::to_string(s.totalscore));
    storeBestGameTotal(g);
    listTheWords(g);
    storeMostLettersUsed(g);
    g.requestInterstitialAdvert();
    g.sequence.hold();
}

} // namespace

void registerEndOfGameScreen(Game& game) {
    game.sequence.setAction(endOfGame, [&game] { endTheGame(game); });
}

} // namespace zestwick
