#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

// Layout tables are aligned by hand, one object to a line.
// clang-format off
namespace zestwick::layout {

std::vector<ObjectSpec> sharedObjects() {
    std::vector<ObjectSpec> objects{
        {.name = "backgroundrainbow", .kind = ObjectKind::Animated, .stretch = {1, 258}, .pictures = 90,
         .atLast = AtLastPicture::Loop, .playing = true, .rect = {0, 0, canvasWidth, canvasHeight}, .layer = 0,
         .art = Art::Backdrop},
    };
    // The word row above the rack row; the tiles keep their letters through the whole game.
    append(objects, numbered({.name = "tile{}x", .kind = ObjectKind::TextHolder, .stretch = {3, 249},
                              .fields = {tileText()}, .rect = {16, 160, 58, 72}, .layer = 10, .art = Art::Tile},
                             8, 64));
    append(objects, numbered({.name = "tile{}", .kind = ObjectKind::TextHolder, .stretch = {3, 249},
                              .fields = {tileText()}, .rect = {16, 300, 58, 72}, .layer = 10, .art = Art::Tile},
                             8, 64));
    return objects;
}

} // namespace zestwick::layout
// clang-format on
