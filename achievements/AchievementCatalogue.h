#pragma once

#include "achievements/Achievement.h"
#include "achievements/AchievementSetA.h"
#include "achievements/AchievementSetB.h"
#include "achievements/AchievementSetC.h"
#include "achievements/AchievementSetD.h"
#include "achievements/AchievementSetE.h"
#include "achievements/AchievementSetF.h"
#include "achievements/LetterScan.h"

#include <array>
#include <string>
#include <string_view>

namespace zestwick {

/// The 72 achievements, sets A to F in order, each set's entries in index order: the order of the
/// medal buttons on a set page and of the award tests within a set. It is the one source of the
/// achievements' texts, points, conditions and of set A's threshold tables.
inline constexpr std::array<AchievementSet, achievementSets> achievementCatalogue{
    achievementSetA, achievementSetB, achievementSetC, achievementSetD, achievementSetE, achievementSetF,
};

/// The most points the game can award: every chain at level 10 and every Single earned.
inline constexpr int catalogueMaximumPoints = [] {
    int sum = 0;
    for (const auto& set : achievementCatalogue)
        sum += set.maximumPoints;
    return sum;
}();
static_assert(catalogueMaximumPoints == 424);

/// The set of number 1 to 6 (`chooseachpage`), or null for any other number.
const AchievementSet* achievementSetNumbered(int number);
/// The entry of set number 1 to 6 and index 1 to 12 (`chooseachpage`, `chooseach`), or null.
const Achievement* achievementAt(int setNumber, int index);

/// An entry's points from the current records: a Chain's medal level; a Single's fixed points
/// when its value is exactly 1, else 0 (any other stored value counts as not earned).
int pointsOf(const Achievement& entry, const State& state);
/// The sum over the set's twelve entries.
int pointsOfSet(const AchievementSet& set, const State& state);

/// True for a Chain at level 1 or more and for a Single whose value is exactly 1.
bool earned(const Achievement& entry, const State& state);

/// The medal picture an entry shows: points + 1, so 1 (no medal) to 11.
inline int medalPicture(int points) { return points + 1; }

/// A Chain's detail sentence at level 1 or more: its earned beginning, the value, and the points.
std::string chainEarnedText(const Achievement& chain, int value, int level);
/// A Chain's detail sentence at level 0: its locked beginning, entry 1 of its table, its ending.
std::string chainLockedText(const Achievement& chain);

/// Whether the valid word just scored earns a Single, read from the letter scan that has run on it
/// (letterScan), its length and the drawn-this-round flags. A Chain's record is never earned here.
bool conditionHolds(const AchievementCondition& condition, const State& state);

/// True when every letter that a condition names has a flag in the letter scan.
inline constexpr bool everyConditionLetterIsScanned = [] {
    for (const auto& set : achievementCatalogue)
        for (const auto& entry : set.entries)
            for (auto letters : {entry.condition.letters, entry.condition.without})
                for (char letter : letters)
                    if (!letterFlag(letter))
                        return false;
    return true;
}();
static_assert(everyConditionLetterIsScanned);

} // namespace zestwick
