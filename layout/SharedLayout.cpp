#include "core/Positions.h"
#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

// Layout tables are aligned by hand, one object to a line.
// clang-format off
namespace zestwick::layout {

std::vector<ObjectSpec> sharedObjects() {
    // The tiles stand from the start screen to the end of the hand-over.
    constexpr Stretch tiles = positions::through(positions::startScreen, positions::roundHandoverScreen);
    std::vector<ObjectSpec> objects{
        {.name = "backgroundrainbow", .kind = ObjectKind::Animated,
         .stretch = positions::through(positions::bootScreen, positions::mysteryWallScreen), .pictures = 90,
         .atLast = AtLastPicture::Loop, .playing = true, .rect = {0, 0, canvasWidth, canvasHeight}, .layer = 0,
         .art = Art::Backdrop, .opaque = true, .calm = true},
    };
    // The word row above the rack row; the tiles keep their letters through the whole game.
    append(objects, numbered({.name = "tile{}x", .kind = ObjectKind::TextHolder, .stretch = tiles,
                              .fields = {tileText()}, .rect = {16, 160, 58, 72}, .layer = 10, .art = Art::Tile},
                             8, 64));
    append(objects, numbered({.name = "tile{}", .kind = ObjectKind::TextHolder, .stretch = tiles,
                              .fields = {tileText()}, .rect = {16, 300, 58, 72}, .layer = 10, .art = Art::Tile},
                             8, 64));
    return objects;
}

} // namespace zestwick::layout
// clang-format on
