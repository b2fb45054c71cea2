/*
 * Follows a submitted word through its score, the stored records and awards, the count-up and the
 * hand-over to the next round. Submitting enters the score screen, where the round score, records
 * and awards are set at once, while the total score waits for the end of the count-up. The
 * sequence then holds until Continue is tapped, which leads to the next round or, after the tenth
 * word, to the end of the game. The letters left over in the working copy of the rack become the
 * next round's rack, so a test that needs a fixed word sets the rack again at each round set-up.
 */
#include "RoundFixture.h"

#include "core/Positions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace zestwick;
using test::rack, test::row, test::Round;

namespace {

// The marker text keeps a key that was never written apart from one that holds blanks or a zero.
std::string stored(Round& round, const std::string& key) {
    auto bytes = round.t.store.get(key);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<absent>";
}

/// The titles of the shown award slots, in slot order.
std::vector<std::string> shownAwards(Game& g) {
    std::vector<std::string> titles;
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string name = "medalwin" + std::to_string(slot);
        // Hidden slots are skipped because only the shown ones count as awards of this round.
        // Keeping slot order lets a test compare the result with a plain list.
        if (g.display.object(name).shown)
            titles.push_back(g.display.text(name, "medaltext"));
    }
    return titles;
}

struct ScoreCase {
    const char* name;
    const char* rack;
    const char* taps;
    const char* word;
    int score;
    // How far the meter bar moves at each step. The bar starts at -861 and makes 49 steps, so 1
    // ends at -861 + 49 = -812, 15 at -126 and 18 at 21.
    int xinc;
    double meterEnd; // bar x when the count-up has ended
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }
};

} // namespace

class RoundScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(RoundScore, FourTimesTheLetterSumPlusTheLengthBonusAndItsMeterStep) {
    const ScoreCase& c = GetParam();
    Round round(1, c.rack);
    Game& g = round.g();
    round.submit(c.taps);
    ASSERT_EQ(g.sequence.current(), positions::scoreScreen.first);
    EXPECT_EQ(g.state.spellword, c.word);
    EXPECT_EQ(g.state.roundscore, c.score);
    EXPECT_EQ(g.state.xinc, c.xinc);
    EXPECT_EQ(g.state.totalscore, 0) << "the total rises only after the count-up";
    // The round is already taken off here, on entry to the score screen, while the total is still
    // 0. Code that runs during the count-up therefore sees the new `turns` with the old total.
    EXPECT_EQ(g.state.turns, 9);
    EXPECT_EQ(g.state.wordstorescore[1], c.score);
    EXPECT_EQ(g.state.wordstorestring[1], c.word);
    EXPECT_EQ(g.display.x("meterit"), -861);
    round.t.runToHold();
    EXPECT_EQ(g.sequence.current(), positions::scoreScreen.last);
    EXPECT_EQ(g.display.x("meterit"), c.meterEnd);
    EXPECT_EQ(g.state.totalscore, c.score);
}

