/*
 * Holds the achievement catalogue against the store's key tables, the medal tables and the wording
 * rules, then runs the points and condition functions on States filled by hand. The first two
 * tests walk the catalogue in order beside achievementValueFields and recordWordFields, so a
 * reordering on one side alone fails here. The wording tests rebuild sentences from a letter, a
 * length and a number of points, or compare them with written-out text. No game runs: letterScan,
 * conditionHolds, pointsOf and pointsOfSet get their input straight from a State.
 */
#include "achievements/AchievementCatalogue.h"
#include "core/StateFields.h"
#include "store/RecordStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace zestwick;

namespace {

// Takes a capital letter only, as it shifts by the fixed distance between the two alphabets: 'B'
// is 1 past 'A' and gives "b". Set letters are capitals, store keys begin with small ones.
std::string lower(char c) { return std::string(1, static_cast<char>(c - 'A' + 'a')); }

// Visits the entries set by set in catalogue order. The record-word test relies on that order when
// it compares its collected list with recordWordFields position by position.
template <class Each> void forEveryEntry(Each each) {
    for (const auto& set : achievementCatalogue)
        for (const auto& entry : set.entries)
            each(set, entry);
}

} // namespace

TEST(AchievementCatalogue, HoldsSixSetsOfTwelveUnderTheStoreKeysInStoreOrder) {
    std::set<std::string_view> storeKeys(recordKeys.begin(), recordKeys.end());
    std::set<std::string_view> seen;
    // Runs on across the sets instead of restarting, because achievementValueFields is one flat
    // list of 72: the first entry of set B is compared with element 12.
    int next = 0;
    int expectedNumber = 1;
    for (const auto& set : achievementCatalogue) {
        EXPECT_EQ(set.number, expectedNumber++);
        EXPECT_EQ(set.tabLabel, "Set " + std::string(1, set.letter));
        for (int i = 1; i <= achievementsPerSet; ++i) {
            const Achievement& entry = set.entries[i - 1];
            SCOPED_TRACE(entry.key);
            EXPECT_EQ(entry.set, set.letter);
            EXPECT_EQ(entry.index, i);
            EXPECT_EQ(entry.key, lower(set.letter) + std::to_string(i));
            EXPECT_EQ(entry.key, achievementValueFields[next].key);
            EXPECT_EQ(entry.value, achievementValueFields[next].value);
            EXPECT_EQ(entry.kind, set.letter == 'A' ? AchievementKind::Chain : AchievementKind::Single);
            EXPECT_TRUE(storeKeys.count(entry.key));
            // The insert reports false for a key met before, so a key used twice fails even where
            // it is a valid store key.
            EXPECT_TRUE(seen.insert(entry.key).second);
            // Compares addresses: the lookup has to return the catalogue's own entry, not an equal
            // one elsewhere. Its set number and index both count from 1, while the entries array
            // counts from 0.
            EXPECT_EQ(achievementAt(set.number, i), &entry);
            ++next;
        }
    }
    EXPECT_EQ(next, 72);
    // A set number or index just outside 1 to 6 or 1 to 12 gives null, so a caller with an
    // unchecked number has to test the result before using it.
    EXPECT_EQ(achievementAt(0, 1), nullptr);
    EXPECT_EQ(achievementAt(7, 1), nullptr);
    EXPECT_EQ(achievementAt(1, 13), nullptr);
}

