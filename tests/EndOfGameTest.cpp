/*
 * Checks the end-of-game screen: title bar, new-best badge, two stored records, word list, advert
 * request and ways out. All tests but the last skip the rounds: they bring a game to the main
 * menu, write a finished game's values into its state and jump to the screen's first position,
 * whose work is done when the jump returns. The last test plays two whole games, so it also covers
 * how the rounds lead here. Records are checked both as numbers in the state and as raw bytes in
 * the store, because their padding depends on a buffer that other writes share.
 */
#include "RoundFixture.h"

#include "achievements/MedalLevels.h"
#include "core/Positions.h"
#include "store/RecordStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zestwick;
using test::Round;

namespace {

// Returns the raw bytes, padding included, so that a test can tell a 6-byte record from an 8-byte
// one. A missing key gives a marker text, which fails a comparison visibly instead of passing for
// an empty record.
std::string stored(test::TestGame& t, const std::string& key) {
    auto bytes = t.store.get(key);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<absent>";
}

/// A run held on the main menu, from where a test gives the finished game its values and jumps
/// to the end of the game as the last Continue does.
struct AtMainMenu {
    // The first hold is where "startappx" can be tapped, and running on from the tap ends at the
    // second hold, the main menu. The tap has to wait for that first hold.
    AtMainMenu() {
        t->start();
        t.runToHold();
        t->tap("startappx");
        t.runToHold();
    }
    Game& g() { return *t; }
    // The values go in before the jump because arriving at the screen is what reads them; set
    // afterwards, they would miss the title, the badge and the records. It may be called again on
    // the same game, as the looping tests do.
    void endGame(int total, int lettersUsed = 30) {
        g().state.totalscore = total;
        g().state.gamelettercountx = lettersUsed;
        g().sequence.jump(positions::endOfGameScreen.first);
    }
    std::string titleBar() { return g().display.text("medaltitle", "medaltitletexty"); }
    bool badgeShown() { return g().display.object("newhighscore").shown; }

    test::TestGame t;
};

struct TitleCase {
    int total;
    const char* titleBar;
};

} // namespace

TEST(EndOfGame, NamesThePlayerByTheLastThresholdTheTotalExceeds) {
    // The totals sit on both sides of a threshold: 5000 does not exceed 5000 and keeps the lower
    // name, while 5001 moves up. A total of 0 exceeds no threshold, so nothing stands before the
    // colon.
    const std::vector<TitleCase> cases{
        {0, " : 0"},
        {1, "Enjoy new words : 1"},
        {5000, "Enjoy new words : 5000"},
        {5001, "Getting better : 5001"},
        {7001, "Average vocabulary : 7001"},
        {12000, "Brain stormer : 12000"},
        {12001, "Zestwicker : 12001"},
        {36000, "Legendary zestwicker : 36000"},
        {36001, "Divine zestwicker : 36001"},
        {140000, "Divine zestwicker : 140000"},
    };
    AtMainMenu menu;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        menu.g().state.xa1 = 1'000'000; // the title bar is the same whether or not the total is a new best
        menu.endGame(c.total);
        EXPECT_EQ(menu.titleBar(), c.titleBar);
        EXPECT_FALSE(menu.badgeShown());
    }
}

namespace {

struct BestTotalCase {
    const char* name;
    int best;
    int total;
    bool newBest;
    int levelAfter;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure,
    // where it would otherwise dump the struct's bytes.
    friend void PrintTo(const BestTotalCase& c, std::ostream* os) { *os << c.name; }
};

} // namespace

class BestGameTotal : public testing::TestWithParam<BestTotalCase> {};

TEST_P(BestGameTotal, OnlyABeatenBestIsStoredAndShowsTheBadge) {
    const BestTotalCase& c = GetParam();
    AtMainMenu menu;
    State& s = menu.g().state;
    s.xa1 = c.best;
    // Brings the level into line with the best set by hand, so that a case that changes nothing
    // still starts from the right level: a best of 12000 must show level 4 after a total of 9000.
    applyLevelRule(s.xa1, s.highestscoregame, s.medallevel1);
    menu.endGame(c.total);
    EXPECT_TRUE(menu.g().sequence.held());
    EXPECT_EQ(menu.g().sequence.current(), positions::endOfGameScreen.first);
    EXPECT_EQ(menu.badgeShown(), c.newBest);
    EXPECT_EQ(s.xa1, c.newBest ? c.total : c.best);
    // Six bytes are expected, padded with spaces: 600 becomes "600   " and 140000 fills them
    // exactly. When the best stands, the store still holds the zero from the first launch, because
    // the test set the best in the state alone.
    EXPECT_EQ(stored(menu.t, "a1"), c.newBest ? (std::to_string(c.total) + "     ").substr(0, 6) : "0     ");
    EXPECT_EQ(s.medallevel1, c.levelAfter);
    EXPECT_EQ(s.medalcount, 0) << "no award is shown for either record";
}

