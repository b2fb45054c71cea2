#include "achievements/MedalLevels.h"
#include "achievements/Screens.h"
#include "core/Game.h"
#include "core/Positions.h"
#include "core/StateFields.h"
#include "store/RecordStore.h"

namespace zestwick {

namespace {

void loadAchievementValues(Game& g) {
    RecordStore records(g.store, g.state.writeintbytes);
    for (const auto& field : achievementValueFields)
        g.state.*field.value = leadingInteger(records.elsGetItem(field.key));
}

void setUpMedals(Game& g) {
    State& s = g.state;
    buildThresholdTables(s);
    for (const auto& medal : medalFields)
        applyLevelRule(s.*medal.value, s.*medal.table, s.*medal.level);
    // Words keep their pad spaces: the screens that show them expect the stored text as it is.
    RecordStore records(g.store, s.writeintbytes);
    for (const auto& field : recordWordFields)
        s.*field.word = records.elsGetItem(field.key);
}

} // namespace

void registerRecordsLoad(Game& game) {
    game.sequence.setAction(positions::achievementValueLoad, [&game] { loadAchievementValues(game); });
    game.sequence.setAction(positions::medalSetUp, [&game] { setUpMedals(game); });
}

} // namespace zestwick
