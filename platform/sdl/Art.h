#pragma once

#include "platform/Display.h"
#include "platform/sdl/Canvas.h"

namespace zestwick::sdl {

/// What one object is drawn from: its live state and where it stands on the canvas.
struct ArtContext {
    Canvas& canvas;
    const Display& display;
    const DisplayObject& object;
    Box box;
    float scale = 1; // the box is already scaled by it about its centre; texts and their places follow
};

/// Draws the object in the look its layout names (its Art), text fields included.
void drawArt(const ArtContext& context);

} // namespace zestwick::sdl
