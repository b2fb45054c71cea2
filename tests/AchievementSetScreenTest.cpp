/*
 * Drives the six achievement set pages in a running game. Records are written into the State, a
 * page is opened from the main menu, and its title, medal pictures and labels are compared with
 * what those records are worth. The remaining tests press the tabs, medal buttons, wall and menu
 * buttons and check the position reached, along with the chosen set and index that the detail
 * screen shows its entry from.
 */
#include "AtMainMenu.h"

#include "achievements/AchievementCatalogue.h"
#include "achievements/AchievementNavigation.h"
#include "core/Positions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using namespace zestwick;
using test::AtMainMenu;

namespace {

constexpr std::string_view setLetters = "abcdef";

// Builds the object name from the set's small letter and the index from 1: set 4, index 9 gives
// "dmedalsx9".
std::string medalButton(int setNumber, int index) {
    return std::string(1, setLetters[setNumber - 1]) + "medalsx" + std::to_string(index);
}

/// Opens the page of set number 1 to 6 from the main menu.
void openSetPage(AtMainMenu& t, int setNumber) {
    t.press("achievements");
    // The menu button already lands on set 1, whose own tab has no handler there, so only the
    // other sets need a tab press.
    if (setNumber != 1)
        t.press(setPageNavigation[0].tabs[setNumber - 1]);
    ASSERT_EQ(t.position(), positions::setPage(setNumber));
}

// Suits the Singles of sets 2 to 6, which are earned by a flag of exactly 1. In set 1 the value is
// a score and the points come from the level, so its case sets the levels instead.
void earnWholeSet(State& s, int setNumber) {
    for (const auto& entry : achievementCatalogue[setNumber - 1].entries)
        s.*entry.value = 1;
}

} // namespace

TEST(AchievementSetScreen, OnAFirstLaunchEveryPageShowsItsLabelsNoMedalsAndNoPoints) {
    constexpr const char* titles[] = {
        "Set A :  0 / 120 points awarded", "Set B :  0 / 62 points awarded", "Set C :  0 / 62 points awarded",
        "Set D :  0 / 48 points awarded",  "Set E :  0 / 48 points awarded", "Set F :  0 / 84 points awarded",
    };
    for (int s = 1; s <= 6; ++s) {
        // A new game for each page, so that no page gets its texts, sparkle or background from one
        // opened before it.
        AtMainMenu t;
        openSetPage(t, s);
        EXPECT_TRUE(t->sequence.held());
        EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), titles[s - 1]);
        for (int i = 1; i <= 12; ++i) {
            EXPECT_EQ(t.picture(medalButton(s, i)), 1) << medalButton(s, i);
            EXPECT_EQ(t.text(medalButton(s, i), "medaltext"), achievementAt(s, i)->pageLabel);
        }
        const auto& controls = setPageNavigation[s - 1];
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(t.text(controls.tabs[k], "achtext"), "Set " + std::string(1, "ABCDEF"[k]));
        EXPECT_EQ(t.text(controls.mainMenu, "gentexty"), "Main menu");
        EXPECT_EQ(t.text(controls.wall, "gentexty"), "Wall");
        EXPECT_TRUE(t->state.sparkle);
        EXPECT_TRUE(t->display.object("backgroundrainbow").playing);
    }
}

struct PageCase {
    const char* name;
    int setNumber;
    std::function<void(State&)> records;
    // The picture expected on each medal button, element 0 for button 1: 1 without a medal, else
    // points plus 1. In set_A_mixed_levels the levels 1, 4 and 9 give the pictures 2, 5 and 10 and
    // the sum 14.
    std::array<int, 12> pictures;
    int sum;
    // Lets GoogleTest print a failing case by its name.
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class SetPageFromRecords : public testing::TestWithParam<PageCase> {};

TEST_P(SetPageFromRecords, ShowsTheMedalPicturesAndPointsOfTheRecords) {
    const PageCase& c = GetParam();
    AtMainMenu t;
    c.records(t->state);
    openSetPage(t, c.setNumber);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(t.picture(medalButton(c.setNumber, i)), c.pictures[i - 1]) << medalButton(c.setNumber, i);
    const AchievementSet& set = achievementCatalogue[c.setNumber - 1];
    // Rebuilds the title with two spaces after the colon: the case with only b9 earned reads "Set
    // B :  4 / 62 points awarded".
    EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), std::string(set.tabLabel) + " :  " + std::to_string(c.sum) +
                                                           " / " + std::to_string(set.maximumPoints) +
                                                           " points awarded");
}

