#include "achievements/LetterScan.h"

namespace zestwick {

void letterScan(State& state) {
    for (const auto& scanned : scannedLetters)
        state.*scanned.flag = 0;
    state.foundvowels = 0;
    for (int place = 1; place <= wordLength(state); ++place) {
        for (const auto& scanned : scannedLetters) {
            if (state.gameletterstop[place] != std::string_view(&scanned.letter, 1))
                continue;
            state.*scanned.flag = 1;
            state.foundvowels += scanned.vowel ? 1 : 0;
        }
    }
}

} // namespace zestwick
