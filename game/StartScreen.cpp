#include "core/Game.h"
#include "core/LifecycleHandlers.h"
#include "core/Positions.h"
#include "core/StateFields.h"
#include "game/LetterTables.h"
#include "game/Screens.h"
#include "game/Tiles.h"
#include "platform/Random.h"

namespace zestwick {

namespace {

void STARTAPP(Game& g) {
    g.display.detach("startappx", "STARTAPP");
    g.sequence.jump(positions::titleIntroScreen.first);
}

void startScreen(Game& g) {
    State& s = g.state;
    g.initialiseAdverts();
    for (auto letter : titleLetterTable)
        s.titleletters.push_back({.letter = std::string(letter)});
    shuffle(s.titleletters, g.random);
    for (int k = 1; k <= rackSlots; ++k)
        setTile(g.display, rackTile(k), s.titleletters[k - 1].letter);
    for (const auto& list : wordListFields)
        (s.*list.list).clear();
    g.lifecycle.attach([&g] { halt(g); }, [&g] { restart(g); });
    g.attach("startappx", "STARTAPP", STARTAPP);
    g.display.setText("startappx", "gentexty", "Press to start");
    g.sequence.hold();
}

} // namespace

void registerStartScreen(Game& game) {
    game.sequence.setAction(positions::startScreen.first, [&game] { startScreen(game); });
}

} // namespace zestwick
