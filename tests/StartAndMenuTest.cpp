/*
 * Plays the game from launch through the title intro and the loading screen to the main menu, and
 * checks what taps, ticks and lifecycle calls do on the way. Playthrough starts a seeded game,
 * brings it to its first hold and logs where the sequence stands after each step; AtMenu carries
 * on from there to the held menu. Only steps made through Playthrough enter the log, so a test
 * that counts visits must tick and activate through it and not through the game itself. The pause
 * and menu button tests run one body over a table of cases.
 */
#include "RoundFixture.h"
#include "TestGame.h"

#include "core/Positions.h"
#include "core/StateFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace zestwick;
using test::row;

namespace {

/// Intro checkpoint 1 to 8.
constexpr const positions::IntroCheckpoint& checkpoint(int number) {
    // `number` counts from 1 and the array from 0, so checkpoint(3) reads element 2. There is no
    // range check.
    return positions::introCheckpoints[number - 1];
}

/// A game that records every position it was at after each tick or lifecycle call.
struct Playthrough {
    // The run to the first hold uses TestGame's own runToHold(), which logs nothing, so `visited`
    // is still empty when a test begins.
    explicit Playthrough(std::uint64_t seed = 1) : t(seed) {
        t->start();
        t.runToHold();
    }
    // The position is read after the tick, so one that is entered and left within a single step
    // does not show in the log.
    void tick() {
        t->tick();
        visited.push_back(t->sequence.current());
    }
    // Also stops at a hold, so the caller may end up somewhere other than `position`. It does not
    // tick at all if the sequence is already there or held.
    void tickTo(int position) {
        while (t->sequence.current() != position && !t->sequence.held())
            tick();
    }
    // Unlike TestGame's version this logs each tick and has no limit on their number.
    void runToHold() {
        while (!t->sequence.held())
            tick();
    }
    // An activation can move the sequence by itself, and the next tick may leave that position
    // again, so the landing place is logged here.
    void activate() {
        t->activate();
        visited.push_back(t->sequence.current());
    }
    // Counts log entries, not entrances: a position that lasts for two ticks counts twice.
    int visits(int position) const { return static_cast<int>(std::count(visited.begin(), visited.end(), position)); }

    test::TestGame t;
    std::vector<int> visited;
};

} // namespace

TEST(StartScreen, HoldsOnPressToStartWithShuffledTitleLetters) {
    // Counts how often each order of letters came up; the number of keys is the number of
    // different shuffles.
    std::map<std::string, int> orders;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Playthrough run(seed);
        Game& g = *run.t;
        ASSERT_EQ(g.sequence.current(), positions::startScreen.first);
        EXPECT_EQ(g.display.text("startappx", "gentexty"), "Press to start");
        std::string rack = row(g, "");
        std::string sorted = rack;
        std::sort(sorted.begin(), sorted.end());
        // These are the letters of ZESTWICK in sorted order, so the shuffle has neither lost nor
        // doubled one.
        EXPECT_EQ(sorted, "CEIKSTWZ");
        ++orders[rack];
        EXPECT_EQ(g.adverts.calls(), 1);
        for (const auto& list : wordListFields)
            EXPECT_TRUE((g.state.*list.list).empty());
    }
    // At least seven of the eight seeds must give different orders, which leaves room for one
    // chance repeat.
    EXPECT_GT(orders.size(), 6u) << "every launch shuffles the title letters anew";
}

TEST(StartScreen, LifecycleChangesNothingBeforeTheIntro) {
    Playthrough run;
    Game& g = *run.t;
    std::string rack = row(g, "");
    // No tick separates the two calls, so the tick after them shows whether either one released
    // the hold.
    g.deactivate();
    g.activate();
    run.tick();
    EXPECT_EQ(g.sequence.current(), positions::startScreen.first);
    EXPECT_TRUE(g.sequence.held());
    EXPECT_EQ(row(g, ""), rack);
}

