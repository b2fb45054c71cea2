#include "achievements/AwardPass.h"

#include "achievements/AchievementCatalogue.h"
#include "achievements/AwardPopUp.h"
#include "achievements/Screens.h"
#include "core/Game.h"
#include "core/Positions.h"
#include "store/RecordStore.h"

namespace zestwick {

namespace {

constexpr int setNumberB = 2;

void award(Game& g, const Achievement& entry) {
    State& s = g.state;
    s.*entry.value = 1;
    s.*entry.recordWords[0] = s.spellword;
    RecordStore records(g.store, s.writeintbytes);
    records.elsSetItem(entry.key, "1");
    records.elsSetItem(entry.recordWordKeys[0], s.*entry.recordWords[0]);
    ++s.medalcount;
    medalwinshow(g, s.medalcount, entry.points, entry.awardTitle, entry.awardSentence);
}

/// The set's entries in index order: for sets B to E the first letter's lengths, then the second's.
void awardSet(Game& g, int setNumber) {
    for (const Achievement& entry : achievementSetNumbered(setNumber)->entries)
        if (g.state.*entry.value == 0 && conditionHolds(entry.condition, g.state))
            award(g, entry);
}

} // namespace

void startAwardPass(Game& g) {
    letterScan(g.state);
    awardSet(g, setNumberB);
}

void registerAwardPass(Game& game) {
    for (int setNumber = setNumberB + 1; setNumber <= achievementSets; ++setNumber)
        game.sequence.setAction(positions::awardPass.first + setNumber - setNumberB,
                                [&game, setNumber] { awardSet(game, setNumber); });
}

} // namespace zestwick
