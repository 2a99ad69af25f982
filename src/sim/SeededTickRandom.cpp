/*
 * Advances the state once per draw and returns it, so an added or dropped draw shifts those after
 * it.
 */
#include "sim/SeededTickRandom.h"

namespace orvane {

std::uint64_t SeededTickRandom::step() {
    std::uint64_t x = state_;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    state_ = x;
    return x;
}

std::int64_t SeededTickRandom::nextInt(std::int64_t upperBound) {
    if (upperBound < 2) {
        return 0;
    }
    // The unsigned remainder cannot be negative.
    return static_cast<std::int64_t>(step() % static_cast<std::uint64_t>(upperBound));
}

bool SeededTickRandom::nextBool() { return (step() & 1U) == 0; }

}  // namespace orvane
