#pragma once

#include "app/PositionActions.h"
#include "core/Game.h"
#include "layout/Layouts.h"
#include "platform/DesktopAdverts.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"

#include <memory>
#include <sstream>

namespace zestwick::test {

/// A game as the entry makes it: the display objects of every layout, every position action registered.
inline std::unique_ptr<Game> makeGame(Platform platform) {
    auto game = std::make_unique<Game>(std::move(platform), layout::allDisplayObjects());
    registerPositionActions(*game);
    return game;
}

/// A whole game on an in-memory store with a seeded random source, driven the way the platform
/// layer drives it.
struct TestGame {
    explicit TestGame(std::uint64_t seed = 1)
        : random(seed), adverts(advertLog),
          game(makeGame(Platform{.store = store,
                                 .random = random,
                                 .adverts = adverts,
                                 .advertSettings = {.publisherId = defaultPublisherId, .adUnitId = defaultAdUnitId}})) {
    }

    Game& operator*() { return *game; }
    Game* operator->() { return game.get(); }

    /// Ticks until the sequence holds, at most `limit` ticks.
    void runToHold(int limit = 5000) {
        for (int i = 0; i < limit && !game->sequence.held(); ++i)
            game->tick();
    }

    MemoryStore store;
    SeededRandom random;
    std::ostringstream advertLog;
    DesktopAdverts adverts;
    std::unique_ptr<Game> game;
};

} // namespace zestwick::test