INSTANTIATE_TEST_SUITE_P(
    Totals, BestGameTotal,
    testing::Values(BestTotalCase{"FirstGameIsAlwaysABest", 0, 600, true, 0},
                    BestTotalCase{"AnEqualThresholdReachesItsLevel", 6000, 12000, true, 4},
                    BestTotalCase{"EqualToTheBestChangesNothing", 12000, 12000, false, 4},
                    BestTotalCase{"BelowTheBestChangesNothing", 12000, 9000, false, 4},
                    BestTotalCase{"OnePointMoreIsABest", 12000, 12001, true, 4},
                    BestTotalCase{"SixDigitsFitTheSixBytes", 36000, 140000, true, 10}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct LettersCase {
    int record;
    int used;
    const char* storedA6;
    int levelAfter;
};

} // namespace

TEST(EndOfGame, StoresTheMostLettersUsedOnlyWhenBeaten) {
    const std::vector<LettersCase> cases{
        {0, 30, "30    ", 0},
        {31, 31, "0     ", 0},
        {31, 32, "32    ", 1},
        {40, 80, "80    ", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        AtMainMenu menu;
        State& s = menu.g().state;
        // The level is not adjusted to this record, so it starts at 0, and the last case must
        // climb from 0 to 10 in one go.
        s.xa6 = c.record;
        menu.endGame(5000, c.used);
        EXPECT_EQ(s.xa6, std::max(c.record, c.used));
        EXPECT_EQ(stored(menu.t, "a6"), c.storedA6);
        EXPECT_EQ(s.medallevel6, c.levelAfter);
    }
}

namespace {

struct BufferCase {
    const char* lastWrite; // the run's last 8-byte write before the game ended, "" for none
    const char* storedA1;
    const char* storedA6;
};

} // namespace

TEST(EndOfGame, InlineWritesKeepWhatTheRunsLastEightByteWriteLeft) {
    const std::vector<BufferCase> cases{
        {"", "12345 ", "30    "},
        {"1", "12345   ", "30      "},
        {"absolute", "12345 te", "30    te"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastWrite);
        AtMainMenu menu;
        State& s = menu.g().state;
        // The write goes through the game's own buffer, which is what carries its tail over to the
        // records. Its key, "b4", is neither of the two checked below.
        if (*c.lastWrite)
            RecordStore(menu.t.store, s.writeintbytes).elsSetItem("b4", c.lastWrite);
        menu.endGame(12345, 30);
        EXPECT_EQ(stored(menu.t, "a1"), c.storedA1);
        EXPECT_EQ(stored(menu.t, "a6"), c.storedA6);
        RecordStore records(menu.t.store, s.writeintbytes);
        // Whatever tail follows the digits, the record must still read back as its number.
        EXPECT_EQ(leadingInteger(records.elsGetItem("a1")), 12345);
        EXPECT_EQ(leadingInteger(records.elsGetItem("a6")), 30);
    }
}

TEST(EndOfGame, ListsTheTenWordsInRoundOrderAndRequestsOneAdvert) {
    AtMainMenu menu;
    State& s = menu.g().state;
    // Slots count from 1. The words run from "worda" to "wordj" and the scores from 100 to 1000,
    // which add up to the 5500 passed as the total. Distinct values would expose a swapped or
    // shifted row.
    for (int r = 1; r <= 10; ++r) {
        s.wordstorestring[r] = "word" + std::string(1, char('a' + r - 1));
        s.wordstorescore[r] = 100 * r;
    }
    // Compared as a difference, so requests made on the way to the main menu do not matter.
    const int advertsBefore = menu.t.adverts.calls();
    menu.endGame(5500);
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(menu.g().display.text("endtextx", "word" + std::to_string(r)), s.wordstorestring[r]);
        EXPECT_EQ(menu.g().display.text("endtextx", "wordsc" + std::to_string(r)), std::to_string(100 * r));
    }
    EXPECT_EQ(menu.t.adverts.calls(), advertsBefore + 1);
    EXPECT_EQ(s.titlename, "Getting better");
}

namespace {

struct ExitCase {
    const char* control;
    const char* field;
    const char* label;
    int target;
};

} // namespace

TEST(EndOfGame, EveryControlIsLabelledAndJumpsToItsScreen) {
    const std::vector<ExitCase> cases{
        {"pageAxx", "achtext", "Set A", positions::setPage(1)},
        {"pageBxx", "achtext", "Set B", positions::setPage(2)},
        {"pageCxx", "achtext", "Set C", positions::setPage(3)},
        {"pageDxx", "achtext", "Set D", positions::setPage(4)},
        {"pageExx", "achtext", "Set E", positions::setPage(5)},
        {"pageFxx", "achtext", "Set F", positions::setPage(6)},
        {"achmainmenuS", "gentexty", "Main menu", positions::menuEntrance.last},
        {"wallS", "gentexty", "Wall", positions::mysteryWallScreen.first},
    };
    AtMainMenu menu;
    Game& g = menu.g();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // The previous case's tap left the screen, so it has to be entered again.
        menu.endGame(5000);
        EXPECT_EQ(g.display.text(c.control, c.field), c.label);
        // Counted after the screen is entered, since entering it requests an advert of its own.
        const int advertsBefore = menu.t.adverts.calls();
        g.tap(c.control);
        EXPECT_EQ(g.sequence.current(), c.target);
        EXPECT_EQ(menu.t.adverts.calls(), advertsBefore) << "leaving the end of the game requests no advert";
    }
}

