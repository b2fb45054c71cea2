#pragma once

#include "app/State.h"
#include "platform/Random.h"

#include <vector>

namespace zestwick {

/// A uniform random integer from low to high, both included.
inline int randRange(RandomSource& random, int low, int high) {
    return static_cast<int>(random.nextReal() * (high - low + 1)) + low;
}

/// Gives every entry, first to last, a new random sort key, then sorts ascending by it.
void shuffle(std::vector<ShuffledLetter>& letters, RandomSource& random);

} // namespace zestwick
