#pragma once

#include "core/State.h"
#include "platform/Random.h"

#include <string>

namespace zestwick {

// The two draws of the letter-choice screen. Each draws again, with a fresh random number, while the
// letter would break its cap on slots 1 to 8 of `gameletters` as they stand; the slot being filled is
// empty, so some letter is always open.

/// A vowel: "a", "e", "i", "o" or "u", with "e" twice as likely as each other one.
std::string drawVowel(State& state, RandomSource& random);

/// A consonant, each of the 21 equally likely. J, Q, X and Z come once per game; drawing one
/// counts it for the game (`numj` ...) and flags it for the round (`jup` ...).
std::string drawConsonant(State& state, RandomSource& random);

} // namespace zestwick
