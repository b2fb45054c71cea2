#include "core/Positions.h"
#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

// Layout tables are aligned by hand, one object to a line.
// clang-format off
namespace zestwick::layout {

std::vector<ObjectSpec> startScreen() {
    return {
        {.name = "startappx", .kind = ObjectKind::Button, .stretch = positions::startScreen,
         .fields = {buttonLabel(32)}, .pictures = 6, .rect = {110, 560, 320, 88}, .layer = 10, .art = Art::Button},
    };
}

std::vector<ObjectSpec> loadingScreen() {
    return {
        {.name = "loadtextxx", .kind = ObjectKind::TextHolder, .stretch = positions::loadingScreen,
         .fields = {{.field = "loadtextx", .holder = "loadtextxx", .style = {.size = 30, .bold = true}}},
         .rect = {20, 420, 500, 60}, .layer = 10, .art = Art::Label},
        {.name = "dicletterxx", .kind = ObjectKind::TextHolder, .stretch = positions::loadingScreen,
         .fields = {{.field = "dicletterx", .holder = "dicletterxx", .style = {.size = 64, .bold = true}}},
         .rect = {220, 500, 100, 100}, .layer = 10, .art = Art::PlainTile},
        {.name = "sliderx", .kind = ObjectKind::Picture, .stretch = positions::loadingScreen, .x = -497,
         .barRange = std::pair{-497.0, 310.0}, .rect = {40, 640, 460, 28}, .layer = 10, .art = Art::MeterBar},
    };
}

std::vector<ObjectSpec> mainMenuScreen() {
    // Labelled from the start: a "Main menu" jumps to the end of the entrance, whose frame comes before
    // the menu's hold labels them.
    auto menuButton = [](const char* name, const char* label, int y, Art art) {
        return ObjectSpec{.name = name, .kind = ObjectKind::Button, .stretch = positions::mainMenuScreen,
                          .fields = {buttonLabel(30, label)}, .pictures = 6, .rect = {90, y, 360, 80}, .layer = 10,
                          .art = art};
    };
    return {menuButton("startgame", "Start new game", 430, Art::Button),
            menuButton("achievements", "Achievements", 530, Art::Button),
            menuButton("moreappsx", "Mystery", 630, Art::Button),
            menuButton("exitgame", "Close this app", 760, Art::QuietButton)};
}

} // namespace zestwick::layout
// clang-format on
