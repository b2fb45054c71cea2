#include "RoundFixture.h"

#include "achievements/AwardPopUp.h"
#include "core/Positions.h"

#include <gtest/gtest.h>

#include <string>

using namespace zestwick;
using test::Round;

namespace {

std::string slot(int k) {
    return "medalwin" + std::to_string(k);
}

/// A first game on the score screen of "ate", a word that earns nothing.
struct OnScoreScreen : Round {
    OnScoreScreen() : Round(1, "atebcdfg") { submit("123"); }

    /// The next round's word "ate", up to its score tally.
    void nextWord() {
        continueAfterCountUp();
        setRackAtRoundSetUp("atebcdfg");
        submit("123");
    }
    const std::string& sentence() { return g().display.text("medalwindescrip", "descriptext"); }
    int boxPicture() { return g().display.object("medalwindescrip").picture; }
};

} // namespace

TEST(AwardPopUp, AWordThatEarnsNothingLeavesEverySlotHidden) {
    OnScoreScreen s;
    Game& g = s.g();
    ASSERT_EQ(g.sequence.current(), positions::scoreScreen.first);
    EXPECT_EQ(g.state.medalcount, 0);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(g.display.object(slot(k)).shown);
        EXPECT_FALSE(g.tap(slot(k)));
    }
    EXPECT_EQ(s.sentence(), "");
    EXPECT_EQ(s.boxPicture(), 1);
}

TEST(AwardPopUp, SixSlotsShowTheFirstSixAwardsAndASeventhNowhere) {
    OnScoreScreen s;
    Game& g = s.g();
    for (int k = 1; k <= 7; ++k)
        medalwinshow(g, {.mnum = k, .mlevel = k, .mtext = "T" + std::to_string(k), .mtextshort = "S" + std::to_string(k)});
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(g.display.object(slot(k)).shown);
        EXPECT_EQ(g.display.text(slot(k), "medaltext"), "T" + std::to_string(k));
        EXPECT_EQ(g.display.object(slot(k)).picture, k + 1);
        EXPECT_EQ(g.display.object(slot(k)).handlers.size(), 1u);
    }
    medalwinshow(g, 0, 3, "none", "none");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(g.display.text(slot(k), "medaltext"), "T" + std::to_string(k));
}

TEST(AwardPopUp, PicturesFollowTheLevelOrPoints) {
    OnScoreScreen s;
    Game& g = s.g();
    medalwinshow(g, 1, 10, "Run score 4", "Highest score for 4 words in succession.");
    medalwinshow(g, 2, 1, "Quick Q", "A Q drawn and used in one round.");
    EXPECT_EQ(g.display.object(slot(1)).picture, 11);
    EXPECT_EQ(g.display.object(slot(2)).picture, 2);
}

TEST(AwardPopUp, TheLastSlotTappedLeavesItsSentence) {
    OnScoreScreen s;
    Game& g = s.g();
    medalwinshow(g, 1, 2, "A", "first sentence");
    medalwinshow(g, 2, 3, "B", "second sentence");
    EXPECT_TRUE(g.tap(slot(2)));
    EXPECT_EQ(s.sentence(), "second sentence");
    EXPECT_EQ(s.boxPicture(), 2);
    g.tap(slot(1));
    EXPECT_EQ(s.sentence(), "first sentence");
    g.tap(slot(1));
    EXPECT_EQ(s.sentence(), "first sentence");
    s.t.runToHold(); // taps go on working through the count-up and the Continue wait
    g.tap(slot(2));
    EXPECT_EQ(s.sentence(), "second sentence");
}

TEST(AwardPopUp, ASecondAwardInOneSlotLeavesItsOwnSentence) {
    OnScoreScreen s;
    Game& g = s.g();
    medalwinshow(g, 1, 2, "First", "first sentence");
    medalwinshow(g, 1, 3, "Second", "second sentence");
    EXPECT_EQ(g.display.text(slot(1), "medaltext"), "Second");
    g.tap(slot(1));
    EXPECT_EQ(s.sentence(), "second sentence");
}

TEST(AwardPopUp, TheNextWordStartsWithAnEmptyPopUpAndFreshHandlers) {
    OnScoreScreen s;
    Game& g = s.g();
    for (int k = 1; k <= 5; ++k)
        medalwinshow(g, k, k, "old", "old sentence");
    g.tap(slot(1));
    s.nextWord();
    EXPECT_EQ(s.sentence(), "");
    EXPECT_EQ(s.boxPicture(), 1);
    medalwinshow(g, 1, 4, "new", "new sentence");
    medalwinshow(g, 2, 4, "new", "new sentence 2");
    EXPECT_EQ(g.display.object(slot(1)).handlers.size(), 1u);
    g.tap(slot(1));
    EXPECT_EQ(s.sentence(), "new sentence");
    for (int k = 3; k <= 5; ++k)
        EXPECT_FALSE(g.tap(slot(k))) << k;
}

TEST(AwardPopUp, ATallyAwardShowsItsTitleAndSentence) {
    Round round(1, "catsdogt");
    Game& g = round.g();
    round.submit("123"); // 260 on a first launch: the best 3-letter word reaches level 2
    EXPECT_EQ(g.display.text(slot(1), "medaltext"), "Word score 3");
    EXPECT_EQ(g.display.object(slot(1)).picture, 3);
    g.tap(slot(1));
    EXPECT_EQ(g.display.text("medalwindescrip", "descriptext"), "Highest score for a 3 letter word.");
}
