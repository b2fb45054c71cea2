#pragma once

#include "achievements/AchievementSetA.h"

#include <array>
#include <string_view>

namespace zestwick {

/// The award texts of a set-A record: its pop-up label and the sentence a tap on it shows.
struct AwardText {
    std::string_view title;
    std::string_view sentence;
};

/// Award texts of records a1 to a12 (index 1 to 12, 0 unused), as the achievement catalogue gives
/// them. The best game total (a1) and the most letters in a game (a6) never show an award and have none.
inline constexpr std::array<AwardText, 13> setAAwardTexts = [] {
    std::array<AwardText, 13> texts{};
    for (const auto& chain : achievementSetA.entries)
        texts[chain.index] = {chain.awardTitle, chain.awardSentence};
    return texts;
}();

/// The award texts of set-A record `index` (1 to 12); the same for every level.
constexpr AwardText setAAwardText(int index) {
    return index >= 1 && index <= 12 ? setAAwardTexts[index] : AwardText{};
}

} // namespace zestwick
