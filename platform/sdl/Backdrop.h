#pragma once

#include "platform/sdl/Art.h"

namespace zestwick::sdl {

/// Ticks between two frames while the backdrop is all that moves, at `pixelsPerPoint` output pixels a
/// point. Its sky shifts about one level of colour a tick and its stars twinkle over 45 ticks, which
/// 10 frames a second show as calmly as 30; a frame of it writes every pixel of the window, so each
/// one saved counts, and a window of one and a half times the canvas's size or more, where a frame
/// costs over twice as much, draws it at 5 frames a second.
inline int backdropTicksPerFrame(float pixelsPerPoint) { return pixelsPerPoint < 1.5f ? 3 : 6; }

/// The looping background: a night sky with rainbow bands drifting down it and twinkling stars,
/// each picture a step further on. It covers its whole box with opaque pixels.
void drawBackdrop(const ArtContext& context);

} // namespace zestwick::sdl
