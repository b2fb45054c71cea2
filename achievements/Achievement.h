#pragma once

#include "core/State.h"

#include <array>
#include <string_view>

namespace zestwick {

// The shape of one entry of the achievement catalogue. The entries themselves are constant data
// in the catalogue's set files; nothing of them is configured or stored.

enum class AchievementKind {
    Chain,  // set A: a best value whose medal level (0 to 10) is its points
    Single, // sets B to F: earned once (value 1) for fixed points
};

/// What earns a Single, tested on the letter scan of the valid word just scored (its letter flags,
/// `foundvowels` and its length), so every letter named here must be one the scan looks for.
/// Chains carry `Record`: their rules live with the score tally and the end of game.
struct AchievementCondition {
    enum class Test {
        Record,         // a set-A record beaten (not a test on one word)
        LetterInLength, // `letters` (one letter) in a word of exactly `count` letters
        VowelCount,     // exactly `count` vowel letters, every occurrence counted; y is no vowel
        AllOf,          // every one of `letters`, each at least once
        DrawnThisRound, // `letters` (one letter), and its drawn-this-round flag `drawn` is 1
        Without,        // `letters` (one letter) and not one of `without`
    };
    Test test = Test::Record;
    std::string_view letters;
    int count = 0;
    int State::*drawn = nullptr;
    std::string_view without;
};

/// One achievement. Texts are shown exactly as written. For a Chain the three sentence fields hold
/// the pieces its detail sentences are built from (see chainEarnedText and chainLockedText).
struct Achievement {
    char set = 'A';          // 'A' to 'F'
    int index = 0;           // 1 to 12: its medal button on the set page, and `chooseach`
    std::string_view key;    // store key "a1" to "f12"
    AchievementKind kind = AchievementKind::Single;
    int points = 0;          // a Single's fixed points, 1 to 10; a Chain's points are its level
    std::string_view pageLabel;
    std::string_view awardTitle;    // "" where a rise shows no award (A1, A6)
    std::string_view awardSentence; // "" likewise
    std::string_view detailTitle;
    std::string_view earnedText;    // Chain: the earned beginning
    std::string_view lockedText;    // Chain: the locked beginning
    std::string_view lockedEnding;  // Chain only
    int State::*value = nullptr;    // `xa1` to `xf12`
    /// The record words written with the value, oldest first: a run's words (A2 to A4), the best
    /// word (A7 to A12), the earning word (Singles). Unused places are null.
    std::array<std::string State::*, 4> recordWords{};
    std::array<std::string_view, 4> recordWordKeys{};
    // Chains only: the level field and the threshold table the level is read from.
    int State::*level = nullptr;
    MedalThresholdTable State::*thresholdField = nullptr;
    std::array<int, 11> thresholds{};
    AchievementCondition condition;
};

/// Twelve achievements shown on one set page.
struct AchievementSet {
    char letter = 'A';
    int number = 0;            // 1 to 6: `chooseachpage`; the page is position 251 + number
    std::string_view tabLabel; // "Set A" to "Set F"
    int maximumPoints = 0;
    std::array<Achievement, 12> entries{};
};

inline constexpr int achievementsPerSet = 12;
inline constexpr int achievementSets = 6;

/// The points of a set when every entry is at its top: ten per chain, or the Singles' points.
constexpr int fullPoints(const AchievementSet& set) {
    int sum = 0;
    for (const auto& entry : set.entries)
        sum += entry.kind == AchievementKind::Chain ? 10 : entry.points;
    return sum;
}

} // namespace zestwick
