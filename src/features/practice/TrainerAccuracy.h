#pragma once

#include <cstdint>

namespace orvane {

// The classic trainers' accuracy read-outs.
class TrainerAccuracy {
public:
    // correct ÷ total as a fraction, 0 without a total.
    static double fraction(std::int64_t correct, std::int64_t total);
    // The same as a whole percentage, halves away from zero (1 of 8 is 13);
    // 0 without a total.
    static std::int64_t percent(std::int64_t correct, std::int64_t total);
};

}  // namespace orvane
