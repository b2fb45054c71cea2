#include "game/Randomness.h"

#include <algorithm>

namespace zestwick {

void shuffle(std::vector<ShuffledLetter>& letters, RandomSource& random) {
    for (auto& entry : letters)
        entry.order = random.nextReal();
    std::stable_sort(letters.begin(), letters.end(),
                     [](const ShuffledLetter& a, const ShuffledLetter& b) { return a.order < b.order; });
}

} // namespace zestwick
