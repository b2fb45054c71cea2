#pragma once

#include "core/ScreenSequence.h"
#include "core/State.h"
#include "core/Trace.h"
#include "platform/AdvertSettings.h"
#include "platform/Adverts.h"
#include "platform/Display.h"
#include "platform/KeyValueStore.h"
#include "platform/Lifecycle.h"
#include "platform/PlayedGame.h"
#include "platform/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace zestwick {

/// What the game takes from the platform.
struct Platform {
    KeyValueStore& store;
    RandomSource& random;
    AdvertService& adverts;
    AdvertSettings advertSettings;
};

/// The whole game: its state object, its screen sequence, its display objects and the platform
/// services it calls. The entry gives it the display objects of every layout and registers the
/// screens' position actions (app/PositionActions.h) before start(). The platform layer (window
/// or headless driver) calls the entry points below; screens reach everything through the Game
/// they are given.
class Game final : public PlayedGame {
public:
    Game(Platform platform, std::vector<ObjectSpec> objects);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Entry points for the platform layer.
    void start(); ///< the start of the run: position 1 is entered
    void tick() override;
    bool tap(std::string_view object); ///< a tap on a named object; false when it reached nothing
    bool tapAt(double x, double y) override;
    void deactivate() override;
    void activate() override;
    bool exitRequested() const override { return lifecycle.exitRequested(); }
    /// The sequence holds, no animation runs and nothing moves.
    bool idle() const override;
    const Display& shownDisplay() const override { return display; }

    // The advertising service, skipped when its settings are malformed.
    void initialiseAdverts();
    void requestInterstitialAdvert();

    /// Attaches a named handler of the game to an object.
    void attach(std::string_view object, std::string_view handlerName, void (*handler)(Game&));

    State state;
    ScreenSequence sequence;
    Display display;
    Lifecycle lifecycle;
    KeyValueStore& store;
    RandomSource& random;
    AdvertService& adverts;
    const AdvertSettings advertSettings;
    Trace trace; ///< closed unless the platform layer opens it

private:
    /// Runs a step of the game and traces the hold it makes, wherever the step made it.
    template <typename Step> void tracingHolds(Step step);
    bool holdTraced_ = false; ///< the trace's last position line says the sequence holds there
};

} // namespace zestwick
