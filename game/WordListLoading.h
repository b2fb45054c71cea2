#pragma once

#include "core/Positions.h"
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
    double barX; // an absolute x of `sliderx` in layout units, set outright

    constexpr int position() const { return positions::wordListLoad(initial); }
};

// The bar's x follows the size of the list just loaded, not the progress: it goes back and forth.
inline constexpr auto wordListLoadingSteps = std::to_array<WordListLoadingStep>({
    {.initial = 'a', .loadingLetter = "A", .list = &State::worda, .barX = -51},
    {.initial = 'b', .loadingLetter = "B", .list = &State::wordb, .barX = 41},
    {.initial = 'c', .loadingLetter = "C", .list = &State::wordc, .barX = 183},
    {.initial = 'd', .loadingLetter = "D", .list = &State::wordd, .barX = -61},
    {.initial = 'e', .loadingLetter = "E", .list = &State::worde, .barX = -224},
    {.initial = 'f', .loadingLetter = "F", .list = &State::wordf, .barX = -126},
    {.initial = 'g', .loadingLetter = "G", .list = &State::wordg, .barX = -168},
    {.initial = 'h', .loadingLetter = "H", .list = &State::wordh, .barX = -200},
    {.initial = 'i', .loadingLetter = "I", .list = &State::wordi, .barX = -325},
    {.initial = 'j', .loadingLetter = "J", .list = &State::wordj, .barX = -401},
    {.initial = 'k', .loadingLetter = "K", .list = &State::wordk, .barX = -371},
    {.initial = 'l', .loadingLetter = "L", .list = &State::wordl, .barX = -197},
    {.initial = 'm', .loadingLetter = "M", .list = &State::wordm, .barX = -77},
    {.initial = 'n', .loadingLetter = "N", .list = &State::wordn, .barX = -335},
    {.initial = 'o', .loadingLetter = "O", .list = &State::wordo, .barX = -272},
    {.initial = 'p', .loadingLetter = "P", .list = &State::wordp, .barX = 90},
    {.initial = 'q', .loadingLetter = "Q", .list = &State::wordq, .barX = -50},
    {.initial = 'r', .loadingLetter = "R", .list = &State::wordr, .barX = -31},
    {.initial = 's', .loadingLetter = "S", .list = &State::words, .barX = 183},
    {.initial = 't', .loadingLetter = "T", .list = &State::wordt, .barX = -33},
    {.initial = 'u', .loadingLetter = "U", .list = &State::wordu, .barX = -309},
    {.initial = 'v', .loadingLetter = "V", .list = &State::wordv, .barX = -357},
    {.initial = 'w', .loadingLetter = "W", .list = &State::wordw, .barX = -260},
    {.initial = 'x', .loadingLetter = "X", .list = &State::wordx, .barX = 310},
    {.initial = 'y', .loadingLetter = "Y", .list = &State::wordy, .barX = -451},
    {.initial = 'z', .loadingLetter = "Z", .list = &State::wordz, .barX = -457},
});
static_assert(wordListLoadingSteps.size() == 26);

} // namespace zestwick
