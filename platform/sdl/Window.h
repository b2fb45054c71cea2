#pragma once

#include <memory>
#include <optional>
#include <ostream>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace zestwick {
class PlayedGame;
}

namespace zestwick::sdl {

/// The game's display rate: one tick of the screen sequence and of every animation each 1/30 s.
inline constexpr int ticksPerSecond = 30;

/// A window size in window coordinates.
struct WindowSize {
    int width = 0, height = 0;
};

/// SDL's video with the game's window and renderer, set up as the game is played in them: the
/// window resizable and still hidden, the renderer the best this machine has, the 540 x 960 canvas
/// its logical size. Releasing it closes the window and quits SDL.
struct WindowVideo {
    /// Opens the window at `size`, or as a portrait window as tall as fits on the screen. With no
    /// display it opens none: SDL's stand-in video drivers (offscreen, dummy, evdev) show nothing, so they
    /// are taken only when SDL_VIDEODRIVER names them. On failure says why on `errors`, returns null.
    static std::unique_ptr<WindowVideo> open(std::optional<WindowSize> size, std::ostream& errors);

    WindowVideo() = default;
    ~WindowVideo();
    WindowVideo(const WindowVideo&) = delete;
    WindowVideo& operator=(const WindowVideo&) = delete;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

/// Shows the window that `video` opened (WindowVideo::open), the canvas letterboxed in it, and plays
/// the started game there on a fixed timestep: mouse clicks and finger taps become taps at canvas
/// points, focus and minimising become deactivation and activation. Returns when the window is closed
/// or the game asks to end: 0, or 1 when the window could not be drawn in (said on stderr).
int runWindow(PlayedGame& game, WindowVideo& video);

/// Asks the window to close, as its close button does; from any thread.
void closeWindow();

} // namespace zestwick::sdl
