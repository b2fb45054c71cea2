#pragma once

#include "platform/sdl/Art.h"

namespace zestwick::sdl {

/// Ticks between two frames while the backdrop is all that moves: its sky shifts a few levels of
/// colour a tick and its stars twinkle over 45 ticks, which 15 frames a second show as smoothly as 30.
inline constexpr int backdropTicksPerFrame = 2;

/// The looping background: a night sky with rainbow bands drifting down it and twinkling stars,
/// each picture a step further on. It covers its whole box with opaque pixels.
void drawBackdrop(const ArtContext& context);

} // namespace zestwick::sdl