// The score is four times the letter sum plus a bonus for the length. "ate" has a letter sum of 30
// and no bonus, which gives 120; "absolute" has 132, which gives 528 and with the bonus of 10000
// makes 10528. In "tot" both t count.
INSTANTIATE_TEST_SUITE_P(
    Words, RoundScore,
    testing::Values(ScoreCase{"ThreeLettersNoBonus", "atebcdfg", "123", "ate", 120, 1, -812},
                    ScoreCase{"ARepeatedLetterCountsTwice", "catsdogt", "368", "tot", 188, 1, -812},
                    ScoreCase{"FourLetters", "catsdogt", "1234", "cats", 840, 1, -812},
                    ScoreCase{"EightLettersGetTenThousand", "absolute", "12345678", "absolute", 10528, 15, -126},
                    ScoreCase{"AHighScoreStepsEighteenToTheEnd", "quizzers", "12345678", "quizzers", 13852, 18, 21}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct RecordRound {
    const char* taps; // on the rack C A T S D O G T
    int score;
    std::vector<std::string> awards;
    // Lists only the keys of interest after that round; keys left out are not checked.
    std::map<std::string, std::string> store; // stored texts after the round
};

} // namespace

TEST(SetARecords, RiseOnlyWhenBeatenAreStoredAndAwardOnlyALevelRise) {
    // a2, a3 and a4 hold the best sums over two, three and four rounds in a row, and a7, a8 and a9
    // the best words of three, four and five letters. After round 4 the best run of two is 260 +
    // 1288 = 1548 and the run of four 260 + 948 + 260 + 1288 = 2756. Round 6 raises the latter to
    // 260 + 1288 + 188 + 1288 = 3024. Texts are padded with spaces to eight characters, but a5 to
    // six.
    const std::vector<RecordRound> rounds{
        {"123", 260, {"Word score 3"}, {{"a5", "260   "}, {"a7", "260     "}, {"worda7", "cat     "}}},
        {"5674", 948, {"Word score 4"},
         {{"a5", "260   "}, {"a2", "1208    "}, {"worda2a", "cat     "}, {"worda2b", "dogs    "}, {"a8", "948     "}}},
        // An equal run of 2 and an equal 3-letter word change nothing.
        {"123", 260, {},
         {{"a2", "1208    "}, {"worda2b", "dogs    "}, {"a3", "1468    "}, {"worda3c", "cat     "}, {"a7", "260     "}}},
        {"36248", 1288, {"Word score 5"},
         {{"a2", "1548    "}, {"worda2a", "cat     "}, {"worda2b", "toast   "}, {"a3", "2496    "}, {"a4", "2756    "},
          {"worda4a", "cat     "}, {"worda4d", "toast   "}, {"a9", "1288    "}}},
        {"368", 188, {}, {{"a2", "1548    "}, {"a3", "2496    "}, {"a4", "2756    "}, {"a7", "260     "}}},
        // The run of 4 of round 6 is rounds 3 to 6.
        {"36248", 1288, {"Run score 3"},
         {{"a2", "1548    "}, {"a3", "2764    "}, {"worda3a", "toast   "}, {"worda3b", "tot     "}, {"a4", "3024    "},
          {"worda4a", "cat     "}, {"worda4b", "toast   "}, {"worda4c", "tot     "}, {"worda4d", "toast   "}}},
    };
    Round round(1, "catsdogt");
    Game& g = round.g();
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r + 1));
        // The first rack comes from the constructor. Later rounds would otherwise start with gaps
        // where the letters of the last word were, and random draws would fill them.
        if (r > 0)
            round.setRackAtRoundSetUp("catsdogt");
        round.submit(rounds[r].taps);
        ASSERT_EQ(g.sequence.current(), positions::scoreScreen.first);
        EXPECT_EQ(g.state.roundscore, rounds[r].score);
        EXPECT_EQ(shownAwards(g), rounds[r].awards);
        // The count covers this round alone, so it has to start again from zero for each word.
        EXPECT_EQ(g.state.medalcount, static_cast<int>(rounds[r].awards.size()));
        for (const auto& [key, text] : rounds[r].store)
            EXPECT_EQ(stored(round, key), text) << key;
        round.continueAfterCountUp();
    }
    const State& s = g.state;
    // Letters used over all words: 3 + 4 + 3 + 5 + 3 + 5 = 23.
    EXPECT_EQ(s.gamelettercountx, 23);
    EXPECT_EQ((std::vector<int>{s.xa2, s.xa3, s.xa4, s.xa5, s.xa7, s.xa8, s.xa9}),
              (std::vector<int>{1548, 2764, 3024, 260, 260, 948, 1288}));
    EXPECT_EQ((std::vector<std::string>{s.wordza4a, s.wordza4b, s.wordza4c, s.wordza4d}),
              (std::vector<std::string>{"cat", "toast", "tot", "toast"}))
        << "words set in play carry no pad spaces";
    // The runs of two and four set new records several times yet stay at level 0, so they never
    // gave an award. The run of three reaches level 1 only with 2764 in round 6, which is why its
    // award appears there and not with 2496 in round 4.
    EXPECT_EQ((std::vector<int>{s.medallevel2, s.medallevel3, s.medallevel4, s.medallevel7, s.medallevel8, s.medallevel9}),
              (std::vector<int>{0, 1, 0, 2, 4, 1}));
    EXPECT_EQ(s.totalscore, 260 + 948 + 260 + 1288 + 188 + 1288);
}

