#pragma once

#include "platform/Display.h"
#include "platform/sdl/Canvas.h"

namespace zestwick::sdl {

/// Which part of an object a drawing shows. While an object moves, a look may keep a part of it
/// in place (a tile's slot, while its letter comes or goes): that part is drawn at rest, the rest moves.
enum class Part {
    Whole,
    Staying, // at rest, under the moving part
    Moving,  // what the movement moves
};

/// What one object is drawn from: its live state and where it stands on the canvas.
struct ArtContext {
    Canvas& canvas;
    const Display& display;
    const DisplayObject& object;
    Box box;
    float scale = 1; // the box is already scaled by it about its centre; texts and their places follow
    Part part = Part::Whole;
    bool pressed = false; // held down by the player's finger or mouse button
};

/// Draws the object in the look its layout names (its Art), text fields included.
void drawArt(const ArtContext& context);

/// Whether the look keeps a part in place while the object moves; else a moving object moves whole.
bool keepsAPartInPlace(Art art);

} // namespace zestwick::sdl
