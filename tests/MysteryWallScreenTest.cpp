#include "AtMainMenu.h"

#include "achievements/AchievementCatalogue.h"
#include "achievements/AchievementNavigation.h"
#include "achievements/MysteryWall.h"
#include "core/Positions.h"
#include "game/LetterTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace zestwick;
using test::AtMainMenu;

namespace {

const TileGroup& group(std::string_view name) {
    return *std::find_if(tileGroups.begin(), tileGroups.end(), [&](const TileGroup& g) { return g.name == name; });
}

std::string wallLettersShown(AtMainMenu& t) {
    std::string shown;
    for (int k = 1; k <= 22; ++k)
        shown += t.text("tilesx", "mysterytext" + std::to_string(k));
    return shown;
}

void earnEverything(State& s) {
    for (const auto& set : achievementCatalogue)
        for (const auto& entry : set.entries) {
            if (entry.kind == AchievementKind::Chain)
                s.*entry.level = 10;
            else
                s.*entry.value = 1;
        }
}

} // namespace

TEST(MysteryWall, TileGroupsDropPicturesByTheirPoints) {
    struct Case {
        const char* group;
        std::vector<std::pair<int, int>> pointsToPicture;
    };
    const Case cases[] = {
        {"tilesxa", {{0, 41}, {2, 41}, {3, 40}, {5, 40}, {6, 39}, {116, 3}, {117, 1}, {118, 1}, {119, 1}, {120, 1}}},
        {"tilesxbc", {{0, 31}, {3, 31}, {4, 30}, {8, 29}, {119, 2}, {120, 1}, {124, 1}}},
        {"tilesxde", {{0, 17}, {1, 16}, {6, 16}, {7, 15}, {84, 3}, {85, 2}, {90, 2}, {91, 1}, {96, 1}}},
        {"tilesxf", {{0, 15}, {4, 14}, {6, 14}, {8, 13}, {72, 3}, {74, 2}, {78, 2}, {80, 1}, {84, 1}}},
    };
    for (const auto& c : cases)
        for (auto [points, picture] : c.pointsToPicture)
            EXPECT_EQ(tileGroupPicture(group(c.group), points), picture) << c.group << " at " << points;
}

TEST(MysteryWall, NoGroupEverShowsAPictureOutsideItsRange) {
    for (const auto& g : tileGroups)
        for (int points = 0; points <= 124; ++points) {
            int picture = tileGroupPicture(g, points);
            EXPECT_TRUE(picture >= 1 && picture <= g.pictures) << g.name << " at " << points;
        }
}

TEST(MysteryWall, PointsTallyAddsEachSetAndTheTotal) {
    State s;
    s.medallevel1 = 4, s.medallevel12 = 10; // set A 14
    s.xb6 = 1, s.xb7 = 1;                   // set B 10 + 1
    s.xc1 = 2;                              // not exactly 1: nothing
    s.xd5 = 1;                              // set D 6
    s.xe12 = 1;                             // set E 8
    s.xf2 = 1, s.xf8 = 1;                   // set F 10 + 4
    addup(s);
    EXPECT_EQ(s.additup, (std::vector<int>{53, 14, 11, 0, 6, 8, 14}));
    earnEverything(s);
    addup(s);
    EXPECT_EQ(s.additup, (std::vector<int>{424, 120, 62, 62, 48, 48, 84}));
}

struct WallCase {
    const char* name;
    void (*records)(State&);
    int total;
    int pictures[4]; // tilesxa, tilesxbc, tilesxde, tilesxf
    friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
};

class WallFromRecords : public testing::TestWithParam<WallCase> {};

TEST_P(WallFromRecords, ShowsTheTotalAndUncoversTheGroups) {
    const WallCase& c = GetParam();
    AtMainMenu t;
    c.records(t->state);
    t.press("moreappsx");
    ASSERT_EQ(t.position(), positions::mysteryWallScreen.first);
    EXPECT_TRUE(t->sequence.held());
    EXPECT_EQ(t.text("medaltitle", "medaltitletexty"),
              "Mystery wall :  " + std::to_string(c.total) + " / 424 tiles removed");
    for (std::size_t k = 0; k < tileGroups.size(); ++k)
        EXPECT_EQ(t.picture(tileGroups[k].name), c.pictures[k]) << tileGroups[k].name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallFromRecords,
    testing::Values(
        WallCase{"nothing_earned", [](State&) {}, 0, {41, 31, 17, 15}},
        WallCase{"everything_earned", earnEverything, 424, {1, 1, 1, 1}},
        WallCase{"set_A_at_117_clears_its_group",
                 [](State& s) {
                     for (const auto& chain : achievementSetA.entries)
                         s.*chain.level = 10;
                     s.medallevel1 = 7;
                 },
                 117, {1, 31, 17, 15}},
        WallCase{"one_point_in_D_starts_a_step", [](State& s) { s.xd1 = 1; }, 1, {41, 31, 16, 15}},
        WallCase{"sets_B_and_C_whole",
                 [](State& s) {
                     for (const auto* set : {&achievementSetB, &achievementSetC})
                         for (const auto& entry : set->entries)
                             s.*entry.value = 1;
                 },
                 124, {41, 1, 17, 15}},
        WallCase{"a_flag_of_2_adds_nothing", [](State& s) { s.xf2 = 2, s.xb6 = 3; }, 0, {41, 31, 17, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MysteryWall, EveryVisitShufflesTheLettersAndKeepsTheTally) {
    AtMainMenu t;
    t->state.xf1 = 1;
    t.press("moreappsx");
    std::string first = wallLettersShown(t);
    std::string title = t.text("medaltitle", "medaltitletexty");
    std::string sorted = first, expected(wallLetters);
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    std::string order;
    for (const auto& letter : t->state.mword)
        order += letter.letter;
    EXPECT_EQ(order, first) << "the letter fields show `mword` in order";

    t.press("pageC7");
    EXPECT_EQ(t.position(), positions::setPage(3));
    t.press("wall3");
    EXPECT_EQ(t.text("medaltitle", "medaltitletexty"), title);
    EXPECT_NE(wallLettersShown(t), first);
}

TEST(MysteryWall, OwnWallButtonDoesNothingAndTheOthersLeave) {
    AtMainMenu t;
    t.press("moreappsx");
    EXPECT_EQ(t.text("wall7", "gentexty"), "Wall");
    EXPECT_EQ(t.handlers("wall7"), 0u);
    t->tap("wall7");
    t.runToHold();
    EXPECT_EQ(t.position(), positions::mysteryWallScreen.first);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(t.text(wallNavigation.tabs[s - 1], "achtext"), achievementCatalogue[s - 1].tabLabel);
        t.press(wallNavigation.tabs[s - 1]);
        EXPECT_EQ(t.position(), positions::setPage(s));
        t.press(setPageNavigation[s - 1].wall);
        EXPECT_EQ(t.position(), positions::mysteryWallScreen.first);
    }
    EXPECT_TRUE(t->state.sparkle);
    t.press("achmainmenu7");
    EXPECT_EQ(t.position(), positions::mainMenuScreen.last);
}