TEST(SetARecords, ARoundFourWordRaisingEveryRunFillsSlotsInOrder) {
    Round round(1, "catsdogt");
    Game& g = round.g();
    State& s = g.state;
    // Seven rounds left means that this is round 4, the first in which a run of four is possible.
    // Its three predecessors are written straight into the stored words and scores, from which the
    // runs are summed: 3260, 6260 and 9260 with the 260 of "cat".
    s.turns = 7; // round 4, after three rounds of 3000
    for (int r = 1; r <= 3; ++r) {
        s.wordstorescore[r] = 3000;
        // `char('a' + r)` turns the sum back into a character. Round 1 gets "wordb", which is the
        // text expected below as the first word of the run of four.
        s.wordstorestring[r] = std::string("word") + char('a' + r);
    }
    round.submit("123");
    EXPECT_EQ(shownAwards(g), (std::vector<std::string>{"Run score 2", "Run score 3", "Run score 4", "Word score 3"}));
    // The picture number is the level plus one.
    EXPECT_EQ(g.display.object("medalwin1").picture, 4) << "run of 2 at 3260: level 3";
    EXPECT_EQ(g.display.object("medalwin2").picture, 6) << "run of 3 at 6260: level 5, several steps, one award";
    EXPECT_EQ(g.display.object("medalwin3").picture, 6) << "run of 4 at 9260: level 5";
    EXPECT_EQ(g.state.medalcount, 4);
    EXPECT_EQ(s.xa5, 0) << "only the first round sets the opening word";
    EXPECT_EQ(stored(round, "a5"), "0     ");
    EXPECT_EQ(stored(round, "a4"), "9260    ");
    EXPECT_EQ(stored(round, "worda4a"), "wordb   ");
    EXPECT_EQ(stored(round, "worda4d"), "cat     ");
}

TEST(SetARecords, TheOpeningWordsInlineWriteKeepsTheBytesAnEightLetterWordLeft) {
    Round round(1, "absolute");
    Game& g = round.g();
    round.submit("12345678");
    EXPECT_EQ(stored(round, "a5"), "10528 ");
    EXPECT_EQ(stored(round, "worda12"), "absolute");
    EXPECT_EQ(shownAwards(g), (std::vector<std::string>{"Opening score", "Word score 8"}));
    // Only the first round of a game sets the opening word, so a second write needs a whole new
    // game: on to the next letter choice, out to the menu and in again.
    round.continueAfterCountUp();
    round.t.runToHold();
    g.tap("menuxx");
    round.t.runToHold();
    g.tap("startgame");
    round.setRackAtRoundSetUp("quizzers");
    round.submit("12345678");
    // The score fills six bytes, padded with a space, and the two after it are the end of
    // "absolute". The number in the state is not affected by them.
    EXPECT_EQ(stored(round, "a5"), "13852 te");
    EXPECT_EQ(g.state.xa5, 13852);
    EXPECT_EQ(g.state.medallevel5, 10);
}

