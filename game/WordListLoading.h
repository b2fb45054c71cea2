#pragma once

#include "core/State.h"

#include <array>
#include <string_view>

namespace zestwick {

/// One loading step of the dictionary: the action of its position on the loading screen, which
/// shows the list's capital letter, appends the list's built-in entries in list order and moves the
/// loading bar to its own fixed x.
struct WordListLoadingStep {
    char initial;                   // 'a' to 'z': the list's built-in data
    std::string_view loadingLetter; // the text of `dicletterx`
    WordList State::*list;
    int position;
    double barX; // an absolute x of `sliderx` in layout units, set outright
};

// The bar's x follows the size of the list just loaded, not the progress: it goes back and forth.
inline constexpr auto wordListLoadingSteps = std::to_array<WordListLoadingStep>({
    {.initial = 'a', .loadingLetter = "A", .list = &State::worda, .position = 71, .barX = -51},
    {.initial = 'b', .loadingLetter = "B", .list = &State::wordb, .position = 73, .barX = 41},
    {.initial = 'c', .loadingLetter = "C", .list = &State::wordc, .position = 75, .barX = 183},
    {.initial = 'd', .loadingLetter = "D", .list = &State::wordd, .position = 76, .barX = -61},
    {.initial = 'e', .loadingLetter = "E", .list = &State::worde, .position = 77, .barX = -224},
    {.initial = 'f', .loadingLetter = "F", .list = &State::wordf, .position = 78, .barX = -126},
    {.initial = 'g', .loadingLetter = "G", .list = &State::wordg, .position = 79, .barX = -168},
    {.initial = 'h', .loadingLetter = "H", .list = &State::wordh, .position = 80, .barX = -200},
    {.initial = 'i', .loadingLetter = "I", .list = &State::wordi, .position = 81, .barX = -325},
    {.initial = 'j', .loadingLetter = "J", .list = &State::wordj, .position = 82, .barX = -401},
    {.initial = 'k', .loadingLetter = "K", .list = &State::wordk, .position = 83, .barX = -371},
    {.initial = 'l', .loadingLetter = "L", .list = &State::wordl, .position = 84, .barX = -197},
    {.initial = 'm', .loadingLetter = "M", .list = &State::wordm, .position = 85, .barX = -77},
    {.initial = 'n', .loadingLetter = "N", .list = &State::wordn, .position = 86, .barX = -335},
    {.initial = 'o', .loadingLetter = "O", .list = &State::wordo, .position = 87, .barX = -272},
    {.initial = 'p', .loadingLetter = "P", .list = &State::wordp, .position = 88, .barX = 90},
    {.initial = 'q', .loadingLetter = "Q", .list = &State::wordq, .position = 89, .barX = -50},
    {.initial = 'r', .loadingLetter = "R", .list = &State::wordr, .position = 90, .barX = -31},
    {.initial = 's', .loadingLetter = "S", .list = &State::words, .position = 91, .barX = 183},
    {.initial = 't', .loadingLetter = "T", .list = &State::wordt, .position = 92, .barX = -33},
    {.initial = 'u', .loadingLetter = "U", .list = &State::wordu, .position = 93, .barX = -309},
    {.initial = 'v', .loadingLetter = "V", .list = &State::wordv, .position = 94, .barX = -357},
    {.initial = 'w', .loadingLetter = "W", .list = &State::wordw, .position = 95, .barX = -260},
    {.initial = 'x', .loadingLetter = "X", .list = &State::wordx, .position = 96, .barX = 310},
    {.initial = 'y', .loadingLetter = "Y", .list = &State::wordy, .position = 97, .barX = -451},
    {.initial = 'z', .loadingLetter = "Z", .list = &State::wordz, .position = 98, .barX = -457},
});
static_assert(wordListLoadingSteps.size() == 26);

} // namespace zestwick
