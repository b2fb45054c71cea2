#include "core/Game.h"
#include "core/Positions.h"
#include "game/Screens.h"
#include "game/Tiles.h"

namespace zestwick {

namespace {

/// The letters the word did not use stay in their slots; the slots it emptied are drawn again.
void handOverRack(Game& g) {
    State& s = g.state;
    s.sparkle = false;
    g.display.stop("backgroundrainbow");
    s.gamelettercount = 1;
    s.spellword.clear();
    for (int slot = 1; slot <= rackSlots; ++slot) {
        s.gameletterstop[slot] = "";
        s.gameletters[slot] = s.gamelettersx[slot];
        s.gamelettersx[slot] = "";
    }
    showOnWordRow(g.display, s.gameletterstop);
    showOnRackRow(g.display, s.gameletters);
}

} // namespace

void registerRoundHandoverScreen(Game& game) {
    game.sequence.setAction(positions::roundHandoverScreen.first, [&game] { handOverRack(game); });
    game.sequence.setAction(positions::clearDrawnFlags, [&game] {
        State& s = game.state;
        s.qup = s.xup = s.jup = s.zup = 0;
    });
    game.sequence.setAction(positions::roundHandoverScreen.last,
                            [&game] { game.sequence.jump(positions::roundHeaderScreen.first); });
}

} // namespace zestwick