TEST(CountUp, RunsFromTheEarlierTotalAndAddsTheRoundScoreOnce) {
    // Pass n shows about n fiftieths of the score, so 120 gives 60 at pass 25. With 116 the shown
    // value falls one short of the exact share: 25 * 116 / 50 is 58 but 57 appears, and pass 50
    // shows 115. Changing the order of the arithmetic would change these texts.
    for (auto [score, atPass25, atPass50] : {std::tuple{120, 60, 120}, {116, 57, 115}}) {
        SCOPED_TRACE(score);
        Round round(1, "atebcdfg");
        Game& g = round.g();
        g.state.totalscore = 1000;
        round.submit("123");
        g.state.roundscore = score; // the tally has set up the meter; the count-up reads this
        std::map<int, std::string> meter, total;
        while (g.sequence.current() < positions::awardPass.first) {
            g.tick();
            // Not every tick lands on the pass position, and only there do both texts belong to
            // the value of `spellloop` that is used as the key.
            if (g.sequence.current() != positions::countUpPass)
                continue;
            meter[g.state.spellloop] = g.display.text("librarylookup", "scoring");
            total[g.state.spellloop] = g.display.text("score1x", "texx");
            ASSERT_TRUE(g.state.scoreanim || g.sequence.current() >= positions::countUpEnd);
        }
        EXPECT_EQ(meter[2], std::to_string(2 * score / 50));
        EXPECT_EQ(meter[25], std::to_string(atPass25));
        EXPECT_EQ(total[25], std::to_string(1000 + atPass25));
        EXPECT_EQ(total[50], std::to_string(1000 + atPass50));
        EXPECT_EQ(g.state.spellloop, 50);
        EXPECT_EQ(g.display.x("meterit"), -812);
        // The exact score replaces the last shown pass, so 115 becomes 116 and the total text ends
        // at 1116.
        EXPECT_EQ(g.display.text("librarylookup", "scoring"), std::to_string(score));
        EXPECT_EQ(g.display.text("score1x", "texx"), std::to_string(1000 + score));
        EXPECT_EQ(g.display.text("continueit", "gentexty"), "Continue");
        EXPECT_TRUE(g.state.sparkle);
        EXPECT_FALSE(g.state.scoreanim);
        round.t.runToHold();
        EXPECT_EQ(g.sequence.current(), positions::scoreScreen.last);
        EXPECT_EQ(g.state.totalscore, 1000 + score);
    }
}

TEST(CountUp, ADeactivationEndsItAndTheTotalRisesOnce) {
    // Pauses before the first tick, early in the count-up, in the middle and near its end, since
    // each must finish with the same texts and total.
    for (int ticks : {0, 1, 10, 48}) {
        SCOPED_TRACE(ticks);
        Round round(1, "catsdogt");
        Game& g = round.g();
        round.submit("123");
        for (int i = 0; i < ticks; ++i)
            g.tick();
        const int pass = g.state.spellloop;
        // Ends the count-up at once by moving to the award pass and adding the score there,
        // without waiting for a tick. The run to the hold that follows must not add it a second
        // time.
        g.deactivate();
        EXPECT_EQ(g.sequence.current(), positions::awardPass.first);
        EXPECT_FALSE(g.state.scoreanim);
        EXPECT_EQ(g.state.totalscore, 260);
        round.t.runToHold();
        EXPECT_EQ(g.sequence.current(), positions::scoreScreen.last);
        EXPECT_EQ(g.state.spellloop, pass) << "the count-up does not run again";
        EXPECT_EQ(g.state.totalscore, 260);
        EXPECT_EQ(g.display.text("score1x", "texx"), "260");
        EXPECT_EQ(g.display.text("librarylookup", "scoring"), "260");
        EXPECT_EQ(g.display.text("continueit", "gentexty"), "Continue");
        // The sequence went on to its wait while the game was inactive, but the background may
        // start to play only on activation.
        EXPECT_FALSE(g.display.object("backgroundrainbow").playing);
        g.activate();
        EXPECT_TRUE(g.display.object("backgroundrainbow").playing);
        EXPECT_EQ(g.sequence.current(), positions::scoreScreen.last);
        EXPECT_TRUE(g.sequence.held());
    }
}

