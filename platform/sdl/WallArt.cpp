#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <vector>

namespace zestwick::sdl {

// A wall tile group covers the letters of its outer wall that lie in it, one after the other and
// each from the top down, so that picture 1 covers none and the last picture covers them all.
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
        Box cover{tile.x, tile.y, tile.w, tile.h * part};
        c.canvas.framedRoundedRect(cover, 10, 2, palette::wallEdge, palette::wallTop, palette::wallBottom);
        if (part >= 1)
            c.canvas.text("?", tile, {.size = 44, .bold = true}, rgb(0xffffff, 150));
    }
}

} // namespace zestwick::sdl
