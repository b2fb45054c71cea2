/*
 * Checks which positions have an action in a newly built game. The test gathers the expected
 * positions from named constants into one set, asks the sequence about every position in the range
 * to fill a second, and compares them, so a missing action and an extra one both fail.
 */
#include "TestGame.h"

#include "core/Positions.h"

#include <gtest/gtest.h>

#include <set>

using namespace zestwick;

// A screen that forgets to register a position would silently show only its layout there.
TEST(PositionActions, TheGameRegistersItsEightyTwoActions) {
    using namespace positions;
    std::set<int> expected{bootScreen.first, bootScreen.last, startScreen.first, titleIntroScreen.first};
    expected.insert(introReveals.begin(), introReveals.end());
    for (const auto& checkpoint : introCheckpoints)
        expected.insert(checkpoint.position);
    expected.insert({loadingScreen.first, achievementValueLoad, medalSetUp, wordTotal});
    for (char initial = 'a'; initial <= 'z'; ++initial)
        expected.insert(wordListLoad(initial));
    expected.insert({mainMenuScreen.first, mainMenuScreen.last, newGameScreen.first, roundHeaderScreen.first,
                     letterChoiceScreen.first, letterChoice, letterChoiceScreen.last, wordScreen.first, wordScreenStop,
                     scoreScreen.first, countUpPass, countUpCheck, countUpEnd, continueWiring, scoreScreen.last,
                     roundHandoverScreen.first, clearDrawnFlags, roundHandoverScreen.last, endOfGameScreen.first,
                     achievementDetailScreen.first, mysteryWallScreen.first});
    for (int p = awardPass.first; p <= awardPass.last; ++p)
        expected.insert(p);
    for (int set = 1; set <= 6; ++set)
        expected.insert(setPage(set));
    // A set drops duplicates: if two of these names came to share a position, the size would fall
    // below 82 and the test would stop here.
    ASSERT_EQ(expected.size(), 82u);

    // The test neither starts nor ticks the game, so no position has to be reached.
    test::TestGame t;
    std::set<int> registered;
    for (int p = positions::first; p <= positions::last; ++p)
        if (t->sequence.hasAction(p))
            registered.insert(p);
    EXPECT_EQ(registered, expected);
}
