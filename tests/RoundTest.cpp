/*
 * Plays single rounds by tapping display objects by name and ticking the sequence, then checks the
 * game state, the display and the current position together. A round passes its header, waits at
 * the letter choice for each empty slot and then holds on the word screen, so most tests start
 * from a rack that decides where the first wait falls. The draw tests skip the screens and call
 * the draw functions on a started game's state. The word tests replace the C, D and T lists with
 * small ones, so the outcome of every submitted word is known beforehand.
 */
#include "RoundFixture.h"

#include "core/Positions.h"
#include "core/StateFields.h"
#include "game/LetterDraw.h"
#include "game/Tiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace zestwick;

using test::rack, test::row, test::Round;

TEST(RoundHeader, NamesTheRoundAndLabelsTheButtons) {
    Round round;
    Game& g = round.g();
    EXPECT_EQ(g.display.text("testing", "texx"), "Round 1 / 10");
    EXPECT_EQ(g.display.text("score1x", "texx"), "0");
    EXPECT_EQ(g.display.text("Vowel", "gentexty"), "Vowel");
    EXPECT_EQ(g.display.text("Consonant", "gentexty"), "Consonant");
    EXPECT_EQ(g.display.text("menuxx", "gentexty"), "Main menu");

    // `turns` counts the rounds still to play, so out of ten the label shows 11 - turns: 2 gives
    // round 9 and 7 gives round 4. The value 1 is a case of its own, "Last round" instead of
    // "Round 10 / 10".
    for (auto [turns, label] : {std::pair{1, "Last round"}, {2, "Round 9 / 10"}, {7, "Round 4 / 10"}}) {
        g.state.turns = turns;
        // A jump runs the action of its target again even if the sequence has already passed it,
        // which makes the header build its label from the new `turns`.
        g.sequence.jump(positions::roundHeaderScreen.first);
        EXPECT_EQ(g.display.text("testing", "texx"), label);
    }
}

TEST(LetterChoice, AFirstRoundWaitsAtEverySlotInTurnAndHandsOverAFullRack) {
    Round round;
    Game& g = round.g();
    // Slots run from 1 to 8, as in the rack arrays, where index 0 is left unused.
    for (int slot = 1; slot <= 8; ++slot) {
        ASSERT_EQ(g.sequence.current(), positions::letterChoice);
        ASSERT_EQ(round.waitingSlot(), slot);
        EXPECT_EQ(g.display.object("ChooseVertical" + std::to_string(slot)).alpha, 100);
        EXPECT_EQ(g.display.object("input" + std::to_string(slot)).picture, 2);
        // Odd slots take a vowel and even ones a consonant, four of each, so both handlers are
        // used and the rack caps leave letters to draw. No tick is run between the taps: with the
        // next slot empty, the draw itself has to move the wait on.
        EXPECT_TRUE(g.tap(slot % 2 ? "Vowel" : "Consonant"));
    }
    EXPECT_EQ(g.sequence.current(), positions::wordScreen.first);
    EXPECT_FALSE(g.state.letchoose);
    for (int slot = 1; slot <= 8; ++slot)
        EXPECT_FALSE(g.state.gameletters[slot].empty());
    // `row` gives one character per tile with '.' for a tile that shows no letter, so a row
    // without dots means that all eight drawn letters are on display and not only in the state.
    std::string shown = row(g, "");
    EXPECT_EQ(shown.find('.'), std::string::npos);
}

TEST(LetterChoice, WaitsOnlyAtTheEmptiedSlotsInSlotOrder) {
    Round round(2, "ab.de..h");
    Game& g = round.g();
    // Slots 3, 6 and 7 are the dots of "ab.de..h". After slot 3 the loop has to pass d and e
    // before it waits again, and after slot 7 it still has to pass h before the word screen.
    for (int slot : {3, 6, 7}) {
        ASSERT_EQ(round.waitingSlot(), slot);
        g.tap("Consonant");
        round.t.runToHold(); // passing a kept letter takes a tick
    }
    EXPECT_EQ(g.sequence.current(), positions::wordScreen.first);
    EXPECT_EQ(g.state.gameletters[1], "a");
    EXPECT_EQ(g.state.gameletters[8], "h");
}