TEST(AchievementCatalogue, RecordWordsAreTheStoreWordKeysWithTheirFields) {
    std::vector<RecordWordField> fromCatalogue;
    forEveryEntry([&](const AchievementSet&, const Achievement& entry) {
        for (std::size_t k = 0; k < entry.recordWords.size(); ++k) {
            // A record word is a pointer to a State member paired with a store key. Both are
            // present or both are missing; a key without its member would name a stored word that
            // has no place in the State.
            EXPECT_EQ(entry.recordWords[k] == nullptr, entry.recordWordKeys[k].empty()) << entry.key;
            if (entry.recordWords[k])
                fromCatalogue.push_back({entry.recordWordKeys[k], entry.recordWords[k]});
        }
        if (entry.kind == AchievementKind::Single) {
            EXPECT_EQ(entry.recordWordKeys[0], "word" + std::string(entry.key)) << entry.key;
        }
    });
    // Has to stop the test on a mismatch, since the loop below indexes recordWordFields by the
    // catalogue's count. Both sides come to 75: of the 150 store keys, one is the marker, 72 are
    // values, and worda5 and worda6 are added outside recordWordFields.
    ASSERT_EQ(fromCatalogue.size(), recordWordFields.size());
    for (std::size_t k = 0; k < fromCatalogue.size(); ++k) {
        EXPECT_EQ(fromCatalogue[k].key, recordWordFields[k].key);
        EXPECT_EQ(fromCatalogue[k].word, recordWordFields[k].word) << fromCatalogue[k].key;
    }
}

// Set A gives 12 chains of 10 points, 120 in all. Sets B and C run through 1, 2, 4, 6, 8 and 10
// twice, 2 x 31 = 62; sets D and E through 1, 2, 3, 4, 6 and 8 twice, 2 x 24 = 48. With the 84 of
// set F the total is 424.
TEST(AchievementCatalogue, PointsAddUpToTheSetMaximaAnd424) {
    constexpr int maxima[] = {120, 62, 62, 48, 48, 84};
    int total = 0;
    for (const auto& set : achievementCatalogue) {
        EXPECT_EQ(set.maximumPoints, maxima[set.number - 1]) << set.tabLabel;
        EXPECT_EQ(fullPoints(set), set.maximumPoints) << set.tabLabel;
        total += fullPoints(set);
    }
    EXPECT_EQ(total, 424);
    forEveryEntry([](const AchievementSet&, const Achievement& entry) {
        if (entry.kind == AchievementKind::Single) {
            EXPECT_TRUE(entry.points >= 1 && entry.points <= 10) << entry.key;
        }
    });
}

TEST(AchievementCatalogue, ChainsReadAscendingThresholdTablesOfTheirOwnMedal) {
    for (int k = 1; k <= 12; ++k) {
        const Achievement& chain = *achievementAt(1, k);
        SCOPED_TRACE(chain.key);
        // Level and table are compared as State members and not by their contents, so a chain
        // wired to another medal's level fails even while both levels are 0.
        EXPECT_EQ(chain.level, medalFields[k - 1].level);
        EXPECT_EQ(chain.thresholdField, medalFields[k - 1].table);
        EXPECT_EQ(chain.thresholds[0], 0);
        // Finding no neighbour pair with left >= right means that the table rises strictly; two
        // equal thresholds fail as well.
        EXPECT_TRUE(std::adjacent_find(chain.thresholds.begin(), chain.thresholds.end(), std::greater_equal<>()) ==
                    chain.thresholds.end());
    }
    // Threshold 1 is the value that earns the first point, and also the number that a chain's
    // locked sentence quotes, such as 160 for a7.
    constexpr int entryOne[] = {6000, 2000, 2600, 3600, 1400, 32, 160, 700, 1240, 2800, 5450, 10500};
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(achievementAt(1, k)->thresholds[1], entryOne[k - 1]);
}

