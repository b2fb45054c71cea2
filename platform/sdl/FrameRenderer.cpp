#include "platform/sdl/FrameRenderer.h"

#include "platform/Motion.h"
#include "platform/sdl/Art.h"

#include <algorithm>
#include <numeric>

namespace zestwick::sdl {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const Display& display)
    : renderer_(renderer), display_(display), canvas_(renderer, fonts_) {
    const auto& objects = display_.objects();
    drawOrder_.resize(objects.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [&](std::size_t a, std::size_t b) { return objects[a].spec->layer < objects[b].spec->layer; });
}

void FrameRenderer::draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto& objects = display_.objects();
    for (std::size_t index : drawOrder_) {
        const DisplayObject& object = objects[index];
        if (!display_.visible(object))
            continue;
        Motion motion = motionOf(display_, object);
        float opacity = motion.alpha;
        for (const DisplayObject* o = &object; o; o = o->parent < 0 ? nullptr : &objects[o->parent])
            opacity *= float(o->alpha) / 100.0f;
        if (opacity <= 0 || motion.scale <= 0)
            continue;
        canvas_.opacity = opacity;
        Box box = boxOf(display_.absoluteRect(object));
        box = {box.centreX() + motion.dx - box.w * motion.scale / 2, box.centreY() + motion.dy - box.h * motion.scale / 2,
               box.w * motion.scale, box.h * motion.scale};
        drawArt({canvas_, display_, object, box, motion.scale});
    }
    canvas_.opacity = 1;
}

} // namespace zestwick::sdl
