#include "game/LetterDraw.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zestwick {

namespace {

/// How many copies of a letter the rack may hold, by the letter's place in `vowels`.
constexpr std::array<int, 5> vowelCaps{2, 2, 1, 2, 1};
constexpr int drawnAsE = 5; // the sixth vowel number counts as a second chance of "e"

constexpr std::string_view twoOnTheRack = "bdlmnprst";

/// The letters that come once per game, with their game counter and round flag.
struct RareLetter {
    char letter;
    int State::*perGame;
    int State::*thisRound;
};
constexpr std::array<RareLetter, 4> rareLetters{{
    {'j', &State::numj, &State::jup},
    {'q', &State::numq, &State::qup},
    {'x', &State::numx, &State::xup},
    {'z', &State::numz, &State::zup},
}};

int copiesOnRack(const LetterRack& rack, const std::string& letter) {
    return static_cast<int>(std::count(rack.begin() + 1, rack.end(), letter));
}

const RareLetter* rareLetter(char letter) {
    auto found =
        std::find_if(rareLetters.begin(), rareLetters.end(), [&](const auto& r) { return r.letter == letter; });
    return found == rareLetters.end() ? nullptr : &*found;
}

/// Counts the drawn letter on the rack into the draw's scratch counters, which start at zero on every try.
int countAt(std::vector<int>& counters, int index, const LetterRack& rack, const std::string& letter) {
    std::fill(counters.begin(), counters.end(), 0);
    return counters[index] = copiesOnRack(rack, letter);
}

} // namespace

std::string drawVowel(State& s, RandomSource& random) {
    for (;;) {
        int letterrnd = randRange(random, 0, 5);
        int index = letterrnd == drawnAsE ? 1 : letterrnd;
        if (countAt(s.stopvowels, index, s.gameletters, s.vowels[index]) < vowelCaps[index])
            return s.vowels[index];
    }
}

std::string drawConsonant(State& s, RandomSource& random) {
    for (;;) {
        int letterrnd = randRange(random, 0, 20);
        const std::string& consonant = s.consonants[letterrnd];
        int cap = twoOnTheRack.find(consonant[0]) != std::string_view::npos ? 2 : 1;
        if (countAt(s.stopletters, letterrnd, s.gameletters, consonant) >= cap)
            continue;
        if (const RareLetter* rare = rareLetter(consonant[0])) {
            if (s.*rare->perGame > 0)
                continue;
            ++(s.*rare->perGame);
            s.*rare->thisRound = 1;
        }
        return consonant;
    }
}

} // namespace zestwick