// The forty-eight letter Singles follow one wording; the data must say exactly what it gives.
TEST(AchievementCatalogue, LetterSinglesAreWordedByTheirLetterLengthAndPoints) {
    struct LetterSet {
        int number;
        char first, second;
        int points[6];
    };
    constexpr LetterSet sets[] = {
        {2, 'Q', 'Z', {1, 2, 4, 6, 8, 10}},
        {3, 'X', 'J', {1, 2, 4, 6, 8, 10}},
        {4, 'Y', 'W', {1, 2, 3, 4, 6, 8}},
        {5, 'H', 'K', {1, 2, 3, 4, 6, 8}},
    };
    for (const auto& s : sets)
        for (int i = 1; i <= 12; ++i) {
            const Achievement& entry = *achievementAt(s.number, i);
            SCOPED_TRACE(entry.key);
            // Entries 1 to 6 belong to the first letter and 7 to 12 to the second, each half
            // running through the lengths 3 to 8. Entry 9 of set 2 is thus Z with 3 + 8 % 6 = 5
            // letters, and its points are element 2 of the row, 4.
            std::string L(1, i <= 6 ? s.first : s.second);
            std::string n = std::to_string(3 + (i - 1) % 6);
            // Among these eight letters only X takes "an"; H takes "a". The article before the
            // length is chosen separately, "an" for 8 alone.
            std::string article = L == "X" ? "an" : "a";
            int points = s.points[(i - 1) % 6];
            EXPECT_EQ(entry.points, points);
            EXPECT_EQ(entry.pageLabel, "Word " + L + " " + n);
            EXPECT_EQ(entry.awardTitle, entry.pageLabel);
            EXPECT_EQ(entry.detailTitle, "Letter " + L + " - Word " + n);
            EXPECT_EQ(entry.awardSentence, "Successfully used " + article + " " + L + " in " +
                                               (n == "8" ? "an " : "a ") + n + " letter word.");
            EXPECT_EQ(entry.earnedText, "You have successfully used " + article + " '" + L + "' in a valid " + n +
                                            " letter word. You have been awarded " + std::to_string(points) +
                                            (points == 1 ? " achievement point." : " achievement points."));
            EXPECT_EQ(entry.lockedText, "Use " + article + " '" + L + "' in a valid " + n +
                                            " letter word in any round to unlock this achievement.");
        }
    EXPECT_EQ(achievementAt(5, 6)->awardSentence, "Successfully used a H in an 8 letter word.");
    EXPECT_EQ(achievementAt(3, 1)->awardSentence, "Successfully used an X in a 3 letter word.");
}

TEST(AchievementCatalogue, TitlesDifferWhereTheyShould) {
    forEveryEntry([](const AchievementSet& set, const Achievement& entry) {
        SCOPED_TRACE(entry.key);
        // f3 and f4 have an award title that differs from the page label, "Vowels A E I" against
        // "Vowels A,E,I". a1 and a6 have neither award title nor award sentence, so code that
        // shows an award must expect empty text there.
        bool vowelTrio = entry.key == "f3" || entry.key == "f4";
        bool noAward = entry.key == "a1" || entry.key == "a6";
        if (noAward) {
            EXPECT_TRUE(entry.awardTitle.empty() && entry.awardSentence.empty());
        } else {
            EXPECT_EQ(entry.awardTitle == entry.pageLabel, !vowelTrio);
            EXPECT_FALSE(entry.awardSentence.empty());
        }
        bool oneTitle = set.letter == 'F' && entry.index >= 9;
        EXPECT_EQ(entry.detailTitle == entry.pageLabel, oneTitle);
        if (entry.kind == AchievementKind::Single) {
            EXPECT_NE(entry.awardSentence, entry.earnedText);
        }
    });
    EXPECT_EQ(achievementAt(6, 3)->pageLabel, "Vowels A,E,I");
    EXPECT_EQ(achievementAt(6, 3)->awardTitle, "Vowels A E I");
    EXPECT_EQ(achievementAt(6, 5)->lockedText, "Use a 'Q' in the same round that it appears to unlock this achievement.");
}

TEST(AchievementCatalogue, ChainSentencesNameTheValueTheLevelOrTheFirstThreshold) {
    const Achievement& wordScore3 = *achievementAt(1, 7);
    EXPECT_EQ(chainLockedText(wordScore3),
              "Score more than 160 for a valid 3 letter word to unlock this achievement chain.");
    // The value and level are passed in, and no State is read. Level 1 gives the singular "point",
    // level 10 the plural.
    EXPECT_EQ(chainEarnedText(wordScore3, 160, 1),
              "Your highest score for a valid 3 letter word is 160. You have been awarded 1 achievement point "
              "out of a possible 10 in this achievement chain.");
    EXPECT_EQ(chainEarnedText(*achievementAt(1, 1), 36000, 10),
              "Your highest total score after completing a game of ten rounds is 36000. You have been awarded 10 "
              "achievement points out of a possible 10 in this achievement chain.");
    EXPECT_EQ(chainLockedText(*achievementAt(1, 6)),
              "Use more than 32 letters in total in a game of ten rounds to unlock this achievement chain.");
}

