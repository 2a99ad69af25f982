#pragma once

#include <cstdint>

namespace orvane {

// A game factor as the game applies it: an integer fraction, floored once.
struct DpsFraction {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;

    // ⌊value · numerator / denominator⌋, towards negative infinity.
    std::int64_t of(std::int64_t value) const;

    friend bool operator==(const DpsFraction&, const DpsFraction&) = default;
};

}  // namespace orvane
