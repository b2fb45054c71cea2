#include "core/Positions.h"
#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

// Layout tables are aligned by hand, one object to a line.
// clang-format off
namespace zestwick::layout {

std::vector<ObjectSpec> achievementScreens() {
    std::vector<ObjectSpec> objects{
        {.name = "medalzoomx", .kind = ObjectKind::Picture, .stretch = positions::achievementDetailScreen,
         .pictures = 11, .rect = {170, 110, 200, 200}, .layer = 10, .art = Art::Medal},
        {.name = "medalzoomx2", .kind = ObjectKind::Picture, .stretch = positions::achievementDetailScreen,
         .pictures = 11, .rect = {236, 330, 68, 68}, .layer = 10, .art = Art::Medal},
        {.name = "achievetextmovx", .kind = ObjectKind::TextHolder, .stretch = positions::achievementDetailScreen,
         .fields = {{.field = "achievtext1", .holder = "achievetextmovx", .rect = {10, 0, 460, 60},
                     .style = {.size = 30, .bold = true}},
                    {.field = "achievtext2", .holder = "achievetextmovx", .rect = {10, 70, 460, 160},
                     .style = {.size = 22}},
                    {.field = "achievtext3", .holder = "achievetextmovx", .rect = {10, 240, 460, 80},
                     .style = {.size = 22}}},
         .rect = {30, 420, 480, 330}, .layer = 10, .art = Art::Panel},
    };
    append(objects, achievementNavigation(positions::achievementDetailScreen.first, "x", "0"));

    // One page per set, A to F, each with its own twelve medal buttons.
    constexpr std::string_view sets = "abcdef";
    for (int page = 1; page <= 6; ++page) {
        int position = positions::setPage(page);
        std::string medal = std::string(1, sets[page - 1]) + "medalsx{}";
        append(objects, numbered({.name = medal, .kind = ObjectKind::Button, .stretch = {position, position},
                                  .fields = {{.field = "medaltext", .holder = "medaltextxx", .rect = {0, 118, 160, 34},
                                              .style = {.size = 19, .bold = true}}},
                                  .pictures = 11, .rect = {14, 110, 160, 152}, .layer = 10, .art = Art::Medal},
                                 12, 172, 162, 3));
        append(objects, achievementNavigation(position, page == 1 ? "" : std::to_string(page), std::to_string(page)));
    }
    return objects;
}

std::vector<ObjectSpec> mysteryWallScreen() {
    std::vector<ObjectSpec> objects{
        {.name = "tilesx", .kind = ObjectKind::Group, .stretch = positions::mysteryWallScreen,
         .rect = {30, 120, 480, 620}, .layer = 10, .art = Art::Panel},
    };
    // 22 letters in rows of 6, 5, 6 and 5, centred in the wall with even margins.
    auto& letters = objects[0].fields;
    constexpr int rowLengths[] = {6, 5, 6, 5};
    int k = 1;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < rowLengths[row]; ++column, ++k) {
            int x = 14 + column * 76 + (rowLengths[row] == 5 ? 38 : 0);
            letters.push_back({.field = "mysterytext" + std::to_string(k), .holder = "tilesx",
                               .rect = {x, 15 + row * 150, 72, 140},
                               .style = {.size = 64, .colour = 0xffd35c, .bold = true}});
        }
    struct Group {
        const char* name;
        int pictures;
        Rect rect;
    };
    constexpr Group groups[] = {
        {"tilesxa", 41, {0, 0, 480, 155}},
        {"tilesxbc", 31, {0, 155, 480, 150}},
        {"tilesxde", 17, {0, 305, 480, 150}},
        {"tilesxf", 15, {0, 455, 480, 165}},
    };
    for (const auto& group : groups)
        objects.push_back({.name = group.name, .parent = "tilesx", .kind = ObjectKind::Picture,
                           .stretch = positions::mysteryWallScreen, .picture = group.pictures,
                           .pictures = group.pictures, .rect = group.rect, .layer = 11, .art = Art::WallTile});
    append(objects, achievementNavigation(positions::mysteryWallScreen.first, "7", "7"));
    return objects;
}

} // namespace zestwick::layout
// clang-format on
