#pragma once

#include "app/ScreenSequence.h"
#include "app/State.h"
#include "app/Trace.h"
#include "platform/AdvertSettings.h"
#include "platform/Adverts.h"
#include "platform/Display.h"
#include "platform/KeyValueStore.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"

#include <string>
#include <string_view>

namespace zestwick {

/// What the game takes from the platform.
struct Platform {
    KeyValueStore& store;
    RandomSource& random;
    AdvertService& adverts;
    AdvertSettings advertSettings;
};

/// The whole game: its state object, its screen sequence with every position action registered,
/// its display objects and the platform services it calls. The platform layer (window or headless
/// driver) calls the entry points below; screens reach everything through the Game they are given.
class Game {
public:
    explicit Game(Platform platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Entry points for the platform layer.
    void start();               ///< the start of the run: position 1 is entered
    void tick();                ///< one display tick
    bool tap(std::string_view object); ///< a tap on a named object; false when it reached nothing
    bool tapAt(double x, double y);    ///< a tap at a logical point
    void deactivate();
    void activate();
    bool exitRequested() const { return lifecycle.exitRequested(); }

    /// True while nothing can change on screen until a tap or a lifecycle notification: the sequence
    /// holds, no animation runs and nothing moves. The platform layer may then sleep and draw nothing.
    bool idle() const;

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
};

} // namespace zestwick
