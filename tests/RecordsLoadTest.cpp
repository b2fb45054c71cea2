/*
 * Checks how stored records become state at launch: values as leading numbers, words with their
 * padding, and medal levels worked out from the values. The level rule is first tested alone
 * against the threshold tables, then whole launches run to the main menu over an empty store and
 * over a prepared one.
 */
#include "TestGame.h"

#include "achievements/MedalLevels.h"
#include "core/Positions.h"
#include "core/StateFields.h"
#include "store/RecordStore.h"

#include <gtest/gtest.h>

#include <string>

using namespace zestwick;

namespace {

struct LevelCase {
    int medal; // 1 to 12
    int value;
    int level;
    // GoogleTest finds this by argument lookup and prints it when a case fails, in place of raw
    // bytes.
    friend void PrintTo(const LevelCase& c, std::ostream* os) {
        *os << "medal " << c.medal << " at " << c.value << " is level " << c.level;
    }
};

std::string text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A launch up to the main menu, past the loading screen.
void launch(test::TestGame& t) {
    // The order matters: the game must come to rest on the start screen before its button is
    // tapped, and then run on to the menu.
    t->start();
    t.runToHold();
    t->tap("startappx");
    t.runToHold();
    ASSERT_EQ(t->sequence.current(), positions::mainMenuScreen.last);
}

} // namespace

class LevelRule : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelRule, TheLevelIsTheHighestThresholdReached) {
    const LevelCase& c = GetParam();
    State s;
    buildThresholdTables(s);
    // Medals count from 1 and the array from 0, so medal 12 is entry 11.
    const MedalField& medal = medalFields[c.medal - 1];
    int level = 7; // not cleared first, but entry 0 always matches
    applyLevelRule(c.value, s.*medal.table, level);
    EXPECT_EQ(level, c.level);
}

// Mostly values on or next to a threshold: for medal 1, 5999 is still level 0 and 6000 is level 1,
// while 90000 stays at 10, the top level.
INSTANTIATE_TEST_SUITE_P(Thresholds, LevelRule,
                         testing::Values(LevelCase{1, 0, 0}, LevelCase{1, 5999, 0}, LevelCase{1, 6000, 1},
                                         LevelCase{1, 35999, 9}, LevelCase{1, 36000, 10}, LevelCase{1, 90000, 10},
                                         LevelCase{6, 46, 8}, LevelCase{6, 47, 8}, LevelCase{6, 49, 8},
                                         LevelCase{6, 50, 9}, LevelCase{6, 54, 10}, LevelCase{12, 10499, 0},
                                         LevelCase{12, 10500, 1}, LevelCase{7, 240, 2}, LevelCase{8, 1180, 6},
                                         LevelCase{5, 1400, 1}, LevelCase{2, 11999, 9}));

TEST(RecordsLoad, AFirstLaunchLoadsNothingButZerosAndFirstRunWords) {
    test::TestGame t;
    launch(t);
    const State& s = t->state;
    for (const auto& field : achievementValueFields)
        EXPECT_EQ(s.*field.value, 0) << field.key;
    for (const auto& medal : medalFields) {
        EXPECT_EQ(s.*medal.level, 0) << medal.levelName;
        // One entry for each level from 0 to 10; the index of an entry is its level.
        EXPECT_EQ((s.*medal.table).size(), 11u) << medal.tableName;
    }
    for (const auto& field : recordWordFields)
        EXPECT_EQ(s.*field.word, "0     ") << field.key;
    EXPECT_EQ(s.highestscore3, (MedalThresholdTable{0, 160, 240, 320, 400, 600, 800, 1000, 1200, 1400, 1600}));
}

TEST(RecordsLoad, StoredValuesLoadAsTheirLeadingNumberAndWordsWithTheirPads) {
    test::TestGame t;
    WriteBuffer buffer;
    // Creating the records first makes the launch below count as a later one; a first launch would
    // replace the values set here with zeros.
    RecordStore(t.store, buffer).createOnFirstLaunch();
    for (auto [key, stored] : {std::pair{"a1", "36000   "}, {"a6", "46    rs"}, {"a12", "10500   "}, {"a9", "x9      "},
                               {"b3", "1       "}, {"f12", "1     "}, {"worda7", "cat     "}, {"worda12", "quizzers"},
                               {"wordb3", "quiz    "}})
        t.store.set(key, bytes(stored));
    // Taken after the preparation, so the check at the end counts only what the launch writes.
    const int writes = t.store.writes();
    launch(t);
    const State& s = t->state;
    EXPECT_EQ(s.xa1, 36000);
    EXPECT_EQ(s.xa6, 46) << "bytes left over from a longer write do not count";
    EXPECT_EQ(s.xa9, 0) << "no leading number";
    EXPECT_EQ(s.xb3, 1);
    EXPECT_EQ(s.xf12, 1);
    EXPECT_EQ(s.xb4, 0);
    // Levels follow from the loaded numbers: 36000 reaches the last threshold of medal 1, and 46
    // gives medal 6 level 8.
    EXPECT_EQ(s.medallevel1, 10);
    EXPECT_EQ(s.medallevel6, 8);
    EXPECT_EQ(s.medallevel12, 1);
    // "x9" loaded as 0, which matches only entry 0.
    EXPECT_EQ(s.medallevel9, 0);
    EXPECT_EQ(s.wordza7, "cat     ");
    EXPECT_EQ(s.wordza12, "quizzers");
    EXPECT_EQ(s.wordzb3, "quiz    ");
    EXPECT_EQ(t.store.writes(), writes) << "loading writes nothing";
    // The leftover "rs" is ignored when reading but not trimmed from the store.
    EXPECT_EQ(text(*t.store.get("a6")), "46    rs");
}
