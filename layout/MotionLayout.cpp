#include "core/Positions.h"
#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

#include <span>
#include <stdexcept>
#include <string>

// Layout tables are aligned by hand, one object to a line.
// clang-format off
namespace zestwick::layout {

namespace {

/// One row of a screen's movements: the objects it moves ("{}" numbered 1 to `count`), each
/// `stagger` later than the one before, and how.
struct MovementRow {
    const char* objects;
    int count = 1;
    int stagger = 0;  // added per member to the delay, and to the run of a stretch movement
    Movement movement;
};

constexpr MovementKind stretch = MovementKind::Stretch, arrival = MovementKind::Arrival;

/// The positions of a stretch movement: from the first position of `screen` to `length` positions on.
constexpr Stretch from(Stretch screen, int length) { return {screen.first, screen.first + length}; }

// The menu entrance (only its last position on every return): the four buttons slide in from
// alternate sides. The title stays where the intro spelled it.
constexpr Stretch menu = positions::menuEntrance;
const MovementRow menuEntrance[] = {
    {"startgame",    1, 0, {.kind = stretch, .positions = from(menu, 18), .delay = 6,  .dx = -560, .path = Path::In}},
    {"achievements", 1, 0, {.kind = stretch, .positions = from(menu, 21), .delay = 9,  .dx = 560,  .path = Path::In}},
    {"moreappsx",    1, 0, {.kind = stretch, .positions = from(menu, 24), .delay = 12, .dx = -560, .path = Path::In}},
    {"exitgame",     1, 0, {.kind = stretch, .positions = from(menu, 27), .delay = 15, .dx = 560,  .path = Path::In}},
};

// A new game clears the sixteen tiles: each letter falls away, left to right.
constexpr Stretch newGameScreen = positions::newGameScreen;
const MovementRow newGame[] = {
    {"tile{}x", 8, 1, {.kind = stretch, .positions = from(newGameScreen, 8), .dy = 110, .scale = 0.5f, .alpha = 0,
                       .path = Path::Out}},
    {"tile{}",  8, 1, {.kind = stretch, .positions = from(newGameScreen, 8), .dy = 80,  .scale = 0.5f, .alpha = 0,
                       .path = Path::Out}},
};

// The round header: the round label and the total slide in from opposite sides, each stopping at
// its place so that they never cross, then the buttons of the letter choice rise in, still without
// their handlers.
constexpr Stretch header = positions::roundHeaderScreen;
const MovementRow roundHeader[] = {
    {"testing",   1, 0, {.kind = stretch, .positions = from(header, 20), .delay = 2,  .dx = -360, .path = Path::In}},
    {"score1x",   1, 0, {.kind = stretch, .positions = from(header, 24), .delay = 6,  .dx = 240,  .path = Path::In}},
    {"Vowel",     1, 0, {.kind = stretch, .positions = from(header, 31), .delay = 16, .dy = 50, .scale = 0.8f,
                         .alpha = 0}},
    {"Consonant", 1, 0, {.kind = stretch, .positions = from(header, 34), .delay = 19, .dy = 50, .scale = 0.8f,
                         .alpha = 0}},
    {"menuxx",    1, 0, {.kind = stretch, .positions = from(header, 38), .delay = 23, .dy = 30, .alpha = 0}},
};

// The hand-over: the word's letters rise off the word row, then the letters kept on the rack
// settle, a small dip from left to right.
constexpr Stretch handOverScreen = positions::roundHandoverScreen;
const MovementRow handOver[] = {
    {"tile{}x", 8, 1, {.kind = stretch, .positions = from(handOverScreen, 4), .dy = -90, .scale = 0.6f, .alpha = 0,
                       .path = Path::Out}},
    {"tile{}",  8, 1, {.kind = stretch, .positions = from(handOverScreen, 5), .delay = 3, .dy = 10, .scale = 1.06f,
                       .path = Path::Bump}},
};

// A tile that receives a letter brings it from the tile that gave it (a tap, a reveal of the title
// intro, letters put back), or pops it up in place (a draw). Back at the menu's hold the title,
// which was not on screen, drops in letter by letter; listed first, that arrival wins there.
constexpr Stretch menuHold{positions::mainMenuScreen.last, positions::mainMenuScreen.last};
constexpr Stretch tiles = positions::through(positions::startScreen, positions::roundHandoverScreen);
const MovementRow letterArrivals[] = {
    {"tile{}x", 8, 2, {.kind = arrival, .positions = menuHold, .ticks = 11, .dy = -150, .scale = 0.3f, .alpha = 0,
                       .path = Path::InOvershoot}},
    {"tile{}x", 8, 0, {.kind = arrival, .positions = tiles, .ticks = 8, .scale = 0.4f, .alpha = 0.2f,
                       .path = Path::InOvershoot}},
    {"tile{}",  8, 0, {.kind = arrival, .positions = tiles, .ticks = 8, .scale = 0.4f, .alpha = 0.2f,
                       .path = Path::InOvershoot}},
};

ObjectSpec& named(std::vector<ObjectSpec>& objects, const std::string& name) {
    for (auto& spec : objects)
        if (spec.name == name)
            return spec;
    throw std::out_of_range("a movement names no display object: " + name);
}

void add(std::vector<ObjectSpec>& objects, std::span<const MovementRow> rows) {
    for (const auto& row : rows)
        for (int k = 0; k < row.count; ++k) {
            Movement movement = row.movement;
            movement.delay += k * row.stagger;
            if (movement.kind == MovementKind::Stretch)
                movement.positions.last += k * row.stagger;
            named(objects, replaced(row.objects, "{}", std::to_string(k + 1))).movements.push_back(movement);
        }
}

} // namespace

void addMovements(std::vector<ObjectSpec>& objects) {
    for (auto rows : {std::span<const MovementRow>(menuEntrance), std::span<const MovementRow>(newGame),
                      std::span<const MovementRow>(roundHeader), std::span<const MovementRow>(handOver),
                      std::span<const MovementRow>(letterArrivals)})
        add(objects, rows);
}

} // namespace zestwick::layout
// clang-format on
