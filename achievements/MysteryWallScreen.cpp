#include "achievements/AchievementCatalogue.h"
#include "achievements/AchievementNavigation.h"
#include "achievements/MysteryWall.h"
#include "achievements/Screens.h"
#include "core/Game.h"
#include "core/Positions.h"
#include "platform/Random.h"

#include <string>

namespace zestwick {

void addup(State& s) {
    s.additup.assign(achievementSets + 1, 0);
    for (const auto& set : achievementCatalogue) {
        s.additup[set.number] = pointsOfSet(set, s);
        s.additup[0] += s.additup[set.number];
    }
}

int tileGroupPicture(const TileGroup& group, int points) {
    if (points >= group.clearedFrom)
        return 1;
    int steps = group.stepBegun ? (points + group.pointsPerStep - 1) / group.pointsPerStep
                                : points / group.pointsPerStep;
    return group.pictures - steps;
}

namespace {

void showWall(Game& g) {
    State& s = g.state;
    shuffle(s.mword, g.random);
    addup(s);
    g.display.setText("medaltitle", "medaltitletexty",
                      "Mystery wall :  " + std::to_string(s.additup[0]) + " / " +
                          std::to_string(catalogueMaximumPoints) + " tiles removed");
    labelNavigation(g, wallNavigation);
    for (const auto& group : tileGroups) {
        int points = 0;
        for (int set = group.firstSet; set <= group.lastSet; ++set)
            points += s.additup[set];
        g.display.showPicture(group.name, tileGroupPicture(group, points));
    }
    for (std::size_t k = 0; k < s.mword.size(); ++k)
        g.display.setText("tilesx", "mysterytext" + std::to_string(k + 1), s.mword[k].letter);
    wireNavigation(g, wallNavigation);
    g.sequence.hold();
}

} // namespace

void registerMysteryWallScreen(Game& game) {
    game.sequence.setAction(positions::mysteryWallScreen.first, [&game] { showWall(game); });
}

} // namespace zestwick
