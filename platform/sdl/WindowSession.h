#pragma once

#include "platform/sdl/Letterbox.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace zestwick {
class Game;
}

namespace zestwick::sdl {

/// The game as the window sees it: taps, and the two lifecycle notifications, each only on a real
/// change. A tap is a press and a release on the same object, by the mouse's left button or by a
/// finger, as a phone's buttons take them: a finger that slides off a button and lifts elsewhere
/// taps nothing, one that slides back onto it before it lifts taps it. The game takes the tap when
/// the pointer is released. Points are mapped through the window's letterbox, so a press on its bars
/// taps nothing; a deactivation forgets the presses still down.
///
/// While it lives it is SDL's event filter: SDL's renderer maps pointer points onto its logical
/// canvas as they are queued and pins a touch on the bars to the canvas's edge, so the session
/// takes presses and releases off the queue first, as pointer events of its own with the window
/// point kept.
class WindowSession {
public:
    WindowSession(Game& game, SDL_Window* window);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    void handle(const SDL_Event& event);

    bool over() const;
    /// True when the window needs drawing again though the game did not change: shown, exposed or resized.
    bool mustRedraw() const { return exposed_; }
    void drawn() { exposed_ = false; }

private:
    struct Press {
        SDL_TouchID device; // SDL_MOUSE_TOUCHID for the mouse
        SDL_FingerID finger;
        std::string object; // what the press came down on
    };

    void handleWindow(Uint8 change);
    void setActive(bool active);
    void press(const SDL_TouchFingerEvent& pointer);
    void release(const SDL_TouchFingerEvent& pointer);
    std::optional<Point> canvasPoint(const SDL_TouchFingerEvent& pointer) const;
    std::string objectAt(const Point& canvas) const;

    Game& game_;
    SDL_Window* window_;
    std::vector<Press> presses_;
    bool active_ = true; // the game starts in the foreground
    bool closed_ = false;
    bool exposed_ = true;
};

} // namespace zestwick::sdl
