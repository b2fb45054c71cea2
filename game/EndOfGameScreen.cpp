#include "achievements/AchievementNavigation.h"
#include "achievements/MedalLevels.h"
#include "core/Game.h"
#include "core/Positions.h"
#include "game/PlayerTitles.h"
#include "game/Screens.h"
#include "store/RecordStore.h"

#include <string>

namespace zestwick {

namespace {

constexpr int roundsPerGame = 10;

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
    labelNavigation(g, endOfGameNavigation);
    wireNavigation(g, endOfGameNavigation);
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
    game.sequence.setAction(positions::endOfGameScreen.first, [&game] { endTheGame(game); });
}

} // namespace zestwick
