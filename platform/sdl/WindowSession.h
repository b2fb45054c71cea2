#pragma once

#include "platform/sdl/Letterbox.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace zestwick {
class PlayedGame;
}

namespace zestwick::sdl {

/// The game as the window sees it: taps, and the two lifecycle notifications, each only on a real
/// change. A tap is a press and a release on the same object, by the mouse's left button or by a
/// finger, as a phone's buttons take them: the game takes it when the pointer lifts; a finger that
/// slides off a button and lifts elsewhere taps nothing, one that slides back onto it first taps it.
/// While a press is held on what it came down on, that object is drawn pressed (see pressed()).
/// Points are mapped through the window's letterbox, so a press on its bars taps nothing; a
/// deactivation forgets the presses still down.
///
/// While it lives it is SDL's event filter: SDL's renderer maps pointer points onto its logical
/// canvas as they are queued, pinning a touch on the bars to the canvas's edge, so the session
/// rewrites presses and releases, as SDL queues them, into pointer events of its own that keep the
/// window point.
class WindowSession {
public:
    WindowSession(PlayedGame& game, SDL_Window* window);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    void handle(const SDL_Event& event);

    /// True once the window is closed or the game asks to end.
    bool over() const;
    /// The object to draw pressed: what the latest press still held on a tap target came down on, or
    /// "" for none. Where the target draws nothing (a rack tile's tap area), the object drawn under it.
    const std::string& pressed() const;

    /// True when the window needs drawing again though the game did not change: shown, exposed or resized.
    bool mustRedraw() const { return exposed_; }
    void drawn() { exposed_ = false; }

private:
    struct Press {
        SDL_TouchID device; // SDL_MOUSE_TOUCHID for the mouse
        SDL_FingerID finger;
        std::string object; // what the press came down on
        std::string look;   // what shows the press: see pressed()
        bool on = true;     // the pointer is still on the object
    };

    void handleWindow(Uint8 change);
    void setActive(bool active);
    void press(const SDL_TouchFingerEvent& pointer);
    void release(const SDL_TouchFingerEvent& pointer);
    void slide(const SDL_TouchFingerEvent& pointer);
    std::vector<Press>::iterator pressOf(const SDL_TouchFingerEvent& pointer);
    std::string lookOf(const Point& canvas, const std::string& target) const;
    std::optional<Point> canvasPoint(const SDL_TouchFingerEvent& pointer) const;
    std::string objectAt(const Point& canvas) const;

    PlayedGame& game_;
    SDL_Window* window_;
    std::vector<Press> presses_;
    bool active_ = true; // the game starts in the foreground
    bool closed_ = false;
    bool exposed_ = true;
};

} // namespace zestwick::sdl
