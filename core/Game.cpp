/*
 * Ties the screen sequence, the display and the lifecycle together and records in the trace what
 * happens to them. Ticks, taps on objects and lifecycle changes run through tracingHolds, which
 * writes a hold once, whichever call made it. The enter listener set in the constructor passes
 * each entered position to the display and makes the next hold traceable again.
 */
#include "core/Game.h"

#include "platform/Motion.h"

namespace zestwick {

Game::Game(Platform platform, std::vector<ObjectSpec> objects)
    : display(std::move(objects)), store(platform.store), random(platform.random), adverts(platform.adverts),
      advertSettings(std::move(platform.advertSettings)) {
    sequence.setEnterListener([this](int from, int to) {
        display.enterPosition(from, to);
        trace.position(to, false);
        holdTraced_ = false;
    });
}

void Game::start() { sequence.start(); }

// The hold is looked for after the step, because a handler deep inside it may have made it. The
// flag prevents a new line on every tick while the sequence stays held.
template <typename Step> void Game::tracingHolds(Step step) {
    step();
    if (sequence.held() && !holdTraced_) {
        trace.position(sequence.current(), true);
        holdTraced_ = true;
    }
}

void Game::tick() {
    tracingHolds([this] {
        sequence.tick();
        display.advanceAnimations();
    });
}

bool Game::tap(std::string_view object) {
    bool reached = false;
    tracingHolds([&] {
        reached = display.tap(object);
        // Traced inside the step, so that the tap's line comes before that of a hold it causes.
        trace.tap(object, reached);
    });
    return reached;
}

bool Game::tapAt(double x, double y) {
    std::string_view object = display.objectAt(x, y);
    if (object.empty()) {
        trace.tap("", false);
        return false;
    }
    return tap(object);
}

void Game::deactivate() {
    trace.lifecycle("deactivate");
    tracingHolds([this] { lifecycle.deactivate(); });
}

void Game::activate() {
    trace.lifecycle("activate");
    tracingHolds([this] { lifecycle.activate(); });
}

bool Game::idle() const {
    if (!sequence.held())
        return false;
    // A playing object with a single picture does not count as animated, and motion is asked only
    // of placed objects.
    for (const auto& object : display.objects())
        if ((object.playing && object.spec->pictures > 1) || (display.placed(object) && motionOf(display, object).moving))
            return false;
    return true;
}

void Game::initialiseAdverts() {
    if (advertSettings.valid)
        adverts.initialise(advertSettings.publisherId);
}

void Game::requestInterstitialAdvert() {
    if (advertSettings.valid)
        adverts.requestInterstitial(advertSettings.adUnitId, true);
}

void Game::attach(std::string_view object, std::string_view handlerName, void (*handler)(Game&)) {
    // The stored handler keeps this Game's address, which stays right because a Game cannot be
    // copied or moved.
    display.attach(object, TapHandler{std::string(handlerName), [this, handler] { handler(*this); }});
}

} // namespace zestwick