TEST(LetterChoice, DrawButtonsDoNothingUnlessASlotWaits) {
    Round round(1, "abcdefgh"); // every slot kept: the loop goes straight to the word screen
    Game& g = round.g();
    ASSERT_EQ(g.sequence.current(), positions::wordScreen.first);
    // A copy of the whole rack, so that the comparison after the tap would notice a letter written
    // to any slot.
    LetterRack before = g.state.gameletters;
    g.sequence.jump(positions::letterChoiceScreen.last); // the loop passing a kept letter
    g.tap("Vowel");
    EXPECT_EQ(g.state.gameletters, before);

    // A game left while a slot waited keeps `letchoose` set into the next game's round header.
    Round left;
    left.g().tap("menuxx");
    left.t.runToHold();
    left.g().tap("startgame");
    // Stops the new game inside its round header, before the letter choice has had a chance to set
    // or clear the flag itself.
    while (left.g().sequence.current() < 190)
        left.g().tick();
    // Precondition of the case: the flag from the abandoned wait is still set here. The flag alone
    // must therefore not make the buttons live; they are dead because no handler is attached yet.
    ASSERT_TRUE(left.g().state.letchoose);
    EXPECT_TRUE(left.g().display.object("Vowel").handlers.empty()) << "no handler during the round header";
    left.g().tap("Vowel");
    // The menu button is just as dead during the header. If it were live, the position would
    // change from 190.
    left.g().tap("menuxx");
    EXPECT_EQ(left.g().sequence.current(), 190);
    EXPECT_FALSE(left.g().display.object("Vowel").playing);
    EXPECT_EQ(left.g().state.gameletters, rack("........"));
}

TEST(LetterChoice, LifecycleWhileASlotWaitsMarksTheSameSlotAgain) {
    Round round(4, "abcd....");
    Game& g = round.g();
    // With a to d kept, slot 5 is the first empty one. The checks after the pause expect the same
    // slot, the same rack and the same marking picture, so pausing and resuming may neither draw a
    // letter nor move the wait.
    ASSERT_EQ(round.waitingSlot(), 5);
    g.deactivate();
    g.tick();
    EXPECT_EQ(g.sequence.current(), positions::letterChoice);
    g.activate();
    g.tick();
    EXPECT_EQ(round.waitingSlot(), 5);
    EXPECT_EQ(g.state.gameletters, rack("abcd...."));
    EXPECT_EQ(g.display.object("input5").picture, 2);
}

TEST(LetterChoice, MainMenuLeavesOnceWithOneAdvertEvenIfDeactivatedOnTheWay) {
    Round round(5, "abc.....");
    Game& g = round.g();
    // Taken before the tap, because starting the game may already have made calls. Only the
    // difference counts, and a second advert on the way out would make it 2.
    int advertCalls = g.adverts.calls();
    g.tap("menuxx");
    EXPECT_EQ(g.sequence.current(), positions::menuEntrance.last);
    // The sequence is at the last entrance position but the menu has not yet been entered. Pausing
    // and resuming here must not run the leaving steps again.
    g.deactivate(); // in the one tick before the menu takes over
    g.activate();
    g.tick();
    EXPECT_EQ(g.sequence.current(), positions::mainMenuScreen.last);
    EXPECT_TRUE(g.sequence.held());
    EXPECT_EQ(g.adverts.calls(), advertCalls + 1);
    EXPECT_EQ(g.state.gameletters, rack("........"));

    g.tap("startgame");
    round.t.runToHold();
    EXPECT_EQ(round.waitingSlot(), 1) << "the next game starts with an empty rack";
}

TEST(LetterChoice, HelpPanelOpensClosesAndADrawClosesIt) {
    Round round;
    Game& g = round.g();
    auto shown = [&](const char* name) { return g.display.object(name).shown; };
    EXPECT_FALSE(shown("helpscreen1"));
    g.tap("helpxx");
    // The opening and closing buttons replace each other: while the panel is shown its opener is
    // hidden, and closing it swaps them back.
    EXPECT_TRUE(shown("helpscreen1") && shown("helpclearx") && !shown("helpxx"));
    g.tap("helpclearx");
    EXPECT_TRUE(!shown("helpscreen1") && !shown("helpclearx") && shown("helpxx"));
    g.tap("helpxx");
    // A draw must restore the same state as the closing button, with the panel hidden and the
    // opener visible, or the player could not open the help again.
    g.tap("Vowel");
    EXPECT_TRUE(!shown("helpscreen1") && shown("helpxx"));
    EXPECT_TRUE(g.display.object("Vowel").playing) << "the press animation";
}

// The draws alone, on a rack as it stands.
struct CapCase {
    const char* name;
    const char* rack; // slots 1 to 8, '.' empty
    bool vowel;
    const char* never; // letters the draw must not give
    const char* can;   // letters it must give at least once
    // GoogleTest finds this friend through the argument's type and prints the case name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
};

class DrawCaps : public testing::TestWithParam<CapCase> {};