TEST(AchievementCatalogue, PointsCountOnlyAFlagOfExactlyOne) {
    State state;
    const Achievement& zedFive = *achievementAt(2, 9);
    // The first element spells out std::pair so that the list has a type which the plain braces
    // after it can take. A flag of 2 or -1 earns nothing: the test is for equality with 1, not for
    // a nonzero value.
    for (auto [value, points] : {std::pair{0, 0}, {1, 4}, {2, 0}, {-1, 0}}) {
        state.*zedFive.value = value;
        EXPECT_EQ(pointsOf(zedFive, state), points) << value;
        EXPECT_EQ(pointsOfSet(achievementSetB, state), points) << value;
    }
    // A chain's points are its medal level itself. The score behind it is left untouched here, and
    // still 7 points count.
    state.medallevel3 = 7;
    EXPECT_EQ(pointsOf(*achievementAt(1, 3), state), 7);
    EXPECT_EQ(pointsOfSet(achievementSetA, state), 7);
}

// Which Singles of sets B to F a word earns, by the catalogue's conditions on its letter scan.
struct ConditionCase {
    const char* word;
    int qup, jup, xup, zup;
    std::set<std::string> earned;
};

TEST(AchievementCatalogue, ConditionsOfTheSinglesTestTheWordAsTheyDescribe) {
    const ConditionCase cases[] = {
        {"quiz", 0, 0, 0, 0, {"b2", "b8"}},
        {"quiz", 1, 0, 0, 1, {"b2", "b8", "f5", "f8"}},
        {"aqueous", 0, 0, 0, 0, {"b5"}},               // five vowels: neither "Vowels 3" nor "Vowels 4"
        {"beaded", 0, 0, 0, 0, {"f1"}},                // two e's and an a count three vowels
        {"aerobic", 0, 0, 0, 0, {"f2", "f3"}},   // four vowels: not "Vowels 3"
        {"qintar", 0, 0, 0, 0, {"b4", "f9"}},          // a q with no u
        {"quay", 0, 0, 0, 0, {"b2", "d2"}},            // y is no vowel; with a u, no "Q without U"
        {"cozy", 0, 0, 0, 0, {"b8", "d2", "f10"}},
        {"jinx", 0, 0, 0, 0, {"c2", "c8", "f11"}},
        {"quirk", 0, 0, 0, 0, {"b3", "e9", "f12"}},
        {"jeopardy", 0, 1, 0, 0, {"c12", "d6", "f1", "f6"}},
        {"whisky", 0, 0, 0, 0, {"d4", "d10", "e4", "e10"}},
        {"cat", 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        // A new State for each case keeps the letters of a longer word from reaching the scan of a
        // shorter one.
        State state;
        state.qup = c.qup, state.jup = c.jup, state.xup = c.xup, state.zup = c.zup;
        const std::string word = c.word;
        // Letters are laid out from place 1, one per string, and the count stands one past the
        // last: "quiz" fills places 1 to 4 and sets 5. Both must be set before letterScan, whose
        // results conditionHolds then tests.
        for (std::size_t place = 1; place <= word.size(); ++place)
            state.gameletterstop[place] = word.substr(place - 1, 1);
        state.gamelettercount = static_cast<int>(word.size()) + 1;
        letterScan(state);
        std::set<std::string> earned;
        // Visits the chains of set A too. No expected set names an "a" key, so a chain's condition
        // must not hold for these words.
        forEveryEntry([&](const AchievementSet&, const Achievement& entry) {
            if (conditionHolds(entry.condition, state))
                earned.insert(std::string(entry.key));
        });
        EXPECT_EQ(earned, c.earned) << c.word;
    }
}
