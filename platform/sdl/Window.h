#pragma once

namespace zestwick {
class Game;
}

namespace zestwick::sdl {

/// The game's display rate: one tick of the screen sequence and of every animation each 1/30 s.
inline constexpr int ticksPerSecond = 30;

/// Opens a resizable window that fits the screen, shows the 540 x 960 canvas letterboxed in it and
/// plays the started game there on a fixed timestep: mouse presses and finger touches become taps
/// at logical points, focus and minimising become deactivation and activation. Returns when the
/// window is closed or the game asks to end: 0, or 1 when no window could be opened (said on stderr).
int runWindow(Game& game);

} // namespace zestwick::sdl
