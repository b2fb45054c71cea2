#include "platform/sdl/ArtParts.h"

#include <cmath>

namespace zestwick::sdl {

void drawLabel(const ArtContext& c) { drawFields(c, palette::light); }

// The total swells and glows gold while its animation runs.
void drawTotal(const ArtContext& c) {
    float t = c.object.picture > 1 ? float(c.object.picture - 1) / float(c.object.spec->pictures - 1) : 0;
    float swell = std::sin(pi * t);
    c.canvas.framedRoundedRect(c.box, c.box.h / 2, 2, withAlpha(palette::gold, 0.5f + 0.5f * swell),
                               atAlpha(palette::panelTop, 245), atAlpha(palette::panelBottom, 250));
    // Named, so that it is not taken for the word's score; the number fills the rest, as far from the
    // right end as the caption is from the left.
    Box box = c.box;
    Box caption = drawCaption(c, 0, palette::caption).value_or(Box{box.x, box.y, 0, box.h});
    float margin = caption.x - box.x;
    drawFields(within(c, {caption.right(), box.y, box.w - 2 * margin - caption.w, box.h}),
               mix(palette::light, palette::gold, swell * 1.5f), 0, 1 + 0.25f * swell);
}

void drawTitle(const ArtContext& c) {
    Box box = c.box;
    float tail = 18;
    Colour tailColour = palette::goldEdge;
    float midY = box.centreY();
    c.canvas.fillTriangle({box.x, box.y + 12}, {box.x + tail + 10, midY}, {box.x, box.bottom() - 2}, tailColour);
    c.canvas.fillTriangle({box.right(), box.y + 12}, {box.right() - tail - 10, midY}, {box.right(), box.bottom() - 2},
                          tailColour);
    Box ribbon{box.x + tail, box.y, box.w - 2 * tail, box.h - 6};
    dropShadow(c, ribbon, 14, 5);
    c.canvas.framedRoundedRect(ribbon, 14, 3, palette::goldEdge, palette::gold, palette::goldLow);
    c.canvas.fillRoundedRect({ribbon.x + 8, ribbon.y + 5, ribbon.w - 16, ribbon.h * 0.28f}, 8,
                             atAlpha(palette::white, 70));
    // A long title shrinks to fit; the side margin keeps it clear of the ribbon's rounded ends.
    Box inside{ribbon.x + 16, ribbon.y + 6, ribbon.w - 32, ribbon.h - 12};
    drawFields(within(c, inside), palette::tileInk, 0, 1, false);
}

void drawBadge(const ArtContext& c) {
    Box box = c.box;
    dropShadow(c, box, box.h / 2, 5);
    c.canvas.framedRoundedRect(box, box.h / 2, 3, palette::gold, palette::alarm, palette::alarmLow);
    for (float x : {box.x + box.h / 2, box.right() - box.h / 2})
        c.canvas.fillStar(x, box.centreY(), box.h * 0.32f, box.h * 0.14f, 5, 0, palette::gold);
    drawFields(within(c, {box.x + box.h, box.y, box.w - 2 * box.h, box.h}), palette::white);
}

void drawPlainText(const ArtContext& c) { drawFields(c, palette::light); }

} // namespace zestwick::sdl
