#pragma once

#include "platform/sdl/Art.h"

namespace zestwick::sdl {

/// Ticks between two frames while the backdrop is all that moves. Its sky shifts about one level of
/// colour a tick and its stars twinkle over 45 ticks, which 10 frames a second show as calmly as 30;
/// a frame of it writes every pixel of the window (8 MB at 1080 x 1920), so each one saved counts.
inline constexpr int backdropTicksPerFrame = 3;

/// The looping background: a night sky with rainbow bands drifting down it and twinkling stars,
/// each picture a step further on. It covers its whole box with opaque pixels.
void drawBackdrop(const ArtContext& context);

} // namespace zestwick::sdl
