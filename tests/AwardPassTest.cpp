#include "RoundFixture.h"

#include "achievements/AchievementCatalogue.h"
#include "core/Positions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace zestwick;
using test::Round;

namespace {

std::string stored(Round& round, std::string_view key) {
    auto bytes = round.t.store.get(key);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<absent>";
}

const Achievement& singleTitled(std::string_view title) {
    for (const auto& set : achievementCatalogue)
        for (const auto& entry : set.entries)
            if (entry.kind == AchievementKind::Single && entry.awardTitle == title)
                return entry;
    throw std::invalid_argument("no Single titled " + std::string(title));
}

std::string slot(int k) {
    return "medalwin" + std::to_string(k);
}

/// The titles of the shown award slots from `first` on, in slot order.
std::vector<std::string> shownFrom(Game& g, int first) {
    std::vector<std::string> titles;
    for (int k = first; k <= 6; ++k)
        if (g.display.object(slot(k)).shown)
            titles.push_back(g.display.text(slot(k), "medaltext"));
    return titles;
}

struct DrawnThisRound {
    int qup = 0, jup = 0, xup = 0, zup = 0;
};

void setDrawn(State& s, DrawnThisRound drawn) {
    s.qup = drawn.qup, s.jup = drawn.jup, s.xup = drawn.xup, s.zup = drawn.zup;
}

struct PassCase {
    const char* name;
    const char* rack;
    const char* taps;
    DrawnThisRound drawn;
    std::vector<std::string> earnedBefore; // store keys whose flag is already 1
    int setAAwards;                        // given by the score tally of this round-1 word
    std::vector<std::string> awards;       // the pass's awards in order, shown or not
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

} // namespace

class AwardPass : public testing::TestWithParam<PassCase> {};

TEST_P(AwardPass, AwardsNewSinglesInCatalogueOrderInTheSlotsAfterTheSetAAwards) {
    const PassCase& c = GetParam();
    Round round(1, c.rack);
    Game& g = round.g();
    State& s = g.state;
    setDrawn(s, c.drawn);
    for (const auto& key : c.earnedBefore)
        for (const auto& set : achievementCatalogue)
            for (const auto& entry : set.entries)
                if (entry.key == key)
                    s.*entry.value = 1;
    round.submit(c.taps);
    ASSERT_EQ(s.medalcount, c.setAAwards);
    const int writesAfterTally = round.t.store.writes();
    round.t.runToHold();
    ASSERT_EQ(g.sequence.current(), positions::scoreScreen.last);

    EXPECT_EQ(s.medalcount, c.setAAwards + static_cast<int>(c.awards.size()));
    const std::size_t shown = std::min<std::size_t>(c.awards.size(), 6 - c.setAAwards);
    EXPECT_EQ(shownFrom(g, c.setAAwards + 1), std::vector<std::string>(c.awards.begin(), c.awards.begin() + shown));
    EXPECT_EQ(round.t.store.writes() - writesAfterTally, 2 * static_cast<int>(c.awards.size()))
        << "each award stores its flag and its word, and nothing else is written";
    const std::string paddedWord = s.spellword + std::string(8 - s.spellword.size(), ' ');
    for (std::size_t k = 0; k < c.awards.size(); ++k) {
        SCOPED_TRACE(c.awards[k]);
        const Achievement& entry = singleTitled(c.awards[k]);
        EXPECT_EQ(s.*entry.value, 1);
        EXPECT_EQ(s.*entry.recordWords[0], s.spellword) << "a word set in play has no pad spaces";
        EXPECT_EQ(stored(round, entry.key), "1       ");
        EXPECT_EQ(stored(round, entry.recordWordKeys[0]), paddedWord);
        const int k1 = c.setAAwards + static_cast<int>(k) + 1;
        if (k1 > 6)
            continue;
        EXPECT_EQ(g.display.object(slot(k1)).picture, entry.points + 1);
        g.tap(slot(k1));
        EXPECT_EQ(g.display.text("medalwindescrip", "descriptext"), entry.awardSentence);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, AwardPass,
    testing::Values(
        PassCase{"QThenZThenTheirQuickPlays",
                 "quartzbc",
                 "123456",
                 {.qup = 1, .zup = 1},
                 {},
                 2,
                 {"Word Q 6", "Word Z 6", "Quick Q", "Quick Z"}},
        PassCase{"NoQuickPlayForALetterNotDrawnThisRound", "quartzbc", "123456", {}, {}, 2, {"Word Q 6", "Word Z 6"}},
        PassCase{"AnEarnedOneIsSkippedAndTakesNoSlot",
                 "quartzbc",
                 "123456",
                 {.qup = 1, .zup = 1},
                 {"b4", "f5"},
                 2,
                 {"Word Z 6", "Quick Z"}},
        PassCase{"XBeforeJAndTheSeventhAwardIsStoredButNotShown",
                 "jinxabcd",
                 "1234",
                 {.jup = 1, .xup = 1},
                 {},
                 2,
                 {"Word X 4", "Word J 4", "Quick J", "Quick X", "J with X"}},
        PassCase{"AnEightLetterWordWithThreeVowels",
                 "quizzers",
                 "12345678",
                 {.qup = 1, .zup = 1},
                 {},
                 2,
                 {"Word Q 8", "Word Z 8", "Vowels 3", "Quick Q", "Quick Z"}},
        PassCase{"AWordThatEarnsNothing", "atebcdfg", "123", {}, {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AwardPass, AQuickPlayNeedsTheLetterDrawnInTheRoundOfTheWord) {
    Round round(1, "quartzbe");
    Game& g = round.g();
    setDrawn(g.state, {.qup = 1, .zup = 1});
    round.submit("785"); // "bet": the Q and the Z stay on the rack
    round.continueAfterCountUp();
    EXPECT_EQ(g.state.xf5, 0);
    round.setRackAtRoundSetUp("quartzbe");
    round.submit("123456");
    const int setAAwards = g.state.medalcount;
    round.t.runToHold();
    EXPECT_EQ(shownFrom(g, setAAwards + 1), (std::vector<std::string>{"Word Q 6", "Word Z 6"}));
    EXPECT_EQ(g.state.xf5 + g.state.xf8, 0);
}

TEST(AwardPass, ADeactivationDuringTheCountUpStillRunsThePassOnce) {
    for (int ticks : {0, 1, 30, 48}) {
        SCOPED_TRACE(ticks);
        Round round(1, "quartzbc");
        Game& g = round.g();
        setDrawn(g.state, {.qup = 1, .zup = 1});
        round.submit("123456");
        for (int i = 0; i < ticks; ++i)
            g.tick();
        g.deactivate();
        round.t.runToHold();
        ASSERT_EQ(g.sequence.current(), positions::scoreScreen.last);
        EXPECT_EQ(shownFrom(g, 3), (std::vector<std::string>{"Word Q 6", "Word Z 6", "Quick Q", "Quick Z"}));
        EXPECT_EQ(g.state.medalcount, 6);
        EXPECT_EQ(g.state.totalscore, g.state.roundscore);
    }
}

TEST(AwardPass, AnAwardIsEarnedOnceEverAndLoadsEarnedAfterARelaunch) {
    Round round(1, "quartzbc");
    round.submit("123456");
    round.t.runToHold();
    ASSERT_EQ(round.g().state.xb4, 1);

    // A new run on the same store.
    round.t.game =
        test::makeGame(Platform{.store = round.t.store,
                                .random = round.t.random,
                                .adverts = round.t.adverts,
                                .advertSettings = {.publisherId = defaultPublisherId, .adUnitId = defaultAdUnitId}});
    Game& g = round.g();
    g.start();
    round.t.runToHold();
    g.tap("startappx");
    round.t.runToHold();
    EXPECT_EQ(g.state.xb4, 1);
    EXPECT_EQ(g.state.xb10, 1);
    EXPECT_EQ(g.state.wordzb4, "quartz  ") << "a word read back keeps its pad spaces";
    g.tap("startgame");
    round.setRackAtRoundSetUp("quartzbc");
    round.submit("123456");
    const int setAAwards = g.state.medalcount;
    const int writes = round.t.store.writes();
    round.t.runToHold();
    EXPECT_EQ(g.state.medalcount, setAAwards);
    EXPECT_EQ(round.t.store.writes(), writes);
    EXPECT_EQ(g.state.wordzb4, "quartz  ");
}
