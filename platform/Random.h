#pragma once

#include <cstdint>
#include <random>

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

} // namespace zestwick
