#pragma once

#include "platform/Display.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/Fonts.h"

#include <SDL.h>

#include <vector>

namespace zestwick::sdl {

/// Draws the display model onto an SDL renderer whose logical size is the 540 x 960 canvas:
/// every object that the current position places and that is shown, lower layers first.
class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, const Display& display);

    void draw();

private:
    SDL_Renderer* renderer_;
    const Display& display_;
    Fonts fonts_;
    Canvas canvas_;
    std::vector<std::size_t> drawOrder_; // by layer, then in table order
};

} // namespace zestwick::sdl