TEST(TitleIntro, TwoQuickTapsStartTheIntroOnceAndItEndsSpellingTheTitle) {
    Playthrough run;
    Game& g = *run.t;
    EXPECT_TRUE(g.tap("startappx"));
    // The first tap has already been acted on, so this one finds nothing to answer it and cannot
    // start the intro again.
    EXPECT_FALSE(g.tap("startappx"));
    run.runToHold();
    EXPECT_EQ(g.sequence.current(), positions::mainMenuScreen.last);
    EXPECT_EQ(run.visits(positions::titleIntroScreen.first), 0) << "the tap's jump entered 5 before any tick";
    for (int position : positions::introReveals)
        EXPECT_EQ(run.visits(position), 1) << position;
    EXPECT_EQ(run.visits(positions::loadingScreen.first), 1);
    EXPECT_EQ(row(g, "x"), "ZESTWICK");
    EXPECT_EQ(row(g, ""), "........");
    EXPECT_FALSE(g.state.splash);
}

// A deactivation at `deactivateAt`, then an activation at `activateAt` (0: once the intro holds).
struct PauseCase {
    const char* name;
    int deactivateAt;
    int activateAt;
    int heldAt;          // where the intro held, 0 when it never held
    int resumedAt;       // where the activation put the sequence
    int revealedAtPause; // word-row letters shown at the activation
    // GoogleTest finds this by name and prints the case's name in its messages instead of the raw
    // bytes of the struct.
    friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
};

class IntroPause : public testing::TestWithParam<PauseCase> {};

// Deactivating does not stop the intro on the spot: it plays on to the next checkpoint and holds
// there, unless an activation comes first. Either way the activation decides where play resumes,
// and the intro must still end on the complete title.
TEST_P(IntroPause, HoldsAtTheNextCheckpointAndResumesAfterIt) {
    const PauseCase& c = GetParam();
    Playthrough run;
    Game& g = *run.t;
    g.tap("startappx");
    run.tickTo(c.deactivateAt);
    g.deactivate();
    if (c.activateAt == 0) {
        run.runToHold();
        EXPECT_EQ(g.sequence.current(), c.heldAt);
    } else {
        run.tickTo(c.activateAt);
        // The activation is about to arrive while the intro is still playing, before any
        // checkpoint has held it.
        EXPECT_FALSE(g.sequence.held());
    }
    std::string shown = row(g, "x");
    // An empty tile reads as a dot in the row, so the other characters are the letters revealed so
    // far.
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](char l) { return l != '.'; }), c.revealedAtPause);
    run.activate();
    EXPECT_EQ(g.sequence.current(), c.resumedAt);
    EXPECT_FALSE(g.state.splashstop);
    run.runToHold();

    EXPECT_EQ(g.sequence.current(), positions::mainMenuScreen.last);
    EXPECT_EQ(row(g, "x"), "ZESTWICK");
    EXPECT_EQ(row(g, ""), "........");
    EXPECT_EQ(run.visits(positions::loadingScreen.first), 1) << "the loading screen runs once";
    // An activation that goes back to an earlier checkpoint replays the reveals after it, so a
    // second visit is allowed but not a third.
    for (int position : positions::introReveals)
        EXPECT_LE(run.visits(position), 2) << position;
}

