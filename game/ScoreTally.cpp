#include "achievements/AwardPopUp.h"
#include "achievements/MedalLevels.h"
#include "achievements/SetAAwards.h"
#include "core/Game.h"
#include "core/Positions.h"
#include "core/StateFields.h"
#include "game/HelpPanel.h"
#include "game/Screens.h"
#include "store/RecordStore.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace zestwick {

namespace {

constexpr int turnsInFirstRound = 10;
constexpr int openingWordRecord = 5;
constexpr int longestRun = 4;
constexpr double meterEmptyX = -861;
// The meter bar travels 943 for a round score of 12500, at least 50 and at most 943.
constexpr int meterTravelMin = 50, meterTravelMax = 943, meterFullScore = 12500;
constexpr int countUpPasses = 50;

/// The record of the best run of `words` consecutive words: a2 to a4.
constexpr int runRecord(int words) { return words; }
/// The record of the best word of `letters` letters: a7 to a12.
constexpr int lengthRecord(int letters) { return letters + 4; }

std::string State::*wordFieldOf(std::string_view key) {
    for (const auto& field : recordWordFields)
        if (field.key == key)
            return field.word;
    throw std::out_of_range("no record word key " + std::string(key));
}

int letterValue(const State& s, const std::string& letter) {
    auto it = std::find(s.letters.begin(), s.letters.end(), letter);
    return it == s.letters.end() ? 0 : s.letterscores[it - s.letters.begin()];
}

int scoreOf(const State& s, int length) {
    int sum = 0;
    for (int place = 1; place <= length; ++place)
        sum += letterValue(s, s.gameletterstop[place]);
    return 4 * sum + s.letternumberbonus[length];
}

/// Recomputes the level of a record that has just risen and shows an award when it went up.
void updateLevel(Game& g, int record) {
    State& s = g.state;
    const MedalField& medal = medalFields[record - 1];
    const int medallevelstore = s.*medal.level;
    applyLevelRule(s.*medal.value, s.*medal.table, s.*medal.level);
    if (s.*medal.level > medallevelstore) {
        ++s.medalcount;
        const AwardText text = setAAwardText(record);
        medalwinshow(g, s.medalcount, s.*medal.level, text.title, text.sentence);
    }
}

/// A new best value with its words (word key → word, in storing order), stored value first.
void raiseRecord(Game& g, int record, int value, const std::vector<std::pair<std::string, std::string>>& words) {
    State& s = g.state;
    const AchievementValueField& field = achievementValueFields[record - 1];
    s.*field.value = value;
    RecordStore records(g.store, s.writeintbytes);
    records.elsSetItem(field.key, std::to_string(value));
    for (const auto& [key, word] : words) {
        s.*wordFieldOf(key) = word;
        records.elsSetItem(key, word);
    }
    updateLevel(g, record);
}

void raiseOpeningWord(Game& g) {
    State& s = g.state;
    if (s.turns != turnsInFirstRound || s.roundscore <= s.xa5)
        return;
    s.xa5 = s.roundscore;
    RecordStore(g.store, s.writeintbytes).inlineWrite("a5", s.xa5);
    updateLevel(g, openingWordRecord);
}

/// The runs of 2, 3 and 4 words that end with round `round`, shortest first.
void raiseRuns(Game& g, int round) {
    State& s = g.state;
    for (int words = 2; words <= longestRun && words <= round; ++words) {
        const int first = round - words + 1;
        int run = 0;
        for (int r = first; r <= round; ++r)
            run += s.wordstorescore[r];
        const int record = runRecord(words);
        if (run <= s.*achievementValueFields[record - 1].value)
            continue;
        std::vector<std::pair<std::string, std::string>> runWords;
        for (int r = first; r <= round; ++r)
            runWords.emplace_back("worda" + std::to_string(record) + char('a' + (r - first)), s.wordstorestring[r]);
        raiseRecord(g, record, run, runWords);
    }
}

void raiseBestWordOfItsLength(Game& g, int length) {
    State& s = g.state;
    const int record = lengthRecord(length);
    if (s.roundscore <= s.*achievementValueFields[record - 1].value)
        return;
    raiseRecord(g, record, s.roundscore, {{"worda" + std::to_string(record), s.spellword}});
}

void setUpMeter(State& s) {
    const int xshove = std::clamp(s.roundscore * meterTravelMax / meterFullScore, meterTravelMin, meterTravelMax);
    s.xinc = xshove / countUpPasses;
}

void tallyScore(Game& g) {
    State& s = g.state;
    g.display.playFrom(wordHelp.button, 2);
    g.display.detach(wordHelp.button, "fl_MouseClickHandlerHELP2");
    emptyAwardPopUp(g);
    s.sparkle = false;
    g.display.stop("backgroundrainbow");
    g.display.setX("meterit", meterEmptyX);
    g.display.setText("librarylookup", "scoring", "");
    s.roundscore = 0;
    s.spellloop = 1;

    const int length = s.gamelettercount - 1;
    s.roundscore = scoreOf(s, length);
    s.gamelettercountx += length;
    raiseOpeningWord(g);
    const int round = 11 - s.turns;
    s.wordstorescore[round] = s.roundscore;
    s.wordstorestring[round] = s.spellword;
    raiseRuns(g, round);
    --s.turns;
    setUpMeter(s);
    raiseBestWordOfItsLength(g, length);

    s.scoreanim = true;
    g.display.play("score1x");
}

} // namespace

void registerScoreTally(Game& game) {
    game.sequence.setAction(positions::scoreScreen.first, [&game] { tallyScore(game); });
}

} // namespace zestwick
