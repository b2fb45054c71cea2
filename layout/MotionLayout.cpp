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
/// `stagger` positions after the one before, and how.
struct MovementRow {
    const char* objects;
    int count = 1;
    int stagger = 0;  // positions of delay and of run added per member
    Movement movement;
};

// The menu entrance (129 to 158, 158 alone on every return): the title letters drop in one after
// the other, the four buttons slide in from alternate sides.
const MovementRow menuEntrance[] = {
    {"tile{}x", 8, 2, {.positions = {129, 141}, .delay = 1, .dy = -150, .scale = 0.3f, .alpha = 0,
                       .path = Path::InOvershoot}},
    {"startgame",    1, 0, {.positions = {129, 147}, .delay = 6,  .dx = -560, .path = Path::In}},
    {"achievements", 1, 0, {.positions = {129, 150}, .delay = 9,  .dx = 560,  .path = Path::In}},
    {"moreappsx",    1, 0, {.positions = {129, 153}, .delay = 12, .dx = -560, .path = Path::In}},
    {"exitgame",     1, 0, {.positions = {129, 156}, .delay = 15, .dx = 560,  .path = Path::In}},
};

// A new game (160 to 178) clears the sixteen tiles: each letter falls away, left to right.
const MovementRow newGame[] = {
    {"tile{}x", 8, 1, {.positions = {160, 168}, .delay = 0, .dy = 110, .scale = 0.5f, .alpha = 0, .path = Path::Out}},
    {"tile{}",  8, 1, {.positions = {160, 168}, .delay = 0, .dy = 80,  .scale = 0.5f, .alpha = 0, .path = Path::Out}},
};

// The round header (179 to 217): the round label and the total slide in, then the buttons of the
// letter choice rise in, still without their handlers.
const MovementRow roundHeader[] = {
    {"testing",   1, 0, {.positions = {179, 199}, .delay = 2,  .dx = -360, .path = Path::InOvershoot}},
    {"score1x",   1, 0, {.positions = {179, 203}, .delay = 6,  .dx = 240,  .path = Path::InOvershoot}},
    {"Vowel",     1, 0, {.positions = {179, 210}, .delay = 16, .dy = 50, .scale = 0.8f, .alpha = 0}},
    {"Consonant", 1, 0, {.positions = {179, 213}, .delay = 19, .dy = 50, .scale = 0.8f, .alpha = 0}},
    {"menuxx",    1, 0, {.positions = {179, 217}, .delay = 23, .dy = 30, .alpha = 0}},
};

// The hand-over (237 to 249): the word's letters rise off the word row, then the letters kept on the
// rack settle, a small dip from left to right.
const MovementRow handOver[] = {
    {"tile{}x", 8, 1, {.positions = {237, 241}, .delay = 0, .dy = -90, .scale = 0.6f, .alpha = 0, .path = Path::Out}},
    {"tile{}",  8, 1, {.positions = {237, 242}, .delay = 3, .dy = 10, .scale = 1.06f, .path = Path::Bump}},
};

// A tile that receives a letter (a draw, a tap, a reveal of the title intro, letters put back)
// brings it from the tile that gave it up, or pops it up in place.
const MovementRow letterArrivals[] = {
    {"tile{}x", 8, 0, {.positions = {3, 249}, .ticks = 8, .scale = 0.4f, .alpha = 0.2f}},
    {"tile{}",  8, 0, {.positions = {3, 249}, .ticks = 8, .scale = 0.4f, .alpha = 0.2f}},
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
            if (movement.ticks == 0)
                movement.positions.last += k * row.stagger;
            named(objects, replaced(row.objects, "{}", std::to_string(k + 1))).movements.push_back(movement);
        }
}

} // namespace

void addMovements(std::vector<ObjectSpec>& objects) {
    // Position movements come first: where one plays, an arrival waits.
    for (auto rows : {std::span<const MovementRow>(menuEntrance), std::span<const MovementRow>(newGame),
                      std::span<const MovementRow>(roundHeader), std::span<const MovementRow>(handOver),
                      std::span<const MovementRow>(letterArrivals)})
        add(objects, rows);
}

} // namespace zestwick::layout
// clang-format on
