#pragma once

#include "core/State.h"

#include <array>
#include <string_view>

namespace zestwick {

// The numbered families of the state object, each walked through one table instead of copied lines.

/// Achievement value field of one store key.
struct AchievementValueField {
    std::string_view key; // "a1" to "f12"
    int State::*value;    // `xa1` to `xf12`
};

inline constexpr std::array<AchievementValueField, 72> achievementValueFields{{
    {"a1", &State::xa1}, {"a2", &State::xa2}, {"a3", &State::xa3}, {"a4", &State::xa4}, {"a5", &State::xa5}, {"a6", &State::xa6}, {"a7", &State::xa7}, {"a8", &State::xa8}, {"a9", &State::xa9}, {"a10", &State::xa10}, {"a11", &State::xa11}, {"a12", &State::xa12},
    {"b1", &State::xb1}, {"b2", &State::xb2}, {"b3", &State::xb3}, {"b4", &State::xb4}, {"b5", &State::xb5}, {"b6", &State::xb6}, {"b7", &State::xb7}, {"b8", &State::xb8}, {"b9", &State::xb9}, {"b10", &State::xb10}, {"b11", &State::xb11}, {"b12", &State::xb12},
    {"c1", &State::xc1}, {"c2", &State::xc2}, {"c3", &State::xc3}, {"c4", &State::xc4}, {"c5", &State::xc5}, {"c6", &State::xc6}, {"c7", &State::xc7}, {"c8", &State::xc8}, {"c9", &State::xc9}, {"c10", &State::xc10}, {"c11", &State::xc11}, {"c12", &State::xc12},
    {"d1", &State::xd1}, {"d2", &State::xd2}, {"d3", &State::xd3}, {"d4", &State::xd4}, {"d5", &State::xd5}, {"d6", &State::xd6}, {"d7", &State::xd7}, {"d8", &State::xd8}, {"d9", &State::xd9}, {"d10", &State::xd10}, {"d11", &State::xd11}, {"d12", &State::xd12},
    {"e1", &State::xe1}, {"e2", &State::xe2}, {"e3", &State::xe3}, {"e4", &State::xe4}, {"e5", &State::xe5}, {"e6", &State::xe6}, {"e7", &State::xe7}, {"e8", &State::xe8}, {"e9", &State::xe9}, {"e10", &State::xe10}, {"e11", &State::xe11}, {"e12", &State::xe12},
    {"f1", &State::xf1}, {"f2", &State::xf2}, {"f3", &State::xf3}, {"f4", &State::xf4}, {"f5", &State::xf5}, {"f6", &State::xf6}, {"f7", &State::xf7}, {"f8", &State::xf8}, {"f9", &State::xf9}, {"f10", &State::xf10}, {"f11", &State::xf11}, {"f12", &State::xf12},
}};

/// Record word field of one word key; the field is named "wordz" and the key's suffix.
struct RecordWordField {
    std::string_view key; // "worda2a" to "wordf12"
    std::string State::*word;
};

inline constexpr std::array<RecordWordField, 75> recordWordFields{{
    {"worda2a", &State::wordza2a}, {"worda2b", &State::wordza2b}, {"worda3a", &State::wordza3a}, {"worda3b", &State::wordza3b}, {"worda3c", &State::wordza3c}, {"worda4a", &State::wordza4a}, {"worda4b", &State::wordza4b}, {"worda4c", &State::wordza4c}, {"worda4d", &State::wordza4d},
    {"worda7", &State::wordza7}, {"worda8", &State::wordza8}, {"worda9", &State::wordza9}, {"worda10", &State::wordza10}, {"worda11", &State::wordza11}, {"worda12", &State::wordza12},
    {"wordb1", &State::wordzb1}, {"wordb2", &State::wordzb2}, {"wordb3", &State::wordzb3}, {"wordb4", &State::wordzb4}, {"wordb5", &State::wordzb5}, {"wordb6", &State::wordzb6}, {"wordb7", &State::wordzb7}, {"wordb8", &State::wordzb8}, {"wordb9", &State::wordzb9}, {"wordb10", &State::wordzb10}, {"wordb11", &State::wordzb11}, {"wordb12", &State::wordzb12},
    {"wordc1", &State::wordzc1}, {"wordc2", &State::wordzc2}, {"wordc3", &State::wordzc3}, {"wordc4", &State::wordzc4}, {"wordc5", &State::wordzc5}, {"wordc6", &State::wordzc6}, {"wordc7", &State::wordzc7}, {"wordc8", &State::wordzc8}, {"wordc9", &State::wordzc9}, {"wordc10", &State::wordzc10}, {"wordc11", &State::wordzc11}, {"wordc12", &State::wordzc12},
    {"wordd1", &State::wordzd1}, {"wordd2", &State::wordzd2}, {"wordd3", &State::wordzd3}, {"wordd4", &State::wordzd4}, {"wordd5", &State::wordzd5}, {"wordd6", &State::wordzd6}, {"wordd7", &State::wordzd7}, {"wordd8", &State::wordzd8}, {"wordd9", &State::wordzd9}, {"wordd10", &State::wordzd10}, {"wordd11", &State::wordzd11}, {"wordd12", &State::wordzd12},
    {"worde1", &State::wordze1}, {"worde2", &State::wordze2}, {"worde3", &State::wordze3}, {"worde4", &State::wordze4}, {"worde5", &State::wordze5}, {"worde6", &State::wordze6}, {"worde7", &State::wordze7}, {"worde8", &State::wordze8}, {"worde9", &State::wordze9}, {"worde10", &State::wordze10}, {"worde11", &State::wordze11}, {"worde12", &State::wordze12},
    {"wordf1", &State::wordzf1}, {"wordf2", &State::wordzf2}, {"wordf3", &State::wordzf3}, {"wordf4", &State::wordzf4}, {"wordf5", &State::wordzf5}, {"wordf6", &State::wordzf6}, {"wordf7", &State::wordzf7}, {"wordf8", &State::wordzf8}, {"wordf9", &State::wordzf9}, {"wordf10", &State::wordzf10}, {"wordf11", &State::wordzf11}, {"wordf12", &State::wordzf12},
}};

/// Medal k of set A: its level, the threshold table it is read from, and the record it measures.
/// The tables pair with the medals by this table, not by the digits in their names.
struct MedalField {
    std::string_view levelName;
    int State::*level;
    std::string_view tableName;
    MedalThresholdTable State::*table;
    int State::*value;
};

inline constexpr std::array<MedalField, 12> medalFields{{
    {.levelName = "medallevel1", .level = &State::medallevel1, .tableName = "highestscoregame", .table = &State::highestscoregame, .value = &State::xa1},
    {.levelName = "medallevel2", .level = &State::medallevel2, .tableName = "highestscorerun2", .table = &State::highestscorerun2, .value = &State::xa2},
    {.levelName = "medallevel3", .level = &State::medallevel3, .tableName = "highestscorerun3", .table = &State::highestscorerun3, .value = &State::xa3},
    {.levelName = "medallevel4", .level = &State::medallevel4, .tableName = "highestscorerun4", .table = &State::highestscorerun4, .value = &State::xa4},
    {.levelName = "medallevel5", .level = &State::medallevel5, .tableName = "openingscore", .table = &State::openingscore, .value = &State::xa5},
    {.levelName = "medallevel6", .level = &State::medallevel6, .tableName = "gameletterzcount", .table = &State::gameletterzcount, .value = &State::xa6},
    {.levelName = "medallevel7", .level = &State::medallevel7, .tableName = "highestscore3", .table = &State::highestscore3, .value = &State::xa7},
    {.levelName = "medallevel8", .level = &State::medallevel8, .tableName = "highestscore4", .table = &State::highestscore4, .value = &State::xa8},
    {.levelName = "medallevel9", .level = &State::medallevel9, .tableName = "highestscore5", .table = &State::highestscore5, .value = &State::xa9},
    {.levelName = "medallevel10", .level = &State::medallevel10, .tableName = "highestscore6", .table = &State::highestscore6, .value = &State::xa10},
    {.levelName = "medallevel11", .level = &State::medallevel11, .tableName = "highestscore7", .table = &State::highestscore7, .value = &State::xa11},
    {.levelName = "medallevel12", .level = &State::medallevel12, .tableName = "highestscore8", .table = &State::highestscore8, .value = &State::xa12},
}};

/// The word list of one initial letter.
struct WordListField {
    char initial;
    WordList State::*list;
};

inline constexpr std::array<WordListField, 26> wordListFields{{
    {'a', &State::worda}, {'b', &State::wordb}, {'c', &State::wordc}, {'d', &State::wordd}, {'e', &State::worde}, {'f', &State::wordf}, {'g', &State::wordg}, {'h', &State::wordh}, {'i', &State::wordi}, {'j', &State::wordj}, {'k', &State::wordk}, {'l', &State::wordl}, {'m', &State::wordm},
    {'n', &State::wordn}, {'o', &State::wordo}, {'p', &State::wordp}, {'q', &State::wordq}, {'r', &State::wordr}, {'s', &State::words}, {'t', &State::wordt}, {'u', &State::wordu}, {'v', &State::wordv}, {'w', &State::wordw}, {'x', &State::wordx}, {'y', &State::wordy}, {'z', &State::wordz},
}};

/// The word list of a lowercase initial letter 'a' to 'z'.
inline WordList& wordListOf(State& state, char initial) { return state.*wordListFields[initial - 'a'].list; }

} // namespace zestwick
