#include "achievements/MedalLevels.h"

#include "core/StateFields.h"

namespace zestwick {

void buildThresholdTables(State& state) {
    for (std::size_t k = 0; k < medalFields.size(); ++k)
        state.*medalFields[k].table = {medalThresholds[k].begin(), medalThresholds[k].end()};
}

void applyLevelRule(int value, const MedalThresholdTable& table, int& level) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (value > table[i] - 1)
            level = static_cast<int>(i);
}

} // namespace zestwick
