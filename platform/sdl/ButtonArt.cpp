#include "platform/sdl/ArtParts.h"

#include <algorithm>

namespace zestwick::sdl {

namespace {

/// 0 at rest; from 1 just after the press back down to 0 over the animation's pictures.
float pressDepth(const DisplayObject& o) {
    int pictures = o.spec->pictures;
    if (o.picture <= 1 || pictures < 2)
        return 0;
    return 1.0f - float(o.picture - 2) / float(pictures - 1);
}

} // namespace

void drawButton(const ArtContext& c) {
    float depth = pressDepth(c.object);
    Box box = c.box;
    float radius = std::min(box.h * 0.3f, 22.0f);
    float edge = 7;
    float sink = edge * 0.8f * depth;
    dropShadow(c, box, radius, 5 - 3 * depth);
    c.canvas.fillRoundedRect({box.x, box.y + sink, box.w, box.h - sink}, radius, palette::buttonEdge);
    Box face{box.x, box.y + sink, box.w, box.h - edge};
    Colour top = mix(palette::buttonFace, palette::buttonEdge, 0.25f * depth);
    Colour bottom = mix(palette::buttonFaceLow, palette::buttonEdge, 0.3f * depth);
    c.canvas.fillRoundedRect(face, radius, top, bottom);
    c.canvas.fillRoundedRect({face.x + 6, face.y + 4, face.w - 12, face.h * 0.3f}, radius * 0.7f, rgb(0xffffff, 60));
    drawFields({c.canvas, c.display, c.object, face}, palette::white, 0, 1 - 0.04f * depth);
}

} // namespace zestwick::sdl