// Deactivated at 20, the first case plays on to checkpoint 3 and resumes past it with three
// letters shown. The second is activated at 24, before that checkpoint, and goes back to where
// checkpoint 2 resumes, with two letters. The third holds at the last checkpoint with all eight
// letters and goes on to the loading screen. The fourth has no checkpoint behind it, so the
// activation leaves it at 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntroPause,
    testing::Values(PauseCase{"BetweenCheckpoints2And3", 20, 0, checkpoint(3).position, checkpoint(3).resume, 3},
                    PauseCase{"ActivationBeforeTheNextCheckpointReplays", 20, 24, 0, checkpoint(2).resume, 2},
                    PauseCase{"AfterCheckpoint7HoldsAt62", 58, 0, positions::lastIntroCheckpoint,
                              positions::loadingScreen.first, 8},
                    PauseCase{"BeforeTheFirstCheckpointPlaysOn", 6, 7, 0, 7, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Resuming from a hold goes on after the checkpoint instead of replaying, so the count here is
// exactly one, where IntroPause allows two.
TEST(TitleIntro, EachRevealRunsOnceWhenResumedFromAHold) {
    Playthrough run;
    Game& g = *run.t;
    g.tap("startappx");
    run.tickTo(20);
    g.deactivate();
    run.runToHold();
    run.activate();
    run.runToHold();
    for (int position : positions::introReveals)
        EXPECT_EQ(run.visits(position), 1) << position;
}

TEST(LoadingScreen, LifecycleDoesNothingAndTheWordTotalIsTheSumOfTheLists) {
    Playthrough run;
    Game& g = *run.t;
    g.tap("startappx");
    run.tickTo(65);
    // Fifteen positions pass between the deactivation and the activation, so a pause like the
    // intro's would have had time to show.
    g.deactivate();
    run.tickTo(80);
    g.activate();
    EXPECT_FALSE(g.sequence.held());
    run.tickTo(positions::wordTotal);
    EXPECT_EQ(g.display.text("loadtextxx", "loadtextx"), "Word total = " + std::to_string(g.state.dictotal));
    int sum = 0;
    for (const auto& list : wordListFields)
        sum += static_cast<int>((g.state.*list.list).size());
    // The text was compared with `dictotal` and `dictotal` is now compared with the lists, which
    // ties the number on screen to the words actually loaded.
    EXPECT_EQ(g.state.dictotal, sum);
    run.runToHold();
    EXPECT_EQ(run.visits(positions::loadingScreen.first), 1);
}

TEST(LoadingScreen, TheWordTotalCountsOnlyTheListsPresent) {
    Playthrough run;
    Game& g = *run.t;
    g.tap("startappx");
    // Stops one tick short of the total, when the lists can still be replaced. With the loaded
    // words cleared, only 7 + 5 = 12 entries are left to count.
    run.tickTo(98);
    for (const auto& list : wordListFields)
        (g.state.*list.list).clear();
    g.state.worda.assign(7, "abc");
    g.state.wordb.assign(5, "bcd");
    run.tick();
    EXPECT_EQ(g.display.text("loadtextxx", "loadtextx"), "Word total = 12");
}

namespace {

/// A game held on the main menu after its first entrance.
struct AtMenu : Playthrough {
    // The base constructor has already brought the game to the start screen's hold, where this tap
    // is answered.
    AtMenu() {
        t->tap("startappx");
        runToHold();
    }
};

} // namespace

TEST(MainMenu, FirstArrivalLabelsAndWiresTheMenu) {
    AtMenu run;
    Game& g = *run.t;
    ASSERT_EQ(g.sequence.current(), positions::mainMenuScreen.last);
    const std::pair<const char*, const char*> labels[] = {{"startgame", "Start new game"},
                                                          {"achievements", "Achievements"},
                                                          {"moreappsx", "Mystery"},
                                                          {"exitgame", "Close this app"}};
    for (auto [button, label] : labels) {
        EXPECT_EQ(g.display.text(button, "gentexty"), label);
        // A second handler would survive the first one's detaching and answer a second tap.
        EXPECT_EQ(g.display.object(button).handlers.size(), 1u) << button;
    }
    EXPECT_TRUE(g.state.sparkle);
    EXPECT_TRUE(g.display.object("backgroundrainbow").playing);
    EXPECT_FALSE(g.state.splash || g.state.splashstop || g.state.maingamechoose);
}

TEST(MainMenu, TapsDuringTheFirstEntranceDoNothing) {
    Playthrough run;
    Game& g = *run.t;
    g.tap("startappx");
    // Position 140 falls within the entrance, before the menu holds.
    run.tickTo(140);
    for (const char* button : {"startgame", "achievements", "moreappsx", "exitgame"})
        g.tap(button);
    EXPECT_EQ(g.sequence.current(), 140);
    // Closing the app shows in this flag, so an unchanged position alone would not rule it out.
    EXPECT_FALSE(g.exitRequested());
}

TEST(MainMenu, LifecycleStopsAndPlaysTheBackground) {
    AtMenu run;
    Game& g = *run.t;
    g.deactivate();
    EXPECT_FALSE(g.display.object("backgroundrainbow").playing);
    g.activate();
    EXPECT_TRUE(g.display.object("backgroundrainbow").playing);
    EXPECT_EQ(g.sequence.current(), positions::mainMenuScreen.last);
    EXPECT_TRUE(g.sequence.held());
}

TEST(MainMenu, EveryArrivalResetsTheGameInProgress) {
    AtMenu run;
    Game& g = *run.t;
    State& s = g.state;
    // The racks have nine entries, with the letters at 1 to 8. Index 0 holds a marker that the
    // reset must leave alone.
    s.gameletters = {"x", "a", "b", "c", "d", "e", "f", "g", "h"};
    s.gamelettersx = s.gameletterstop = s.gameletters;
    s.gamelettercount = 8;
    s.gamelettercountx = 5;
    s.spellword = "bead";
    s.titlename = "Round 4 / 10";
    s.roundscore = 120;
    s.totalscore = 900;
    s.turns = 3;
    s.choose = 2;
    s.wordstorescore.assign(11, 7);
    s.wordstorestring.assign(11, "bead");
    s.numj = s.numq = s.numx = s.numz = 1;
    s.maingamechoose = true;
    // Spoils one tile of the word row, so that the title found there later must have been written
    // anew.
    g.display.setText("tile3x", "texx", "Q");

    // Enters the menu from the last step of its entrance, so one tick makes a new arrival without
    // replaying the intro.
    g.sequence.jump(positions::menuEntrance.last);
    run.tick();
    ASSERT_EQ(g.sequence.current(), positions::mainMenuScreen.last);
    for (const auto* rack : {&s.gameletters, &s.gamelettersx, &s.gameletterstop})
        EXPECT_EQ(*rack, (LetterRack{"x", "", "", "", "", "", "", "", ""})) << "index 0 is not touched";
    EXPECT_EQ(row(g, "x"), "ZESTWICK");
    EXPECT_EQ(s.gamelettercount, 0);
    EXPECT_EQ(s.gamelettercountx, 5) << "reset only when a new game starts";
    EXPECT_EQ(s.spellword, "");
    EXPECT_EQ(s.titlename, "");
    EXPECT_EQ(s.roundscore + s.totalscore + s.choose, 0);
    // The turns go back to their starting count, not to zero as the scores do.
    EXPECT_EQ(s.turns, 10);
    EXPECT_EQ(s.wordstorescore, std::vector<int>(11, 0));
    EXPECT_EQ(s.wordstorestring, std::vector<std::string>(11, ""));
    EXPECT_EQ(s.numj + s.numq + s.numx + s.numz, 0);
    EXPECT_FALSE(s.maingamechoose);
}

struct MenuButtonCase {
    const char* button;
    int target;
    friend void PrintTo(const MenuButtonCase& c, std::ostream* os) { *os << c.button; }
};

class MenuButtonTap : public testing::TestWithParam<MenuButtonCase> {};

TEST_P(MenuButtonTap, TwoQuickTapsLeaveTheMenuOnce) {
    AtMenu run;
    Game& g = *run.t;
    const auto& c = GetParam();
    EXPECT_TRUE(g.tap(c.button));
    int after = g.sequence.current();
    // The tap itself moves the sequence, so the target is reached before any tick.
    EXPECT_EQ(after, c.target);
    EXPECT_FALSE(g.tap(c.button)) << "the handler detached itself";
    EXPECT_EQ(g.sequence.current(), after);
    EXPECT_TRUE(g.display.object(c.button).handlers.empty());

    // Back on the menu, the button works again, with one handler.
    g.sequence.jump(positions::menuEntrance.last);
    run.tick();
    // Arriving again attaches the handler that the tap removed, and must not add a second.
    EXPECT_EQ(g.display.object(c.button).handlers.size(), 1u);
}

// The exit button is left out because it keeps its handler and so would fail the second tap's
// check.
INSTANTIATE_TEST_SUITE_P(Buttons, MenuButtonTap,
                         testing::Values(MenuButtonCase{"startgame", 160}, MenuButtonCase{"achievements", 252},
                                         MenuButtonCase{"moreappsx", 258}));

TEST(MainMenu, StartNewGameClearsTheTilesAndTheBackground) {
    AtMenu run;
    Game& g = *run.t;
    g.state.gamelettercountx = 4;
    g.tap("startgame");
    EXPECT_EQ(g.sequence.current(), positions::newGameScreen.first);
    // A new game clears this count, which arriving at the menu leaves as it was.
    EXPECT_EQ(g.state.gamelettercountx, 0);
    EXPECT_FALSE(g.state.sparkle);
    EXPECT_FALSE(g.display.object("backgroundrainbow").playing);
    // The title, which stood in this row on the menu, is gone as well.
    EXPECT_EQ(row(g, "x"), "........");
    EXPECT_EQ(row(g, ""), "........");
}

TEST(MainMenu, CloseThisAppAsksToEndAndStaysAttached) {
    AtMenu run;
    Game& g = *run.t;
    EXPECT_TRUE(g.tap("exitgame"));
    EXPECT_TRUE(g.exitRequested());
    // The handler stays, unlike those of the buttons that lead to another screen.
    EXPECT_EQ(g.display.object("exitgame").handlers.size(), 1u);
}
