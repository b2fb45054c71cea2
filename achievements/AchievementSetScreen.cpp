#include "achievements/AchievementCatalogue.h"
#include "achievements/AchievementNavigation.h"
#include "achievements/Screens.h"
#include "core/Game.h"
#include "core/Positions.h"

#include <string>
#include <utility>

namespace zestwick {

namespace {

using Handler = void (*)(Game&);

/// A medal button: remembers which achievement was picked and opens its detail screen.
template <int SetNumber, int Index> void openDetail(Game& g) {
    g.state.chooseachpage = SetNumber;
    g.state.chooseach = Index;
    g.sequence.jump(positions::achievementDetailScreen.first);
}

template <int SetNumber, std::size_t... I> constexpr std::array<Handler, 12> medalHandlersOf(std::index_sequence<I...>) {
    return {openDetail<SetNumber, static_cast<int>(I) + 1>...};
}

constexpr auto twelve = std::make_index_sequence<achievementsPerSet>{};
constexpr std::array<std::array<Handler, 12>, 6> medalHandlers{
    medalHandlersOf<1>(twelve), medalHandlersOf<2>(twelve), medalHandlersOf<3>(twelve),
    medalHandlersOf<4>(twelve), medalHandlersOf<5>(twelve), medalHandlersOf<6>(twelve),
};

/// "amedalsx1" to "fmedalsx12".
std::string medalButton(const AchievementSet& set, int index) {
    return std::string(1, static_cast<char>(set.letter - 'A' + 'a')) + "medalsx" + std::to_string(index);
}

void showSetPage(Game& g, const AchievementSet& set) {
    for (int i = 1; i <= achievementsPerSet; ++i) {
        std::string button = medalButton(set, i);
        g.attach(button, "fl_MouseClickHandler" + button, medalHandlers[set.number - 1][i - 1]);
    }
    g.state.sparkle = true;
    g.display.play("backgroundrainbow");

    const NavigationControls& controls = setPageNavigation[set.number - 1];
    labelNavigation(g, controls);
    wireNavigation(g, controls);

    int sum = 0;
    for (const auto& entry : set.entries) {
        std::string button = medalButton(set, entry.index);
        int points = pointsOf(entry, g.state);
        g.display.setText(button, "medaltext", entry.pageLabel);
        g.display.showPicture(button, medalPicture(points));
        sum += points;
    }
    g.display.setText("medaltitle", "medaltitletexty",
                      std::string(set.tabLabel) + " :  " + std::to_string(sum) + " / " +
                          std::to_string(set.maximumPoints) + " points awarded");
    g.sequence.hold();
}

} // namespace

void registerAchievementSetScreen(Game& game) {
    for (const auto& set : achievementCatalogue)
        game.sequence.setAction(positions::setPage(set.number), [&game, &set] { showSetPage(game, set); });
}

} // namespace zestwick
