#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace zestwick {

/// The platform's pseudo-random source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A random real in [0, 1).
    virtual double nextReal() = 0;
};

/// A reproducible source: the same seed gives the same reals on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    /// Seeded from the operating system's random source.
    static std::uint64_t seedFromOperatingSystem();

    double nextReal() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

/// A uniform random integer from low to high, both included.
inline int randRange(RandomSource& random, int low, int high) {
    return static_cast<int>(random.nextReal() * (high - low + 1)) + low;
}

/// Gives every entry, first to last, a new random sort key (its `order`), then sorts the entries
/// ascending by it.
template <typename Entry> void shuffle(std::vector<Entry>& entries, RandomSource& random) {
    for (auto& entry : entries)
        entry.order = random.nextReal();
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

} // namespace zestwick
