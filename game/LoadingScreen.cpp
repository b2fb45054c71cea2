#include "core/Game.h"
#include "core/Positions.h"
#include "core/StateFields.h"
#include "game/Screens.h"

#include <string>

namespace zestwick {

namespace {

void loadingLabel(Game& g, const std::string& text) {
    g.display.setText("loadtextxx", "loadtextx", text);
}

void wordTotal(Game& g) {
    State& s = g.state;
    s.dictotal = 0;
    for (const auto& list : wordListFields)
        s.dictotal += static_cast<int>((s.*list.list).size());
    loadingLabel(g, "Word total = " + std::to_string(s.dictotal));
}

} // namespace

void registerLoadingScreen(Game& game) {
    game.sequence.setAction(positions::loadingScreen.first, [&game] { loadingLabel(game, "Loading dictionary"); });
    game.sequence.setAction(positions::wordTotal, [&game] { wordTotal(game); });
}

} // namespace zestwick
