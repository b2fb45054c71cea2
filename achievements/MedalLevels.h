#pragma once

#include "app/State.h"

#include <array>

namespace zestwick {

// The medal thresholds of the twelve set-A records and the rule that reads a level from them.

inline constexpr int medalCount = 12;
inline constexpr int highestMedalLevel = 10;

/// Thresholds of medal k (index k - 1) for levels 0 to 10: a record reaches level i once it is at
/// least entry i. Medal k measures record ak.
inline constexpr std::array<std::array<int, highestMedalLevel + 1>, medalCount> medalThresholds{{
    {0, 6000, 8000, 10000, 12000, 14000, 18000, 22000, 26000, 30000, 36000},         // best game total
    {0, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 8000, 10000, 12000},               // run of 2
    {0, 2600, 3200, 4000, 5000, 6000, 7000, 9000, 11000, 13000, 15000},              // run of 3
    {0, 3600, 4400, 5600, 7000, 8200, 10000, 12000, 14000, 16000, 18000},            // run of 4
    {0, 1400, 1800, 2200, 2600, 3000, 3400, 3800, 4200, 4600, 5000},                 // opening word
    {0, 32, 34, 36, 38, 40, 42, 44, 46, 50, 54},                                     // letters in a game
    {0, 160, 240, 320, 400, 600, 800, 1000, 1200, 1400, 1600},                       // 3-letter word
    {0, 700, 780, 860, 940, 1020, 1180, 1300, 1500, 1900, 2300},                     // 4-letter word
    {0, 1240, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000},                 // 5-letter word
    {0, 2800, 3000, 3200, 3400, 3600, 3800, 4000, 4200, 4400, 4600},                 // 6-letter word
    {0, 5450, 5600, 5800, 6000, 6200, 6400, 6600, 6800, 7000, 7200},                 // 7-letter word
    {0, 10500, 10700, 10900, 11100, 11300, 11500, 11700, 11900, 12100, 12300},       // 8-letter word
}};

constexpr bool strictlyRisingFromZero(const std::array<int, highestMedalLevel + 1>& table) {
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i] <= table[i - 1])
            return false;
    return table[0] == 0;
}
static_assert([] {
    for (const auto& table : medalThresholds)
        if (!strictlyRisingFromZero(table))
            return false;
    return true;
}());

/// Fills the twelve threshold table fields of the state from the built-in thresholds.
void buildThresholdTables(State& state);

/// The level rule: leaves `level` at the largest index whose threshold `value` reaches. The level
/// is not cleared first, so an empty table leaves it as it was.
void applyLevelRule(int value, const MedalThresholdTable& table, int& level);

} // namespace zestwick
