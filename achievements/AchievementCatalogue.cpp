#include "achievements/AchievementCatalogue.h"

#include <algorithm>

namespace zestwick {

const AchievementSet* achievementSetNumbered(int number) {
    if (number < 1 || number > achievementSets)
        return nullptr;
    return &achievementCatalogue[number - 1];
}

const Achievement* achievementAt(int setNumber, int index) {
    const AchievementSet* set = achievementSetNumbered(setNumber);
    if (!set || index < 1 || index > achievementsPerSet)
        return nullptr;
    return &set->entries[index - 1];
}

int pointsOf(const Achievement& entry, const State& state) {
    if (entry.kind == AchievementKind::Chain)
        return state.*entry.level;
    return state.*entry.value == 1 ? entry.points : 0;
}

int pointsOfSet(const AchievementSet& set, const State& state) {
    int sum = 0;
    for (const auto& entry : set.entries)
        sum += pointsOf(entry, state);
    return sum;
}

bool earned(const Achievement& entry, const State& state) { return pointsOf(entry, state) > 0; }

std::string chainEarnedText(const Achievement& chain, int value, int level) {
    std::string text = std::string(chain.earnedText) + std::to_string(value);
    if (level == 1)
        return text + ". You have been awarded 1 achievement point out of a possible 10 in this achievement chain.";
    return text + ". You have been awarded " + std::to_string(level) +
           " achievement points out of a possible 10 in this achievement chain.";
}

std::string chainLockedText(const Achievement& chain) {
    return std::string(chain.lockedText) + std::to_string(chain.thresholds[1]) + std::string(chain.lockedEnding);
}

namespace {

bool holds(const State& state, char letter) {
    int State::*flag = letterFlag(letter);
    return flag && state.*flag == 1;
}

bool holdsAll(const State& state, std::string_view letters) {
    return std::all_of(letters.begin(), letters.end(), [&](char letter) { return holds(state, letter); });
}

bool holdsNone(const State& state, std::string_view letters) {
    return std::none_of(letters.begin(), letters.end(), [&](char letter) { return holds(state, letter); });
}

} // namespace

bool conditionHolds(const AchievementCondition& condition, const State& state) {
    using Test = AchievementCondition::Test;
    switch (condition.test) {
    case Test::Record:
        return false;
    case Test::LetterInLength:
        return wordLength(state) == condition.count && holdsAll(state, condition.letters);
    case Test::VowelCount:
        return state.foundvowels == condition.count;
    case Test::AllOf:
        return holdsAll(state, condition.letters);
    case Test::DrawnThisRound:
        return holdsAll(state, condition.letters) && state.*condition.drawn == 1;
    case Test::Without:
        return holdsAll(state, condition.letters) && holdsNone(state, condition.without);
    }
    return false;
}

} // namespace zestwick
