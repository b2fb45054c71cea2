#pragma once

#include <array>
#include <string_view>

namespace zestwick {

/// One row of the player titles: a game total above `above` earns `title`.
struct PlayerTitle {
    int above;
    std::string_view title;
};

/// In ascending order of threshold; the last row that a total passes names the player.
inline constexpr std::array<PlayerTitle, 13> playerTitleTable{{
    {.above = 0, .title = "Enjoy new words"},
    {.above = 5000, .title = "Getting better"},
    {.above = 7000, .title = "Average vocabulary"},
    {.above = 8000, .title = "Strong vocabulary"},
    {.above = 9000, .title = "Word class"},
    {.above = 10000, .title = "Brain stormer"},
    {.above = 12000, .title = "Zestwicker"},
    {.above = 14000, .title = "Advanced zestwicker"},
    {.above = 18000, .title = "Superior zestwicker"},
    {.above = 22000, .title = "Elite zestwicker"},
    {.above = 26000, .title = "Epic zestwicker"},
    {.above = 30000, .title = "Legendary zestwicker"},
    {.above = 36000, .title = "Divine zestwicker"},
}};
static_assert([] {
    for (std::size_t row = 1; row < playerTitleTable.size(); ++row)
        if (playerTitleTable[row].above <= playerTitleTable[row - 1].above)
            return false;
    return true;
}());

/// The title of a game total: strictly greater than a row's threshold passes it, and a total that
/// passes none gets "".
constexpr std::string_view playerTitle(int total) {
    std::string_view title;
    for (const auto& row : playerTitleTable)
        if (total > row.above)
            title = row.title;
    return title;
}

} // namespace zestwick
