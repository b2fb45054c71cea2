#pragma once

#include <array>
#include <string_view>

namespace zestwick {

/// The award texts of a set-A record: its pop-up label and the sentence a tap on it shows.
struct AwardText {
    std::string_view title;
    std::string_view sentence;
};

/// Award texts of records a1 to a12 (index 1 to 12, 0 unused). The best game total (a1) and the
/// most letters in a game (a6) never show an award and have none.
inline constexpr std::array<AwardText, 13> setAAwardTexts{{
    {},
    {},
    {"Run score 2", "Highest score for 2 words in succession."},
    {"Run score 3", "Highest score for 3 words in succession."},
    {"Run score 4", "Highest score for 4 words in succession."},
    {"Opening score", "Highest score for the 1st word of a game."},
    {},
    {"Word score 3", "Highest score for a 3 letter word."},
    {"Word score 4", "Highest score for a 4 letter word."},
    {"Word score 5", "Highest score for a 5 letter word."},
    {"Word score 6", "Highest score for a 6 letter word."},
    {"Word score 7", "Highest score for a 7 letter word."},
    {"Word score 8", "Highest score for an 8 letter word."},
}};

/// The award texts of set-A record `index` (1 to 12); the same for every level.
constexpr AwardText setAAwardText(int index) {
    return index >= 1 && index <= 12 ? setAAwardTexts[index] : AwardText{};
}

} // namespace zestwick
