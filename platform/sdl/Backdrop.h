#pragma once

#include "platform/sdl/Art.h"

namespace zestwick::sdl {

/// The looping background: a night sky with rainbow bands drifting down it and twinkling stars,
/// each picture a step further on. It covers its whole box with opaque pixels.
void drawBackdrop(const ArtContext& context);

} // namespace zestwick::sdl
