/*
 * Opens the achievement detail screen in a running game and reads back its title, two medal
 * pictures and three text lines. Each case first writes record values into the game's State, then
 * reaches the screen as a player would, through the menu or a tab and then a medal button. The
 * parameterised cases fix what an entry shows for given records; the other tests fix that nothing
 * is left over from the entry before and that the tabs, menu and wall buttons lead where they
 * should.
 */
#include "AtMainMenu.h"

#include "achievements/AchievementNavigation.h"
#include "core/Positions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace zestwick;
using test::AtMainMenu;

namespace {

constexpr std::string_view setLetters = "abcdef";

/// The navigation of the achievement screen at a position.
const NavigationControls& navigationAt(int position) {
    // Tab objects are looked up by screen, so a press must go through the navigation of the screen
    // now shown. The last return takes the position for a set page and uses its distance from page
    // 1 as index; on the main menu it would read outside the array.
    if (position == positions::achievementDetailScreen.first)
        return detailNavigation;
    if (position == positions::mysteryWallScreen.first)
        return wallNavigation;
    return setPageNavigation[position - positions::setPage(1)];
}

/// Opens the detail screen of entry `index` of set number `setNumber` through its medal button.
void openDetail(AtMainMenu& t, int setNumber, int index) {
    // Starts from the main menu, a set page, the wall or another entry's detail screen. The menu
    // button lands on the page of set 1, so a tab is still needed for the other sets.
    if (t.position() == positions::mainMenuScreen.last)
        t.press("achievements");
    // Pressing a tab only when another page is wanted matters on the set pages, where a page's own
    // tab has no handler.
    if (t.position() != positions::setPage(setNumber))
        t.press(navigationAt(t.position()).tabs[setNumber - 1]);
    // A failed ASSERT here leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(t.position(), positions::setPage(setNumber));
    t.press(std::string(1, setLetters[setNumber - 1]) + "medalsx" + std::to_string(index));
    ASSERT_EQ(t.position(), positions::achievementDetailScreen.first);
}

struct DetailCase {
    const char* name;
    int setNumber, index;
    // Writes the case's records straight into the State. No round is played, so a chain case has
    // to set its level as well as its value.
    std::function<void(State&)> records;
    // Expected picture number: 1 for a locked entry, else one more than the points. Level 3 gives
    // 4, level 10 gives 11, and a Single worth 8 points gives 9.
    int medal;
    const char* title;
    const char* valueLine;
    const char* sentence;
    const char* runLine;
    // GoogleTest finds this overload through the argument's type and prints the case's name when a
    // test fails, in place of the bytes of the struct.
    friend void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.name; }
};

class AchievementDetail : public testing::TestWithParam<DetailCase> {};

} // namespace

TEST_P(AchievementDetail, ShowsTheEntryFromItsRecords) {
    const DetailCase& c = GetParam();
    AtMainMenu t;
    // The records must be in place before the screen opens, as its texts and pictures are read
    // from the State on entry.
    c.records(t->state);
    openDetail(t, c.setNumber, c.index);
    EXPECT_TRUE(t->sequence.held());
    EXPECT_EQ(t.picture("medalzoomx"), c.medal);
    EXPECT_EQ(t.picture("medalzoomx2"), c.medal);
    EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), c.title);
    EXPECT_EQ(t.text("achievetextmovx", "achievtext1"), c.valueLine);
    EXPECT_EQ(t.text("achievetextmovx", "achievtext2"), c.sentence);
    EXPECT_EQ(t.text("achievetextmovx", "achievtext3"), c.runLine);
}

