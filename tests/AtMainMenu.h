#pragma once

#include "TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zestwick::test {

/// A game that has played its start, intro and loading screens and holds in the main menu.
struct AtMainMenu : TestGame {
    explicit AtMainMenu(std::uint64_t seed = 1) : TestGame(seed) {
        game->start();
        runToHold();
        game->tap("startappx");
        runToHold();
    }

    /// Taps a control that must be there, then lets the sequence play to its next hold.
    void press(std::string_view control) {
        EXPECT_TRUE(game->tap(control)) << control << " took no tap at position " << game->sequence.current();
        runToHold();
    }

    int position() const { return game->sequence.current(); }
    int picture(std::string_view object) const { return game->display.object(object).picture; }
    const std::string& text(std::string_view object, std::string_view field) const {
        return game->display.text(object, field);
    }
    std::size_t handlers(std::string_view object) const { return game->display.object(object).handlers.size(); }
};

} // namespace zestwick::test
