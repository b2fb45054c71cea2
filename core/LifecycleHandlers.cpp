#include "core/LifecycleHandlers.h"

#include "core/Game.h"
#include "core/Positions.h"

namespace zestwick {

void halt(Game& g) {
    State& s = g.state;
    if (s.splash)
        s.splashstop = true; // the next intro checkpoint holds
    if (s.sparkle)
        g.display.stop("backgroundrainbow");
    if (s.scoreanim) {
        // End the count-up as its last pass would, then skip to the award pass.
        s.sparkle = true;
        g.display.play("backgroundrainbow");
        g.display.setText("continueit", "gentexty", "Continue");
        s.scoreanim = false;
        g.display.stop("backgroundrainbow");
        g.sequence.jump(positions::awardPass.first);
    }
    if (s.maingamechoose)
        g.sequence.hold();
}

void restart(Game& g) {
    State& s = g.state;
    if (s.splash) {
        s.splashstop = false;
        if (s.resumegoto == positions::loadingScreen.first)
            s.splash = false;
        // Before the first checkpoint there is no resume position: the intro simply plays on.
        if (s.resumegoto != 0)
            g.sequence.jump(s.resumegoto);
    }
    if (s.sparkle)
        g.display.play("backgroundrainbow");
    if (s.maingamechoose)
        g.sequence.jump(positions::letterChoice);
}

} // namespace zestwick