// Below its first step a word chain leaves the value line empty, while the other chains show their
// value, even 0. Earned word chains join the stored word, pad spaces included, two spaces and the
// value: "quiz" with 4 pad spaces and 800 gives six spaces between them. A Single goes by its
// flag, so a word stored beside a flag of 0 or 2 stays hidden. The case names become parts of test
// names, so they must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchievementDetail,
    testing::Values(
        DetailCase{"fresh_game_score", 1, 1, [](State&) {}, 1, "Highest score - End game", "0",
                   "Score a total of more than 6000 after completing a game of ten rounds to unlock this achievement "
                   "chain.",
                   ""},
        DetailCase{"fresh_word_score_3", 1, 7, [](State&) {}, 1, "Highest score - Word 3", "",
                   "Score more than 160 for a valid 3 letter word to unlock this achievement chain.", ""},
        DetailCase{"word_chain_below_its_first_step_shows_no_value", 1, 7,
                   [](State& s) { s.xa7 = 100, s.wordza7 = "cab"; }, 1, "Highest score - Word 3", "",
                   "Score more than 160 for a valid 3 letter word to unlock this achievement chain.", ""},
        DetailCase{"value_chain_below_its_first_step_shows_its_value", 1, 5, [](State& s) { s.xa5 = 900; }, 1,
                   "Highest score - Opening round", "900",
                   "Score more than 1400 for the 1st word of a game to unlock this achievement chain.", ""},
        DetailCase{"run_chain_below_its_first_step_has_no_run_line", 1, 3,
                   [](State& s) { s.xa3 = 2000, s.wordza3a = "cat", s.wordza3b = "dog", s.wordza3c = "emu"; }, 1,
                   "Highest score - Word run 3", "2000",
                   "Score a total of more than 2600 for 3 words in a row to unlock this achievement chain.", ""},
        DetailCase{"word_chain_at_its_first_step_earns_one_point", 1, 7,
                   [](State& s) { s.xa7 = 160, s.medallevel7 = 1, s.wordza7 = "zax"; }, 2, "Highest score - Word 3",
                   "zax  160",
                   "Your highest score for a valid 3 letter word is 160. You have been awarded 1 achievement point "
                   "out of a possible 10 in this achievement chain.",
                   ""},
        DetailCase{"reloaded_word_keeps_its_pad_spaces", 1, 8,
                   [](State& s) { s.xa8 = 800, s.medallevel8 = 2, s.wordza8 = "quiz    "; }, 3,
                   "Highest score - Word 4", "quiz      800",
                   "Your highest score for a valid 4 letter word is 800. You have been awarded 2 achievement "
                   "points out of a possible 10 in this achievement chain.",
                   ""},
        DetailCase{"run_of_four_at_level_3", 1, 4,
                   [](State& s) {
                       // A run chain puts the bare total on the value line and its words, two
                       // spaces apart, on the run line. The run line appears only with a level:
                       // the run of three above, at level 0, keeps it empty.
                       s.xa4 = 5600, s.medallevel4 = 3;
                       s.wordza4a = "jinx", s.wordza4b = "quiz", s.wordza4c = "fox", s.wordza4d = "zap";
                   },
                   4, "Highest score - Word run 4", "5600",
                   "Your highest total score for 4 words in a row is 5600. You have been awarded 3 achievement "
                   "points out of a possible 10 in this achievement chain.",
                   "jinx  quiz  fox  zap"},
        DetailCase{"chain_at_level_10", 1, 12, [](State& s) { s.xa12 = 13000, s.medallevel12 = 10, s.wordza12 = "jukeboxes"; },
                   11, "Highest score - Word 8", "jukeboxes  13000",
                   "Your highest score for a valid 8 letter word is 13000. You have been awarded 10 achievement "
                   "points out of a possible 10 in this achievement chain.",
                   ""},
        DetailCase{"game_letters_at_level_8", 1, 6, [](State& s) { s.xa6 = 49, s.medallevel6 = 8; }, 9,
                   "Highest number - Game letters", "49",
                   "The highest total number of letters you have used in a game of ten rounds is 49. You have been "
                   "awarded 8 achievement points out of a possible 10 in this achievement chain.",
                   ""},
        DetailCase{"earned_letter_single", 2, 9, [](State& s) { s.xb9 = 1, s.wordzb9 = "crazy"; }, 5,
                   "Letter Z - Word 5", "crazy",
                   "You have successfully used a 'Z' in a valid 5 letter word. You have been awarded 4 achievement "
                   "points.",
                   ""},
        DetailCase{"one_point_single_in_the_singular", 5, 1, [](State& s) { s.xe1 = 1, s.wordze1 = "hat"; }, 2,
                   "Letter H - Word 3", "hat",
                   "You have successfully used a 'H' in a valid 3 letter word. You have been awarded 1 achievement "
                   "point.",
                   ""},
        DetailCase{"locked_single", 3, 6, [](State& s) { s.wordzc6 = "0     "; }, 1, "Letter X - Word 8", "",
                   "Use an 'X' in a valid 8 letter word in any round to unlock this achievement.", ""},
        DetailCase{"a_flag_other_than_1_is_locked", 6, 9, [](State& s) { s.xf9 = 2, s.wordzf9 = "qintar"; }, 1,
                   "Q without U", "", "Use a 'Q' without using a 'U' in a valid word in any round to unlock this achievement.",
                   ""},
        DetailCase{"earned_pattern_single", 6, 3, [](State& s) { s.xf3 = 1, s.wordzf3 = "daisies"; }, 9,
                   "Vowels - A E I", "daisies",
                   "You have successfully used an 'A', an 'E' and an 'I' in a valid word. You have been awarded 8 "
                   "achievement points.",
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen's objects are used again for the next entry, so a line or picture that the next entry
// has no value for must be reset, not skipped.
TEST(AchievementDetailScreen, KeepsNothingOfTheEntryShownBefore) {
    AtMainMenu t;
    State& s = t->state;
    s.xa2 = 3000, s.medallevel2 = 3, s.wordza2a = "quiz", s.wordza2b = "jinx";
    s.xb1 = 1, s.wordzb1 = "qat";
    openDetail(t, 1, 2);
    EXPECT_EQ(t.text("achievetextmovx", "achievtext3"), "quiz  jinx");
    // Goes from a run chain with three points to a word chain without records: the words must
    // vanish and the picture fall back to 1.
    openDetail(t, 1, 7);
    EXPECT_EQ(t.text("achievetextmovx", "achievtext3"), "") << "a run line after a run chain";
    EXPECT_EQ(t.picture("medalzoomx"), 1);

    // The same for Singles: b1 is earned and worth 1 point, hence picture 2; b2 is locked, so both
    // pictures return to 1 and "qat" disappears.
    openDetail(t, 2, 1);
    EXPECT_EQ(t.picture("medalzoomx"), 2);
    openDetail(t, 2, 2);
    EXPECT_EQ(t.picture("medalzoomx"), 1) << "a locked Single after an earned one";
    EXPECT_EQ(t.picture("medalzoomx2"), 1);
    EXPECT_EQ(t.text("achievetextmovx", "achievtext1"), "");
}

TEST(AchievementDetailScreen, WiresAllSixTabsMainMenuAndWall) {
    // Starts a new game for each target from an entry of set 3. Target 3 is included: unlike on a
    // set page, the own set's tab is wired here and leads back to its page.
    for (int target = 1; target <= 6; ++target) {
        AtMainMenu t;
        openDetail(t, 3, 4);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(t.text(detailNavigation.tabs[k], "achtext"), "Set " + std::string(1, "ABCDEF"[k]));
        t.press(detailNavigation.tabs[target - 1]);
        EXPECT_EQ(t.position(), positions::setPage(target));
    }
    AtMainMenu t;
    openDetail(t, 1, 1);
    EXPECT_EQ(t.text("wall0", "gentexty"), "Wall");
    t.press("wall0");
    EXPECT_EQ(t.position(), positions::mysteryWallScreen.first);
    // Called while the wall is shown, so this also goes through the wall's own tab for set 1.
    openDetail(t, 1, 1);
    EXPECT_EQ(t.text("achmainmenu0", "gentexty"), "Main menu");
    t.press("achmainmenu0");
    EXPECT_EQ(t.position(), positions::mainMenuScreen.last);
    // Leaving for the main menu does not clear the chosen set and index, so code that reads them
    // elsewhere may find an old choice.
    EXPECT_EQ(t->state.chooseachpage, 1) << "the pick outlives the screen";
    EXPECT_EQ(t->state.chooseach, 1);
}
