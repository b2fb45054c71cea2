#pragma once

#include <array>
#include <string_view>

namespace zestwick {

// The constant letter tables. Position 2 copies them into the state object.

inline constexpr std::array<std::string_view, 5> vowelTable{"a", "e", "i", "o", "u"};
inline constexpr std::array<std::string_view, 21> consonantTable{"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n",
                                                                 "p", "q", "r", "s", "t", "v", "w", "x", "y", "z"};

/// Letter values by alphabet index 1 to 26; index 0 is never looked up.
inline constexpr std::array<int, 27> letterValueTable{
    0,  5, 40, 40,  35, 5,  50, 50, 55,  8,   250, 60, 25,  35, // a to m
    30, 7, 25, 400, 20, 20, 20, 10, 100, 100, 200, 50, 250,     // n to z
};

/// Bonus by word length; words have 3 to 8 letters.
inline constexpr std::array<int, 9> lengthBonusTable{0, 0, 0, 0, 500, 1000, 2500, 5000, 10000};

/// The title letters in title order.
inline constexpr std::array<std::string_view, 8> titleLetterTable{"Z", "E", "S", "T", "W", "I", "C", "K"};

/// The mystery wall's letters: "LONGER WORDS SCORE HIGHER", shown only shuffled.
inline constexpr std::string_view wallLetters = "LONGERWORDSSCOREHIGHER";
static_assert(wallLetters.size() == 22);

} // namespace zestwick
