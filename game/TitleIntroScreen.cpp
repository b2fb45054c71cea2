#include "core/Game.h"
#include "core/Positions.h"
#include "game/LetterTables.h"
#include "game/Screens.h"
#include "game/Tiles.h"

namespace zestwick {

namespace {

void introBegins(Game& g) {
    g.state.splash = true;
    g.state.sparkle = false;
    g.display.stop("backgroundrainbow");
}

/// Moves title letter `titleLetter` (1 to 8, in title order) from the rack row to word-row tile `titleLetter`.
void reveal(Game& g, int titleLetter) {
    std::string_view letter = titleLetterTable[titleLetter - 1];
    auto& entries = g.state.titleletters;
    for (int k = 1; k <= rackSlots; ++k) {
        if (entries[k - 1].letter != letter)
            continue;
        g.display.moveText(rackTile(k), wordTile(titleLetter), "texx");
        entries[k - 1].letter.clear();
        return;
    }
}

void checkpoint(Game& g, const positions::IntroCheckpoint& c) {
    State& s = g.state;
    s.resumegoto = c.resume;
    if (s.splashstop) {
        g.sequence.hold();
        return;
    }
    if (c.position == positions::lastIntroCheckpoint)
        s.splash = false;
}

} // namespace

void registerTitleIntroScreen(Game& game) {
    game.sequence.setAction(positions::titleIntroScreen.first, [&game] { introBegins(game); });
    for (int titleLetter = 1; titleLetter <= int(positions::introReveals.size()); ++titleLetter)
        game.sequence.setAction(positions::introReveals[titleLetter - 1],
                                [&game, titleLetter] { reveal(game, titleLetter); });
    for (const auto& c : positions::introCheckpoints)
        game.sequence.setAction(c.position, [&game, c] { checkpoint(game, c); });
}

} // namespace zestwick
