#include "achievements/AchievementCatalogue.h"
#include "achievements/AchievementNavigation.h"
#include "achievements/Screens.h"
#include "core/Game.h"
#include "core/Positions.h"

#include <string>

namespace zestwick {

namespace {

constexpr std::string_view detailText = "achievetextmovx";

void showMedals(Game& g, int picture) {
    g.display.showPicture("medalzoomx", picture);
    g.display.showPicture("medalzoomx2", picture);
}

/// A Single: its medal, word and earned text once earned, else only its locked text.
void achievebuild(Game& g, std::string_view title, int value, int picture, std::string_view word,
                  std::string_view earnedText, std::string_view lockedText) {
    g.display.setText("medaltitle", "medaltitletexty", title);
    g.display.setText(detailText, "achievtext1", "");
    if (value == 1) {
        showMedals(g, picture);
        g.display.setText(detailText, "achievtext1", word);
        g.display.setText(detailText, "achievtext2", earnedText);
    } else {
        g.display.setText(detailText, "achievtext2", lockedText);
    }
}

/// A chain's record words, oldest first, two spaces apart.
std::string joinedRecordWords(const Achievement& chain, const State& s) {
    std::string line;
    for (auto word : chain.recordWords) {
        if (!word)
            break;
        if (!line.empty())
            line += "  ";
        line += s.*word;
    }
    return line;
}

int recordWordCount(const Achievement& chain) {
    int count = 0;
    for (auto word : chain.recordWords)
        count += word != nullptr;
    return count;
}

void showChain(Game& g, const Achievement& chain) {
    const State& s = g.state;
    int level = s.*chain.level;
    int value = s.*chain.value;
    showMedals(g, medalPicture(level));
    g.display.setText("medaltitle", "medaltitletexty", chain.detailTitle);

    // A chain with one record word (a best word) shows it beside the value, once it holds a medal;
    // a run's several words go on a line of their own.
    int words = recordWordCount(chain);
    if (words == 1) {
        if (level >= 1)
            g.display.setText(detailText, "achievtext1", joinedRecordWords(chain, s) + "  " + std::to_string(value));
    } else {
        g.display.setText(detailText, "achievtext1", value);
        if (words > 1 && level >= 1)
            g.display.setText(detailText, "achievtext3", joinedRecordWords(chain, s));
    }
    g.display.setText(detailText, "achievtext2",
                      level >= 1 ? chainEarnedText(chain, value, level) : chainLockedText(chain));
}

void showDetail(Game& g) {
    labelNavigation(g, detailNavigation);
    wireNavigation(g, detailNavigation);
    if (const Achievement* entry = achievementAt(g.state.chooseachpage, g.state.chooseach)) {
        if (entry->kind == AchievementKind::Chain)
            showChain(g, *entry);
        else
            achievebuild(g, entry->detailTitle, g.state.*entry->value, medalPicture(entry->points),
                         g.state.*entry->recordWords[0], entry->earnedText, entry->lockedText);
    }
    g.sequence.hold();
}

} // namespace

void registerAchievementDetailScreen(Game& game) {
    game.sequence.setAction(positions::achievementDetailScreen.first, [&game] { showDetail(game); });
}

} // namespace zestwick
