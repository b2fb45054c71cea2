#include "game/WordListLoading.h"

#include "core/Game.h"
#include "game/Screens.h"
#include "wordlists/WordListData.h"

namespace zestwick {

namespace {

/// Appends built-in list data, one "word\n" per entry, in its order.
void appendEntries(WordList& list, std::string_view data) {
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        list.emplace_back(data.substr(0, end));
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
}

} // namespace

void registerWordListLoading(Game& game) {
    for (const WordListLoadingStep& step : wordListLoadingSteps) {
        game.sequence.setAction(step.position(), [&game, &step] {
            game.display.setText("dicletterxx", "dicletterx", step.loadingLetter);
            appendEntries(game.state.*step.list, builtInWordList(step.initial));
            game.display.setX("sliderx", step.barX);
        });
    }
}

} // namespace zestwick