TEST(EndOfGame, AFullGameEndsHereHoldsAndMainMenuStartsAFreshOne) {
    Round round(1, "catsdogt");
    Game& g = round.g();
    const State& s = g.state;
    auto playTenRounds = [&] {
        for (int r = 1; r <= 10; ++r) {
            // The first rack comes from the Round's constructor; later rounds get the same letters
            // again so that "123" picks "cat" every time. Ten rounds at 260 points and 3 letters
            // give the 2600 and 30 expected below.
            if (r > 1)
                round.setRackAtRoundSetUp("catsdogt");
            round.submit("123");
            round.continueAfterCountUp();
        }
    };
    playTenRounds();
    // Further ticks must not move the game off the held screen.
    for (int i = 0; i < 5; ++i)
        g.tick();
    EXPECT_EQ(g.sequence.current(), positions::endOfGameScreen.first);
    EXPECT_TRUE(g.sequence.held());
    EXPECT_EQ(g.display.text("medaltitle", "medaltitletexty"), "Enjoy new words : 2600");
    EXPECT_TRUE(g.display.object("newhighscore").shown) << "the first game after the first launch is a best";
    EXPECT_EQ(g.display.text("endtextx", "word10"), "cat");
    EXPECT_EQ(g.display.text("endtextx", "wordsc1"), "260");
    // The round's last 8-byte write was the word "cat", so both inline writes store 8 bytes.
    EXPECT_EQ(stored(round.t, "a1"), "2600    ");
    EXPECT_EQ(stored(round.t, "a6"), "30      ");
    EXPECT_EQ(s.xa6, 30);

    // Losing and regaining the foreground stops and restarts the background animation but must
    // leave the position and the hold alone.
    g.deactivate();
    EXPECT_FALSE(g.display.object("backgroundrainbow").playing);
    g.activate();
    EXPECT_TRUE(g.display.object("backgroundrainbow").playing);
    EXPECT_EQ(g.sequence.current(), positions::endOfGameScreen.first);
    EXPECT_TRUE(g.sequence.held());

    g.tap("achmainmenuS");
    round.t.runToHold();
    EXPECT_EQ(g.sequence.current(), positions::mainMenuScreen.last);
    EXPECT_EQ(s.totalscore, 0);
    EXPECT_EQ(s.turns, 10);
    EXPECT_EQ(s.titlename, "");
    EXPECT_EQ(s.wordstorestring[10], "");

    g.tap("startgame");
    // The second game needs its first rack set too, so playTenRounds, which skips round 1, does
    // not fit here.
    round.setRackAtRoundSetUp("catsdogt");
    EXPECT_EQ(g.display.text("testing", "texx"), "Round 1 / 10");
    EXPECT_EQ(s.gamelettercountx, 0);
    round.submit("123");
    round.continueAfterCountUp();
    for (int r = 2; r <= 10; ++r) {
        round.setRackAtRoundSetUp("catsdogt");
        round.submit("123");
        round.continueAfterCountUp();
    }
    EXPECT_EQ(g.sequence.current(), positions::endOfGameScreen.first);
    // The badge was shown after the first game, so this also proves that it is hidden again. The
    // best reads 2600 whether or not it was rewritten, which leaves the badge to tell the two
    // apart.
    EXPECT_FALSE(g.display.object("newhighscore").shown) << "an equal total is no new best";
    EXPECT_EQ(s.xa1, 2600);
}
