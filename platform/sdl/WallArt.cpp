#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <vector>

namespace zestwick::sdl {

// A wall tile group covers the letters of its outer wall that lie in it, one after the other, so
// that picture 1 covers none and the last picture covers them all. A cover on its way off is whole,
// "?" and all, but lifted from the wall and lit at its rim: it reads as coming loose, never as a
// broken piece showing part of its letter.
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
            c.canvas.fillRoundedRect(tile.inset(4).moved(0, 4), 10, withAlpha(palette::shadow, 0.6f + 0.4f * loose));
            tile = tile.moved(0, -4 - 6 * loose);
            c.canvas.fillRoundedRect(tile.inset(-3), 12, withAlpha(palette::gold, 0.35f + 0.45f * loose));
        }
        c.canvas.framedRoundedRect(tile, 10, 2, palette::wallEdge, palette::wallTop, palette::wallBottom);
        c.canvas.text("?", tile, {.size = 44, .bold = true}, rgb(0xffffff, Uint8(150 - 60 * loose)));
    }
}

} // namespace zestwick::sdl
