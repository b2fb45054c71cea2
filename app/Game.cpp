#include "app/Game.h"

#include "app/PositionActions.h"
#include "layout/Layouts.h"

namespace zestwick {

Game::Game(Platform platform)
    : display(layout::allDisplayObjects()), store(platform.store), random(platform.random),
      adverts(platform.adverts), advertSettings(std::move(platform.advertSettings)) {
    sequence.setEnterListener([this](int from, int to) { display.enterPosition(from, to); });
    registerPositionActions(*this);
}

void Game::start() { sequence.start(); }

void Game::tick() {
    sequence.tick();
    display.advanceAnimations();
}

bool Game::tap(std::string_view object) { return display.tap(object); }

bool Game::tapAt(double x, double y) {
    std::string_view object = display.objectAt(x, y);
    return !object.empty() && display.tap(object);
}

void Game::attach(std::string_view object, std::string_view handlerName, void (*handler)(Game&)) {
    display.attach(object, TapHandler{std::string(handlerName), [this, handler] { handler(*this); }});
}

} // namespace zestwick
