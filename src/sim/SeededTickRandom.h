#pragma once

#include <cstdint>

namespace orvane {

// Marsaglia's 64-bit xorshift (13, 7, 17): the same draws from the same seed
// on every build, so drills and trainers replay exactly.
class SeededTickRandom {
public:
    // 2^64 divided by the golden ratio: the start for seed 0, since an
    // all-zero state would stay zero.
    static constexpr std::uint64_t zeroSeedState = 0x9E3779B97F4A7C15ULL;

    explicit SeededTickRandom(std::uint64_t seed) : seed_(seed), state_(seed == 0 ? zeroSeedState : seed) {}

    std::uint64_t seed() const { return seed_; }
    std::uint64_t state() const { return state_; }

    // 0 up to but excluding the bound. Bounds below 2 give 0 without a draw,
    // so a choice among one option does not shift later draws.
    std::int64_t nextInt(std::int64_t upperBound);
    // True when the drawn value's lowest bit is 0.
    bool nextBool();

    friend bool operator==(const SeededTickRandom&, const SeededTickRandom&) = default;

private:
    std::uint64_t step();

    std::uint64_t seed_;
    std::uint64_t state_;
};

}  // namespace orvane
