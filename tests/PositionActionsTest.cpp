#include "TestGame.h"

#include <gtest/gtest.h>

#include <set>

using namespace zestwick;

// A screen that forgets to register a position would silently show only its layout there.
TEST(PositionActions, TheGameRegistersItsEightyTwoActions) {
    std::set<int> expected{1, 2, 3, 5, 6, 9, 16, 17, 26, 27, 35, 36, 42, 43, 49, 50, 55, 56, 61, 62, 70};
    for (int p = 71; p <= 99; ++p)
        expected.insert(p);
    for (int p : {129, 159, 160, 179, 218, 219, 220, 221, 222, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234,
                  236, 237, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258})
        expected.insert(p);
    ASSERT_EQ(expected.size(), 82u);

    test::TestGame t;
    std::set<int> registered;
    for (int p = ScreenSequence::firstPosition; p <= ScreenSequence::lastPosition; ++p)
        if (t->sequence.hasAction(p))
            registered.insert(p);
    EXPECT_EQ(registered, expected);
}
