/*
 * Builds the object tables for the score screen and the end-of-game screen. Each function fills a
 * vector of ObjectSpec in code and returns it by value, drawing nothing itself. Display takes a
 * table of this type, finds objects by name and places those with a parent relative to that
 * parent's rectangle, so a rename has to reach every parent and holder that repeats the name, and
 * every call that uses it. Layers decide which object lies on top, whatever the parent.
 */
#include "core/Positions.h"
#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

// Layout tables are aligned by hand, one object to a line.
// clang-format off
namespace zestwick::layout {

// Rectangles with a parent are offsets: meterit at {0, 0} inside librarylookup at {30, 400} lands
// at {30, 400} on the canvas. Because meterit has a barRange, Display::absoluteRect leaves its own
// x out, so a tap test sees the whole track however full the bar reads.
std::vector<ObjectSpec> scoreScreen() {
    std::vector<ObjectSpec> objects{
        // The score meter: the bar moves along x inside a clipped track, -861 empty to 82 full.
        {.name = "librarylookup", .kind = ObjectKind::Group, .stretch = positions::scoreScreen,
         .fields = {{.field = "caption", .holder = "librarylookup", .text = "Word", .rect = {20, 44, 80, 44},
                     .style = {.size = 16, .align = Align::Left, .bold = true}, .caption = true},
                    {.field = "scoring", .holder = "scoringmovx", .rect = {0, 44, 480, 44},
                     .style = {.size = 30, .bold = true}}},
         .rect = {30, 400, 480, 90}, .layer = 10, .art = Art::MeterTrack},
        {.name = "meterit", .parent = "librarylookup", .kind = ObjectKind::Picture, .stretch = positions::scoreScreen,
         .x = -861, .barRange = std::pair{-861.0, 82.0}, .rect = {0, 0, 480, 36}, .layer = 11, .art = Art::MeterBar},
        {.name = "medalswinx", .kind = ObjectKind::Group, .stretch = positions::scoreScreen, .rect = {30, 500, 480, 250},
         .layer = 10, .art = Art::Panel},
        {.name = "medalwindescrip", .kind = ObjectKind::TextHolder, .stretch = positions::scoreScreen,
         .fields = {{.field = "descriptext", .holder = "medalwindescrip", .style = {.size = 20}}}, .pictures = 2,
         .rect = {30, 760, 480, 80}, .layer = 10, .art = Art::DescriptionBox},
        {.name = "continueit", .kind = ObjectKind::Button, .stretch = positions::scoreScreen, .fields = {buttonLabel(28)},
         .pictures = 6, .rect = {30, 860, 220, 70}, .layer = 10, .art = Art::Button},
    };
    // Hidden until an award fills them, as the score tally leaves them.
    append(objects, numbered({.name = "medalwin{}", .parent = "medalswinx", .kind = ObjectKind::Button,
                              .stretch = positions::scoreScreen,
                              .fields = {{.field = "medaltext", .holder = "medaltextxx", .rect = {0, 84, 150, 30},
                                          .style = {.size = 18, .bold = true}}},
                              .pictures = 11, .shown = false, .rect = {8, 6, 150, 118}, .layer = 12,
                              .art = Art::Medal},
                             6, 158, 122, 3));
    // What the pop-up says without awards once the award pass is over, and, with some, before one is tapped.
    objects.push_back({.name = "nomedalsx", .parent = "medalswinx", .kind = ObjectKind::TextHolder,
                       .stretch = {positions::awardPass.last + 1, positions::scoreScreen.last},
                       .fields = {{.field = "notetext", .holder = "nomedalsx", .text = "No new medals this round",
                                   .style = {.size = 22}}},
                       .rect = {0, 95, 480, 60}, .layer = 11, .art = Art::EmptyNote});
    // Its offset of 260 inside medalswinx, which stands at y 500, gives 760 on the canvas: the
    // very rectangle of medalwindescrip. Layer 9 keeps the invitation beneath that box on layer
    // 10, so the two can share the place.
    objects.push_back({.name = "medalinvitex", .parent = "medalswinx", .kind = ObjectKind::TextHolder,
                       .stretch = positions::scoreScreen,
                       .fields = {{.field = "invitetext", .holder = "medalinvitex", .text = "Tap a medal to read it",
                                   .style = {.size = 20}}},
                       .rect = {0, 260, 480, 80}, .layer = 9, .art = Art::Invitation});
    return objects;
}

std::vector<ObjectSpec> endOfGameScreen() {
    std::vector<ObjectSpec> objects{
        {.name = "medaltitle", .kind = ObjectKind::TextHolder,
         .stretch = positions::through(positions::endOfGameScreen, positions::mysteryWallScreen),
         .fields = {{.field = "medaltitletexty", .holder = "medaltitletextx", .style = {.size = 26, .bold = true}}},
         .rect = {10, 20, 520, 70}, .layer = 10, .art = Art::Title},
        {.name = "newhighscore", .kind = ObjectKind::Picture, .stretch = positions::endOfGameScreen,
         .fields = {{.field = "badge", .holder = "newhighscore", .text = "New best total!",
                     .style = {.size = 24, .bold = true}}},
         .rect = {120, 96, 300, 50}, .layer = 11, .art = Art::Badge},
        {.name = "endtextx", .kind = ObjectKind::TextHolder, .stretch = positions::endOfGameScreen,
         .rect = {40, 156, 460, 500}, .layer = 10, .art = Art::Panel},
    };
    // Index 2 is endtextx, the third entry above. Putting an entry before it or reordering the
    // table would send the ten rows to another object.
    auto& list = objects[2].fields;
    for (int round = 1; round <= 10; ++round) {
        // Rows are 48 apart and 44 high, which leaves a gap of 4. Round 1 starts at 10 and round
        // 10 at 10 + 9 * 48 = 442, ending at 486 within the panel's height of 500.
        int y = 10 + (round - 1) * 48;
        // The names run from word1 to word10 without padding, and Display throws on a field name
        // it can't find, so callers have to build them the same way. The column ends at 20 + 280 =
        // 300, where the scores begin.
        list.push_back({.field = "word" + std::to_string(round), .holder = "endtextx", .rect = {20, y, 280, 44},
                        .style = {.size = 26, .align = Align::Left}});
        list.push_back({.field = "wordsc" + std::to_string(round), .holder = "endtextx", .rect = {300, y, 140, 44},
                        .style = {.size = 26, .align = Align::Right, .bold = true}});
    }
    // This comes after the last use of list: growing the vector may move its elements and leave
    // that reference dangling.
    append(objects, achievementNavigation(positions::endOfGameScreen.first, "xx", "S"));
    return objects;
}

} // namespace zestwick::layout
// clang-format on
