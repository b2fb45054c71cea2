#include "achievements/AwardPass.h"
#include "core/Game.h"
#include "core/Positions.h"
#include "game/Screens.h"

#include <cmath>

namespace zestwick {

namespace {

constexpr int lastCountUpPass = 50;

void showRoundScoreOnMeter(Game& g, int value) {
    g.display.setText("librarylookup", "scoring", value);
}

void countUp(Game& g) {
    State& s = g.state;
    ++s.spellloop;
    g.display.shiftX("meterit", s.xinc);
    // Divided before multiplying, in reals: the last pass may fall one short of the round score.
    const int running = static_cast<int>(std::floor(double(s.roundscore) / lastCountUpPass * s.spellloop));
    g.display.setText("score1x", "texx", s.totalscore + running);
    showRoundScoreOnMeter(g, running);
}

void endCountUp(Game& g) {
    State& s = g.state;
    s.sparkle = true;
    g.display.play("backgroundrainbow");
    g.display.setText("continueit", "gentexty", "Continue");
    s.scoreanim = false;
}

void addRoundScoreToTotal(Game& g) {
    State& s = g.state;
    s.totalscore += s.roundscore;
    g.display.setText("score1x", "texx", s.totalscore);
    showRoundScoreOnMeter(g, s.roundscore);
}

void fl_MouseClickHandlerContinue(Game& g) {
    g.sequence.jump(g.state.turns < 1 ? positions::endOfGameScreen.first : positions::roundHandoverScreen.first);
}

} // namespace

void registerScoreScreen(Game& game) {
    game.sequence.setAction(positions::countUpPass, [&game] { countUp(game); });
    game.sequence.setAction(positions::countUpCheck, [&game] {
        if (game.state.spellloop < lastCountUpPass)
            game.sequence.jump(positions::countUpPass);
    });
    game.sequence.setAction(positions::countUpEnd, [&game] { endCountUp(game); });
    // The award pass of sets B to F follows these steps, in this position and the next four.
    game.sequence.setAction(positions::awardPass.first, [&game] {
        addRoundScoreToTotal(game);
        startAwardPass(game);
    });
    game.sequence.setAction(positions::continueWiring, [&game] {
        game.attach("continueit", "fl_MouseClickHandlerContinue", fl_MouseClickHandlerContinue);
    });
    game.sequence.setAction(positions::scoreScreen.last, [&game] { game.sequence.hold(); });
}

} // namespace zestwick