TEST(Continue, TakesTapsOnlyFromTheContinueWait) {
    Round round(1, "catsdogt");
    Game& g = round.g();
    round.submit("123");
    g.tap("continueit");
    EXPECT_EQ(g.sequence.current(), positions::scoreScreen.first);
    // Goes forward to the last award position, where Continue is still ignored. Only the hold that
    // follows accepts the tap.
    while (g.sequence.current() != positions::awardPass.last)
        g.tick();
    g.tap("continueit");
    EXPECT_EQ(g.sequence.current(), positions::awardPass.last);
    round.t.runToHold();
    g.tap("continueit");
    EXPECT_EQ(g.sequence.current(), positions::roundHandoverScreen.first);
    EXPECT_FALSE(g.state.sparkle);
    EXPECT_FALSE(g.display.object("backgroundrainbow").playing);
}

TEST(RoundHandover, KeepsTheUnusedLettersInTheirSlotsAndDrawsOnlyTheEmptiedOnes) {
    Round round(1, "badecots");
    Game& g = round.g();
    round.submit("527");
    ASSERT_EQ(g.state.spellword, "cat");
    // Set by hand so that the zeros checked below prove a reset; the word "cat" would not have set
    // any of them.
    g.state.qup = g.state.jup = g.state.xup = g.state.zup = 1;
    round.continueAfterCountUp();
    // Runs through the hand-over and the next round header up to the first empty slot. Taking
    // slots 5, 2 and 7 out of "badecots" leaves "b.de.o.s", with each remaining letter still in
    // its own place.
    round.t.runToHold();
    const State& s = g.state;
    EXPECT_EQ(s.gameletters, rack("b.de.o.s"));
    EXPECT_EQ(row(g, ""), "B.DE.O.S");
    EXPECT_EQ(row(g, "x"), "........");
    EXPECT_EQ(s.gamelettersx, rack("........"));
    EXPECT_EQ(s.gameletterstop, rack("........"));
    EXPECT_EQ((std::vector<int>{s.qup, s.jup, s.xup, s.zup}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(s.spellword, "");
    EXPECT_EQ(g.display.text("testing", "texx"), "Round 2 / 10");
    EXPECT_EQ(g.display.text("score1x", "texx"), "260");
    // Slot order decides, not the order in which the word used the letters.
    for (int slot : {2, 5, 7}) {
        ASSERT_EQ(round.waitingSlot(), slot);
        g.tap("Vowel");
        round.t.runToHold();
    }
    EXPECT_EQ(g.sequence.current(), positions::wordScreen.first);
    EXPECT_EQ(s.gameletters[1], "b");
    EXPECT_EQ(s.gameletters[8], "s");
}

TEST(RoundHandover, AWordOfEightLettersEmptiesTheWholeRack) {
    Round round(1, "absolute");
    Game& g = round.g();
    round.submit("12345678");
    round.continueAfterCountUp();
    round.t.runToHold();
    EXPECT_EQ(g.state.gameletters, rack("........"));
    // With no letter left to keep, the next round waits from slot 1 on, as a new game does.
    EXPECT_EQ(round.waitingSlot(), 1);
}

TEST(Game, TenRoundsLeadToTheEndOfTheGame) {
    Round round(1, "catsdogt");
    Game& g = round.g();
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        if (r > 1)
            round.setRackAtRoundSetUp("catsdogt");
        EXPECT_EQ(g.display.text("testing", "texx"), r == 10 ? "Last round" : "Round " + std::to_string(r) + " / 10");
        round.submit("123");
        ASSERT_EQ(g.sequence.current(), positions::scoreScreen.first);
        round.continueAfterCountUp();
        // The tenth word leaves `turns` at 0, and Continue then skips the hand-over. That is why
        // the full rack and the leftover letters are still unchanged in the checks after the loop.
        EXPECT_EQ(g.sequence.current(),
                  r == 10 ? positions::endOfGameScreen.first : positions::roundHandoverScreen.first);
    }
    const State& s = g.state;
    EXPECT_EQ(s.turns, 0);
    EXPECT_EQ(s.totalscore, 2600);
    EXPECT_EQ(s.gamelettercountx, 30);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(s.wordstorestring[r], "cat");
    EXPECT_EQ(s.gameletters, rack("catsdogt")) << "no hand-over after the tenth word";
    EXPECT_EQ(s.gamelettersx, rack("...sdogt"));
}
