#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <string>

namespace zestwick::sdl {

void drawTile(const ArtContext& c) {
    const std::string& letter = c.object.texts.empty() ? std::string() : c.object.texts[0];
    Box box = c.box;
    float radius = std::min(box.w, box.h) * 0.17f;
    if (letter.empty()) {
        c.canvas.fillRoundedRect(box, radius, rgb(0xffffff, 30));
        c.canvas.fillRoundedRect(box.inset(3), radius - 2, rgb(0x0a0618, 60));
        return;
    }
    float edge = std::max(4.0f, box.h * 0.08f);
    dropShadow(c, box, radius);
    c.canvas.fillRoundedRect(box, radius, palette::tileEdge);
    Box face{box.x, box.y, box.w, box.h - edge};
    c.canvas.fillRoundedRect(face, radius, palette::tileFace, palette::tileFaceLow);
    c.canvas.fillRoundedRect({face.x + 4, face.y + 3, face.w - 8, face.h * 0.22f}, radius * 0.6f, rgb(0xffffff, 120));
    drawFields({c.canvas, c.display, c.object, face}, palette::tileInk, 0, 1, false);
}

void drawSlotMarker(const ArtContext& c) {
    Box box = c.box;
    if (c.object.picture >= 2) {
        c.canvas.fillCircle(box.centreX(), box.centreY(), box.w * 0.7f, withAlpha(palette::gold, 0.2f),
                            withAlpha(palette::gold, 0.3f));
        c.canvas.fillTriangle({box.centreX(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()},
                              palette::goldEdge);
        c.canvas.fillTriangle({box.centreX(), box.y + 4}, {box.right() - 4, box.bottom() - 3},
                              {box.x + 4, box.bottom() - 3}, palette::gold);
    } else {
        c.canvas.fillCircle(box.centreX(), box.centreY(), 4, rgb(0xffffff, 90), rgb(0xffffff, 60));
    }
}

void drawSlotHighlight(const ArtContext& c) {
    c.canvas.fillRoundedRect(c.box, 14, withAlpha(palette::gold, 0.75f));
    c.canvas.fillRoundedRect(c.box.inset(3), 12, rgb(0xfff1b8, 90), rgb(0xffd35c, 60));
}

} // namespace zestwick::sdl
