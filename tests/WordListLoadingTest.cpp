/*
 * Runs a test game through its loading screen and checks that the word lists fill one step at a
 * time. LoadingGame brings the game to the first loading position, and tickTo then advances it to
 * the position of a given letter. There the tests compare the shown letter, the bar position and
 * the list in the game state with expectedSteps and with the built-in data. Game time only moves
 * forward, so the steps must be visited in ascending order of position.
 */
#include "TestGame.h"

#include "core/Positions.h"
#include "core/StateFields.h"
#include "wordlists/WordListData.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

using namespace zestwick;

namespace {

struct ExpectedStep {
    char initial;
    const char* loadingLetter;
    double barX;
    std::size_t entries;
};

// The rows stand in loading order, since tickTo cannot go back. barX is stated on its own and not
// computed from entries: c and s both expect 183 with 6933 and 9397 entries.
constexpr auto expectedSteps = std::to_array<ExpectedStep>({
    {'a', "A", -51, 4457},  {'b', "B", 41, 5383},   {'c', "C", 183, 6933},  {'d', "D", -61, 4360},
    {'e', "E", -224, 2730}, {'f', "F", -126, 3710}, {'g', "G", -168, 3292}, {'h', "H", -200, 2973},
    {'i', "I", -325, 1722}, {'j', "J", -401, 969},  {'k', "K", -371, 1260}, {'l', "L", -197, 2999},
    {'m', "M", -77, 4200},  {'n', "N", -335, 1626}, {'o', "O", -272, 2256}, {'p', "P", 90, 5870},
    {'q', "Q", -50, 447},   {'r', "R", -31, 4667},  {'s', "S", 183, 9397},  {'t', "T", -33, 4642},
    {'u', "U", -309, 1881}, {'v', "V", -357, 1408}, {'w', "W", -260, 2376}, {'x', "X", 310, 71},
    {'y', "Y", -451, 463},  {'z', "Z", -457, 405},
});

std::vector<std::string> entriesOf(std::string_view data) {
    std::vector<std::string> entries;
    // Takes only entries closed by a newline, so "ab\ncd" would give just "ab". The strings are
    // copies, which lets the result be compared directly with a loaded list.
    for (std::size_t end; (end = data.find('\n')) != std::string_view::npos; data.remove_prefix(end + 1))
        entries.emplace_back(data.substr(0, end));
    return entries;
}

std::size_t dictionaryEntries(State& s) {
    std::size_t total = 0;
    for (char initial = 'a'; initial <= 'z'; ++initial)
        total += wordListOf(s, initial).size();
    return total;
}

/// A game past its start values, entering the loading screen at its first position.
struct LoadingGame {
    LoadingGame() {
        t->start();
        t->tick();
        t->sequence.jump(positions::loadingScreen.first);
    }
    void tickTo(int position) {
        // Stopping on a held sequence turns a stalled game into a failed assertion instead of an
        // endless loop. A position already passed runs no tick and fails as well.
        while (t->sequence.current() < position && !t->sequence.held())
            t->tick();
        ASSERT_EQ(t->sequence.current(), position);
    }
    test::TestGame t;
};

} // namespace

TEST(WordListLoading, EachStepShowsItsLetterFillsItsListAndSetsTheBar) {
    LoadingGame g;
    for (const ExpectedStep& step : expectedSteps) {
        SCOPED_TRACE("position " + std::to_string(positions::wordListLoad(step.initial)));
        // Checked before ticking, so a list filled during an earlier letter's step is caught here.
        ASSERT_TRUE(wordListOf(g.t->state, step.initial).empty()) << "filled before its step";
        g.tickTo(positions::wordListLoad(step.initial));
        EXPECT_EQ(g.t->display.text("dicletterxx", "dicletterx"), step.loadingLetter);
        EXPECT_EQ(g.t->display.x("sliderx"), step.barX);
        const WordList& list = wordListOf(g.t->state, step.initial);
        EXPECT_EQ(list.size(), step.entries);
        // Compares element by element, so the five leading copies must be loaded too, and in their
        // place.
        EXPECT_EQ(list, entriesOf(builtInWordList(step.initial))) << "entries out of list order";
    }
}

TEST(WordListLoading, AfterTheLastStepAllListsAreFullAndZStaysShown) {
    LoadingGame g;
    // Goes through the whole loading in one call, with no checks at the steps between.
    g.tickTo(positions::wordListLoad('z'));
    State& s = g.t->state;
    for (const ExpectedStep& step : expectedSteps)
        EXPECT_EQ(wordListOf(s, step.initial).size(), step.entries) << "list " << step.initial;
    // The sum of the entries column, leading copies included.
    EXPECT_EQ(dictionaryEntries(s), 80497u);
    EXPECT_EQ(g.t->display.text("dicletterxx", "dicletterx"), "Z");
    EXPECT_EQ(g.t->display.x("sliderx"), -457);
}
