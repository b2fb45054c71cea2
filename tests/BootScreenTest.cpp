#include "TestGame.h"

#include "core/Positions.h"
#include "core/StateFields.h"

#include <gtest/gtest.h>

using namespace zestwick;

TEST(BootScreen, StartValuesAndTablesAfterPosition2) {
    test::TestGame t;
    t->start();
    t->tick();
    ASSERT_EQ(t->sequence.current(), positions::bootScreen.last);
    const State& s = t->state;
    for (const auto* rack : {&s.gameletters, &s.gamelettersx, &s.gameletterstop})
        EXPECT_EQ(*rack, LetterRack{});
    EXPECT_EQ(s.wordstorescore, std::vector<int>(11, 0));
    EXPECT_EQ(s.wordstorestring, std::vector<std::string>(11, ""));
    EXPECT_EQ(s.turns, 10);
    for (bool flag : {s.splash, s.splashstop, s.sparkle, s.scoreanim, s.maingamechoose, s.letchoose})
        EXPECT_FALSE(flag);
    for (const auto& medal : medalFields)
        EXPECT_EQ(s.*medal.level, 0);
    EXPECT_EQ(s.additup, std::vector<int>(7, 0));
    EXPECT_TRUE(s.titleletters.empty());
    // The first launch leaves the first-run value in the write buffer.
    EXPECT_EQ(std::string(s.writeintbytes.bytes.begin(), s.writeintbytes.bytes.end()), "0     ");

    ASSERT_EQ(s.mword.size(), 22u);
    for (const auto& letter : s.mword) {
        EXPECT_EQ(letter.order, 0.0);
        ASSERT_EQ(letter.letter.size(), 1u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(letter.letter[0])));
    }
}

TEST(BootScreen, LetterValueLookups) {
    test::TestGame t;
    t->start();
    t->tick();
    const State& s = t->state;
    auto value = [&](const char* letter) {
        for (std::size_t k = 1; k < s.letters.size(); ++k)
            if (s.letters[k] == letter)
                return s.letterscores[k];
        return -1;
    };
    EXPECT_EQ(value("q"), 400);
    EXPECT_EQ(value("a"), 5);
    EXPECT_EQ(value("e"), 5);
    EXPECT_EQ(value("z"), 250);
    EXPECT_EQ(s.letters.size(), 27u);
    EXPECT_EQ(s.letternumberbonus[3], 0);
    EXPECT_EQ(s.letternumberbonus[8], 10000);
    EXPECT_EQ(s.vowels.size(), 5u);
    EXPECT_EQ(s.consonants.size(), 21u);
}
