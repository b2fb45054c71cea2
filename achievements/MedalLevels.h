#pragma once

#include "achievements/AchievementSetA.h"
#include "core/State.h"

#include <array>

namespace zestwick {

// The medal thresholds of the twelve set-A records and the rule that reads a level from them.

inline constexpr int medalCount = 12;
inline constexpr int highestMedalLevel = 10;

/// Thresholds of medal k (index k - 1) for levels 0 to 10: a record reaches level i once it is at
/// least entry i. Medal k measures record ak. The achievement catalogue holds them; this is its view.
inline constexpr std::array<std::array<int, highestMedalLevel + 1>, medalCount> medalThresholds = [] {
    std::array<std::array<int, highestMedalLevel + 1>, medalCount> tables{};
    for (int k = 0; k < medalCount; ++k)
        tables[k] = achievementSetA.entries[k].thresholds;
    return tables;
}();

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