// The full-set cases tie pictures to points: in set F the pictures less 1 add up to 84. The last
// two cases check that flags of 2 and -1 count for nothing and that set A's levels stay off
// another set's page.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetPageFromRecords,
    testing::Values(
        PageCase{"set_A_all_at_level_10", 1,
                 [](State& s) {
                     for (const auto& chain : achievementSetA.entries)
                         s.*chain.level = 10;
                 },
                 {11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, 120},
        PageCase{"set_A_mixed_levels", 1, [](State& s) { s.medallevel1 = 1, s.medallevel6 = 4, s.medallevel12 = 9; },
                 {2, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 10}, 14},
        PageCase{"set_B_all_earned", 2, [](State& s) { earnWholeSet(s, 2); }, {2, 3, 5, 7, 9, 11, 2, 3, 5, 7, 9, 11}, 62},
        PageCase{"set_C_all_earned", 3, [](State& s) { earnWholeSet(s, 3); }, {2, 3, 5, 7, 9, 11, 2, 3, 5, 7, 9, 11}, 62},
        PageCase{"set_D_all_earned", 4, [](State& s) { earnWholeSet(s, 4); }, {2, 3, 4, 5, 7, 9, 2, 3, 4, 5, 7, 9}, 48},
        PageCase{"set_E_all_earned", 5, [](State& s) { earnWholeSet(s, 5); }, {2, 3, 4, 5, 7, 9, 2, 3, 4, 5, 7, 9}, 48},
        PageCase{"set_F_all_earned", 6, [](State& s) { earnWholeSet(s, 6); }, {7, 11, 9, 11, 9, 7, 7, 5, 11, 7, 7, 5}, 84},
        PageCase{"only_word_Z_5", 2, [](State& s) { s.xb9 = 1; }, {1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 1, 1}, 4},
        PageCase{"a_flag_other_than_1_is_not_earned", 2, [](State& s) { s.xb9 = 2, s.xb1 = -1; },
                 {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
        PageCase{"set_A_levels_do_not_show_on_set_B", 2, [](State& s) { s.medallevel1 = 10; },
                 {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementSetScreen, OwnTabIsUnwiredAndEveryOtherTabOpensItsPage) {
    for (int s = 1; s <= 6; ++s) {
        AtMainMenu t;
        openSetPage(t, s);
        const auto& ownTabs = setPageNavigation[s - 1].tabs;
        // Having no handler is checked first; the tap then shows that touching the tab anyway
        // leaves the game on the same page.
        EXPECT_EQ(t.handlers(ownTabs[s - 1]), 0u);
        t->tap(ownTabs[s - 1]);
        t.runToHold();
        EXPECT_EQ(t.position(), positions::setPage(s)) << "own tab of set " << s;
        // Goes to each other page and back, and the way back uses the tabs of the page just
        // reached. This covers the wiring of both pages, and the game ends each pass on page s,
        // where the next pass must start.
        for (int target = 1; target <= 6; ++target) {
            if (target == s)
                continue;
            t.press(ownTabs[target - 1]);
            EXPECT_EQ(t.position(), positions::setPage(target)) << ownTabs[target - 1];
            t.press(setPageNavigation[target - 1].tabs[s - 1]);
            EXPECT_EQ(t.position(), positions::setPage(s));
        }
    }
}

TEST(AchievementSetScreen, MedalButtonRecordsItsSetAndIndexAndOpensTheDetail) {
    AtMainMenu t;
    openSetPage(t, 4);
    // Index 9 lies in the second half of set D, so the detail shows W, with 3 + 8 % 6 = 5 letters.
    t.press("dmedalsx9");
    EXPECT_EQ(t.position(), positions::achievementDetailScreen.first);
    EXPECT_EQ(t->state.chooseachpage, 4);
    EXPECT_EQ(t->state.chooseach, 9);
    EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), "Letter W - Word 5");

    // Pressed on the detail screen, so this is that screen's tab for set F.
    t.press("pageFx");
    t.press("fmedalsx12");
    EXPECT_EQ(t->state.chooseachpage, 6);
    EXPECT_EQ(t->state.chooseach, 12);
    EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), "Q with K");

    // The page runs again on each entry, so a record earned meanwhile shows.
    t->state.xf12 = 1;
    t.press("pageFx");
    // f12 is worth 4 points, which gives picture 5 and a title sum of 4.
    EXPECT_EQ(t.picture("fmedalsx12"), 5);
    EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), "Set F :  4 / 84 points awarded");
}

// Goes back and forth between the pages and the detail screen through the detail screen's tabs,
// its own set's tab included.
TEST(AchievementSetScreen, EveryMedalButtonOfEveryPagePicksItsOwnEntry) {
    AtMainMenu t;
    t.press("achievements");
    for (int s = 1; s <= 6; ++s)
        for (int i = 1; i <= 12; ++i) {
            // False only for the very first entry, which is reached straight from the menu.
            // Afterwards the detail screen is open, and its tab leads to the page of set s, also
            // when s has just changed.
            if (t.position() == positions::achievementDetailScreen.first)
                t.press(detailNavigation.tabs[s - 1]);
            // Stops the test at the first wrong page, because the medal button pressed next exists
            // for set s only.
            ASSERT_EQ(t.position(), positions::setPage(s));
            t.press(medalButton(s, i));
            ASSERT_EQ(t.position(), positions::achievementDetailScreen.first);
            EXPECT_EQ(t->state.chooseachpage, s);
            EXPECT_EQ(t->state.chooseach, i);
            EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), achievementAt(s, i)->detailTitle);
        }
}

TEST(AchievementSetScreen, MainMenuAndWallLeaveEveryPage) {
    for (int s = 1; s <= 6; ++s) {
        AtMainMenu t;
        openSetPage(t, s);
        t.press(setPageNavigation[s - 1].wall);
        EXPECT_EQ(t.position(), positions::mysteryWallScreen.first);
        // A second game is needed because the first now stands on the wall, and the menu button
        // under test is the one on the set page.
        AtMainMenu u;
        openSetPage(u, s);
        u.press(setPageNavigation[s - 1].mainMenu);
        EXPECT_EQ(u.position(), positions::mainMenuScreen.last);
        EXPECT_TRUE(u.handlers("achievements") > 0) << "the menu was wired again";
    }
}
