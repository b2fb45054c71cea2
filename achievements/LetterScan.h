#pragma once

#include "core/State.h"

#include <array>
#include <string_view>

namespace zestwick {

// The letter scan of the accepted word: which of thirteen letters it holds, and how many vowel
// letters. The Singles of sets B to F are tested on its result, so only these letters can appear
// in their conditions.

struct ScannedLetter {
    char letter;
    int State::*flag; // `founda` ... `foundk`
    bool vowel;       // counted in `foundvowels`; y is no vowel
};

inline constexpr std::array<ScannedLetter, 13> scannedLetters{{
    {'a', &State::founda, true},
    {'e', &State::founde, true},
    {'i', &State::foundi, true},
    {'o', &State::foundo, true},
    {'u', &State::foundu, true},
    {'q', &State::foundq, false},
    {'j', &State::foundj, false},
    {'x', &State::foundx, false},
    {'z', &State::foundz, false},
    {'y', &State::foundy, false},
    {'w', &State::foundw, false},
    {'h', &State::foundh, false},
    {'k', &State::foundk, false},
}};

/// The flag of a scanned letter, or null for a letter the scan does not look for.
constexpr int State::*letterFlag(char letter) {
    for (const auto& scanned : scannedLetters)
        if (scanned.letter == letter)
            return scanned.flag;
    return nullptr;
}

/// Sets the thirteen letter flags and `foundvowels` afresh from word-row places 1 to
/// `gamelettercount` - 1.
void letterScan(State& state);

/// The length of the accepted word, as the word row holds it.
inline int wordLength(const State& state) {
    return state.gamelettercount - 1;
}

} // namespace zestwick
