#pragma once

#include "TestGame.h"

#include "core/Positions.h"

#include <string>

namespace zestwick::test {

/// A rack from eight letters, '.' for an empty slot.
inline LetterRack rack(const std::string& letters) {
    LetterRack r;
    for (std::size_t k = 0; k < letters.size() && k < 8; ++k)
        r[k + 1] = letters[k] == '.' ? "" : std::string(1, letters[k]);
    return r;
}

/// The tile texts of the rack row (suffix "") or the word row ("x"), '.' for an empty tile.
inline std::string row(Game& g, const char* suffix) {
    std::string letters;
    for (int k = 1; k <= 8; ++k) {
        const auto& text = g.display.text("tile" + std::to_string(k) + suffix, "texx");
        letters += text.empty() ? "." : text;
    }
    return letters;
}

/// A game on its way into a round: held on the main menu, then "Start new game" up to the round
/// set-up, where a test may give the rack its kept letters before the letter choice starts.
struct Round {
    explicit Round(std::uint64_t seed = 1, const std::string& kept = "........") : t(seed) {
        t->start();
        t.runToHold();
        t->tap("startappx");
        t.runToHold();
        t->tap("startgame");
        setRackAtRoundSetUp(kept);
    }
    Game& g() { return *t; }
    int waitingSlot() { return g().state.letchoose ? g().state.choose : 0; }

    /// Plays on to the next round set-up, gives the rack these letters and runs to the next hold.
    void setRackAtRoundSetUp(const std::string& letters) {
        while (g().sequence.current() != positions::letterChoiceScreen.first)
            g().tick();
        g().state.gameletters = rack(letters);
        t.runToHold();
    }
    /// Taps the rack tiles of the given slots ("123") on the word screen, then "Submit word".
    void submit(const std::string& slots) {
        for (char slot : slots)
            g().tap("button_" + std::string(1, slot));
        g().tap("Submit");
    }
    /// From the score tally to the Continue wait, then "Continue".
    void continueAfterCountUp() {
        t.runToHold();
        g().tap("continueit");
    }

    TestGame t;
};

} // namespace zestwick::test
