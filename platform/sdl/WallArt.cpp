#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <vector>

namespace zestwick::sdl {

// A wall tile group covers the letters of its outer wall that lie in it, one after the other, so
// that picture 1 covers none and the last picture covers them all. The covers lie flat in the wall.
// One on its way off is whole, "?" and all, but lifted from the wall over its shadow: it reads as
// coming loose, never as a broken piece showing part of its letter, nor as a piece picked out.
void drawWallTiles(const ArtContext& c) {
    if (c.object.parent < 0)
        return;
    const DisplayObject& wall = c.display.objects()[c.object.parent];
    Box wallBox = boxOf(c.display.absoluteRect(wall));
    std::vector<Box> letters;
    for (const auto& field : wall.spec->fields) {
        Box letter{wallBox.x + field.rect.x, wallBox.y + field.rect.y, float(field.rect.w), float(field.rect.h)};
        float mx = letter.centreX(), my = letter.centreY();
        if (mx >= c.box.x && mx < c.box.right() && my >= c.box.y && my < c.box.bottom())
            letters.push_back(letter);
    }
    int pictures = c.object.spec->pictures;
    float covered = pictures > 1 ? float(c.object.picture - 1) / float(pictures - 1) * float(letters.size()) : 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        float part = std::clamp(covered - float(i), 0.0f, 1.0f);
        if (part <= 0)
            break;
        Box tile = letters[i].inset(2);
        float loose = 1 - part;
        if (loose > 0) {
            // Lifting off the wall: its shadow stays on the wall as the cover rises from it.
            c.canvas.fillRoundedRect(tile.inset(3), 8, withAlpha(palette::shadow, 0.5f + 0.5f * loose));
            tile = tile.moved(0, -3 - 6 * loose);
        }
        // Flat, one colour with a seam round it: a piece of the wall, not a button.
        c.canvas.fillRoundedRect(tile, 8, palette::wallBottom, palette::wallBottom);
        c.canvas.text("?", tile, {.size = 44, .bold = true}, withAlpha(palette::wallEdge, 0.75f), false, 1, false);
    }
}

} // namespace zestwick::sdl
