#pragma once

#include "core/State.h"

#include <array>
#include <string_view>

namespace zestwick {

/// One group of tiles over the wall's letters, uncovered by the points of its sets. Picture 1 is
/// the group cleared, the last picture the group whole.
struct TileGroup {
    std::string_view name;
    int firstSet, lastSet; // set numbers 1 (A) to 6 (F) whose points uncover it
    int pictures;
    int pointsPerStep;
    bool stepBegun;  // a step is removed as soon as it is begun, not only once it is full
    int clearedFrom; // points from which picture 1 shows
};

inline constexpr std::array<TileGroup, 4> tileGroups{{
    {.name = "tilesxa", .firstSet = 1, .lastSet = 1, .pictures = 41, .pointsPerStep = 3, .stepBegun = false,
     .clearedFrom = 117},
    {.name = "tilesxbc", .firstSet = 2, .lastSet = 3, .pictures = 31, .pointsPerStep = 4, .stepBegun = false,
     .clearedFrom = 120},
    {.name = "tilesxde", .firstSet = 4, .lastSet = 5, .pictures = 17, .pointsPerStep = 6, .stepBegun = true,
     .clearedFrom = 91},
    {.name = "tilesxf", .firstSet = 6, .lastSet = 6, .pictures = 15, .pointsPerStep = 6, .stepBegun = true,
     .clearedFrom = 79},
}};

/// The points tally: `additup` entries 1 to 6 the points of sets A to F, entry 0 their total.
void addup(State& state);

/// The picture a group shows for the points of its sets.
int tileGroupPicture(const TileGroup& group, int points);

} // namespace zestwick
