#include "core/Game.h"
#include "game/LetterTables.h"
#include "game/Screens.h"
#include "game/Tiles.h"

#include <array>

namespace zestwick {

namespace {

/// A reveal step moves one title letter, in title order, from the rack row to the word row.
struct RevealStep {
    int position;
    int titleLetter; // 1 to 8, also the word-row tile it goes to
};

constexpr std::array<RevealStep, 8> revealSteps{{
    {6, 1},
    {16, 2},
    {26, 3},
    {35, 4},
    {42, 5},
    {49, 6},
    {55, 7},
    {61, 8},
}};

/// An intro checkpoint holds while a pause is requested; an activation resumes at its resume position.
struct Checkpoint {
    int position;
    int resume;
};

constexpr std::array<Checkpoint, 8> checkpoints{{
    {9, 12},
    {17, 20},
    {27, 30},
    {36, 40},
    {43, 46},
    {50, 53},
    {56, 59},
    {62, 70},
}};
constexpr int lastCheckpoint = 62;

void introBegins(Game& g) {
    g.state.splash = true;
    g.state.sparkle = false;
    g.display.stop("backgroundrainbow");
}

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

void checkpoint(Game& g, const Checkpoint& c) {
    State& s = g.state;
    s.resumegoto = c.resume;
    if (s.splashstop) {
        g.sequence.hold();
        return;
    }
    if (c.position == lastCheckpoint)
        s.splash = false;
}

} // namespace

void registerTitleIntroScreen(Game& game) {
    game.sequence.setAction(5, [&game] { introBegins(game); });
    for (const auto& step : revealSteps)
        game.sequence.setAction(step.position, [&game, step] { reveal(game, step.titleLetter); });
    for (const auto& c : checkpoints)
        game.sequence.setAction(c.position, [&game, c] { checkpoint(game, c); });
}

} // namespace zestwick