TEST_P(DrawCaps, RefusedLettersNeverComeAndOpenOnesDo) {
    const CapCase& c = GetParam();
    test::TestGame t(7);
    t->start();
    t->tick(); // the start values and letter tables
    State& s = t->state;
    s.gameletters = rack(c.rack);
    std::set<char> drawn;
    // The drawn letters are not put on the rack, so each draw meets the same rack caps. A set is
    // enough because one appearance proves that a letter is open, and a letter such as j does not
    // come a second time in the same game.
    for (int i = 0; i < 2000; ++i)
        drawn.insert((c.vowel ? drawVowel(s, t.random) : drawConsonant(s, t.random))[0]);
    for (const char* l = c.never; *l; ++l)
        EXPECT_FALSE(drawn.count(*l)) << *l;
    for (const char* l = c.can; *l; ++l)
        EXPECT_TRUE(drawn.count(*l)) << *l;
}

// Together the cases fix the rack caps: two on the rack close a, e, o and t, while one is enough
// to close i, u, c and z. In "aaeeooi." each vowel but u has reached its cap, so u is the only
// vowel left to draw. The cases with a single a or t prove the other side, that a second one can
// still come.
INSTANTIATE_TEST_SUITE_P(Cases, DrawCaps,
                         testing::Values(CapCase{"OnlyUFitsBesideTwoAETwoOAndI", "aaeeooi.", true, "aeio", "u"},
                                         CapCase{"OneIBlocksASecond", "i.......", true, "i", "aeou"},
                                         CapCase{"OneUBlocksASecond", "u.......", true, "u", "aeio"},
                                         CapCase{"ASecondAButNotAThird", "a.......", true, "", "a"},
                                         CapCase{"TwoABlockAThird", "aa......", true, "a", "eiou"},
                                         CapCase{"OneCBlocksASecond", "c.......", false, "c", "bdt"},
                                         CapCase{"TwoTBlockAThird", "tt......", false, "t", "s"},
                                         CapCase{"ASecondTCanCome", "t.......", false, "", "t"},
                                         CapCase{"ZOnTheRackBlocksZ", "z.......", false, "z", "jqx"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterDraw, JQXAndZComeOncePerGameAndAreFlaggedForTheRound) {
    test::TestGame t(3);
    t->start();
    t->tick();
    State& s = t->state;
    std::string letter;
    // Ends only when a j has come, so the checks below see the state right after that draw: `numj`
    // counts it for the game and `jup` flags it for the round.
    while (letter != "j")
        letter = drawConsonant(s, t.random);
    EXPECT_EQ(s.numj, 1);
    EXPECT_EQ(s.jup, 1);
    // The rack is empty all this time, so it is the count for the game and not a rack cap that has
    // to keep j out.
    for (int i = 0; i < 3000; ++i)
        EXPECT_NE(drawConsonant(s, t.random), "j") << "a J was drawn twice in one game";
    EXPECT_EQ(s.numj, 1);
}

TEST(LetterDraw, ZComesAgainOnlyInANewGame) {
    Round round(9);
    Game& g = round.g();
    // Setting the count by hand stands for an earlier draw. No z is on the rack, so a refusal can
    // only come from `numz`.
    g.state.numz = 1; // drawn earlier in this game and since used in a word
    for (int i = 0; i < 3000; ++i)
        ASSERT_NE(drawConsonant(g.state, g.random), "z");
    // The tap leaves for the menu and one tick enters it. That is enough to clear the count; the
    // next game does not have to be started first.
    g.tap("menuxx");
    g.tick();
    EXPECT_EQ(g.state.numz, 0);
}

TEST(LetterDraw, EComesAboutTwiceAsOftenAsA) {
    test::TestGame t(2024);
    t->start();
    t->tick();
    std::map<std::string, int> counts;
    // If e has two shares of six and each other vowel one, 60000 draws give about 20000 e and
    // 10000 of each other vowel. The tolerances leave room for chance but not for a different
    // weighting.
    for (int i = 0; i < 60000; ++i) // the rack stays empty: a draw only returns its letter
        ++counts[drawVowel(t->state, t.random)];
    double ratio = double(counts["e"]) / counts["a"];
    EXPECT_NEAR(ratio, 2.0, 0.15);
    for (const char* v : {"i", "o", "u"})
        EXPECT_NEAR(double(counts[v]) / counts["a"], 1.0, 0.1) << v;
}

namespace {

/// A word list in its stored form: five leading copies of its last five words, then the words.
WordList wordList(std::vector<std::string> words) {
    // Needs at least five words, since `end() - 5` would otherwise point before the first one. The
    // seven T words become twelve entries: tao, toast, tog, tot, tots, and then the full list from
    // tact on.
    WordList list(words.end() - 5, words.end());
    list.insert(list.end(), words.begin(), words.end());
    return list;
}

/// A round on the word screen with the rack C A T S D O G T and small C and T lists; D has none.
struct OnWordScreen : Round {
    // The base starts a round with a full rack, so the letter choice finds no empty slot and the
    // sequence holds on the word screen. The lists are replaced only after that, before any word
    // is submitted.
    OnWordScreen() : Round(1, "catsdogt") {
        g().state.wordc = wordList({"cat", "cats", "coat", "coats", "cod", "cog", "cost", "cot", "cots"});
        g().state.wordt = wordList({"tact", "tag", "tao", "toast", "tog", "tot", "tots"});
        g().state.wordd.clear();
        showOnRackRow(g().display, g().state.gameletters); // as the hand-over shows kept letters
    }
    /// Digits tap rack tiles, 'S' submits, 'R' resets.
    void play(const std::string& taps) {
        for (char tap : taps) {
            // Any character other than S and R is taken as a tile number, so '3' taps "button_3".
            // The result of the tap is ignored, which lets a case tap a used tile on purpose.
            std::string target = tap == 'S' ? "Submit" : tap == 'R' ? "Reset" : "button_" + std::string(1, tap);
            g().tap(target);
        }
    }
};

struct WordCase {
    const char* name;
    const char* taps;
    const char* wordRow;
    const char* rackRow;
    // The slot that the next tapped letter will take, not the number of letters: 1 for an empty
    // word row and 4 after three letters.
    int gamelettercount;
    int position;
    const char* playing; // the animation that plays afterwards, or ""
    friend void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }
};

} // namespace

class WordBuilding : public testing::TestWithParam<WordCase> {};

TEST_P(WordBuilding, TilesSubmitAndReset) {
    const WordCase& c = GetParam();
    OnWordScreen round;
    Game& g = round.g();
    ASSERT_EQ(g.sequence.current(), positions::wordScreen.first);
    round.play(c.taps);
    EXPECT_EQ(row(g, "x"), c.wordRow);
    EXPECT_EQ(row(g, ""), c.rackRow);
    EXPECT_EQ(g.state.gamelettercount, c.gamelettercount);
    EXPECT_EQ(g.sequence.current(), c.position);
    // Both animations are checked in every case, so a word that is too short must not also start
    // the one for an unknown word, and the other way round.
    for (const char* animation : {"error3", "errornowordz"})
        EXPECT_EQ(g.display.object(animation).playing, std::string(c.playing) == animation) << animation;
    EXPECT_EQ(g.state.gameletters, rack("catsdogt")) << "the drawn rack never changes here";
}

// The digits are slots of C A T S D O G T. 1264S submits "caos", which the C list lacks, while
// 5674S spells "dogs" and fails only because the D list is empty. 1634S submits "cots", the last C
// word and so one of the five leading copies. A word of two letters stays in its row for the
// player to go on with, whereas an unknown word goes back to the rack.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordBuilding,
    testing::Values(
        WordCase{"EmptySubmitIsTooShort", "S", "........", "CATSDOGT", 1, positions::wordScreen.first, "error3"},
        WordCase{"TwoLettersStayAndTheThirdFollows", "12S3", "CAT.....", "...SDOGT", 4, positions::wordScreen.first,
                 "error3"},
        WordCase{"AThreeLetterWordIsAccepted", "123S", "CAT.....", "...SDOGT", 4, positions::scoreScreen.first, ""},
        WordCase{"EightLettersFillTheRow", "123456781", "CATSDOGT", "........", 9, positions::wordScreen.first, ""},
        WordCase{"AUsedTileDoesNothing", "11", "C.......", ".ATSDOGT", 2, positions::wordScreen.first, ""},
        WordCase{"TwoEqualLettersEachMoveTheirOwn", "368S", "TOT.....", "CA.SD.G.", 4, positions::scoreScreen.first,
                 ""},
        WordCase{"NotAWordPutsEveryLetterBack", "1264S", "........", "CATSDOGT", 1, positions::wordScreen.first,
                 "errornowordz"},
        WordCase{"AfterNotAWordTheNextTileGoesFirst", "1264S2", "A.......", "C.TSDOGT", 2, positions::wordScreen.first,
                 "errornowordz"},
        WordCase{"ResetOnAnEmptyRow", "R", "........", "CATSDOGT", 1, positions::wordScreen.first, ""},
        WordCase{"ResetPutsLettersBack", "163R", "........", "CATSDOGT", 1, positions::wordScreen.first, ""},
        WordCase{"AWordAmongTheLeadingCopiesIsFound", "1634S", "COTS....", ".A..D.GT", 5, positions::scoreScreen.first,
                 ""},
        WordCase{"AnEmptyListAcceptsNothing", "5674S", "........", "CATSDOGT", 1, positions::wordScreen.first,
                 "errornowordz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordScreen, AnAcceptedWordLeavesItsFieldsForTheScore) {
    OnWordScreen round;
    Game& g = round.g();
    round.play("163S");
    EXPECT_EQ(g.state.spellword, "cot");
    // The letters stand in the order they were tapped, starting at index 1, so slots 1, 6 and 3 of
    // the rack give c, o, t.
    EXPECT_EQ(g.state.gameletterstop, (LetterRack{"", "c", "o", "t", "", "", "", "", ""}));
    // The working copy of the rack lacks the three used letters, while `gameletters` still holds
    // all eight. The hand-over to the next round depends on this difference.
    EXPECT_EQ(g.state.gamelettersx, rack(".a.sd.gt"));
    EXPECT_FALSE(g.state.maingamechoose);

    // The same rack in a later round: the word is accepted again.
    g.sequence.jump(positions::wordScreen.first);
    // A used tile ignores taps, so these taps can spell "cot" again only if entering the word
    // screen has put its three tiles back.
    round.play("163S");
    EXPECT_EQ(g.sequence.current(), positions::scoreScreen.first);
}

TEST(WordScreen, TooShortKeepsTheSubmittedWordAndLifecycleChangesNothing) {
    OnWordScreen round;
    Game& g = round.g();
    // A marker value: a submit that is refused for its length must return before it writes the
    // word.
    g.state.spellword = "earlier";
    round.play("12");
    // The pause falls between the taps and the submit, so the two letters have to survive it and
    // the screen has to go on waiting.
    g.deactivate();
    g.activate();
    g.tick();
    round.play("S");
    EXPECT_EQ(g.state.spellword, "earlier");
    EXPECT_EQ(row(g, "x"), "CA......");
    EXPECT_TRUE(g.sequence.held());
}

TEST(WordScreen, HelpPanelClosesOnSubmitAndResetButNotOnTiles) {
    OnWordScreen round;
    Game& g = round.g();
    auto open = [&] { return g.display.object("helpscreen2").shown; };
    for (const char* closer : {"Submit", "Reset"}) {
        g.tap("helpxx2");
        ASSERT_TRUE(open());
        g.tap("button_1");
        EXPECT_TRUE(open());
        g.tap(closer);
        EXPECT_FALSE(open()) << closer;
        EXPECT_TRUE(g.display.object("helpxx2").shown);
        // On the Submit pass the single letter C is too short and stays in the word row. Putting
        // it back makes button_1 live again for the next pass.
        g.tap("Reset");
    }
}

namespace {

// Taps a point instead of a name, so the display has to decide which object lies there. A panel in
// front that takes taps would catch this one, which a tap by name cannot show.
bool tapAtCentreOf(Game& g, const char* name) {
    Rect r = g.display.absoluteRect(g.display.object(name));
    return g.tapAt(r.x + r.w / 2.0, r.y + r.h / 2.0);
}

} // namespace

// A player taps points, not names: an open help panel must not cover the controls it talks about.
TEST(HelpPanels, LeaveTheControlsOfTheirScreenTappable) {
    Round choice;
    Game& g = choice.g();
    g.tap("helpxx");
    ASSERT_TRUE(g.display.object("helpscreen1").shown);
    tapAtCentreOf(g, "Vowel");
    // Slot 1 is the one waiting in a new round, so a letter there proves that the tap reached the
    // button through the open panel.
    EXPECT_FALSE(g.state.gameletters[1].empty()) << "the draw happened";
    EXPECT_FALSE(g.display.object("helpscreen1").shown) << "and closed the panel";

    OnWordScreen word;
    Game& w = word.g();
    w.tap("helpxx2");
    tapAtCentreOf(w, "button_1");
    EXPECT_EQ(w.state.gamelettercount, 2);
    EXPECT_TRUE(w.display.object("helpscreen2").shown);
    // One letter is too short, so the error animation is the sign that Submit itself got the tap.
    tapAtCentreOf(w, "Submit");
    EXPECT_TRUE(w.display.object("error3").playing);
    EXPECT_FALSE(w.display.object("helpscreen2").shown);
    EXPECT_TRUE(tapAtCentreOf(w, "helpxx2"));
    EXPECT_TRUE(w.display.object("helpscreen2").shown);
    EXPECT_TRUE(tapAtCentreOf(w, "helpclearx2"));
    EXPECT_FALSE(w.display.object("helpscreen2").shown);
}
