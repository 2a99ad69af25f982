#include "features/practice/TrainerAccuracy.h"

namespace orvane {

double TrainerAccuracy::fraction(std::int64_t correct, std::int64_t total) {
    return total > 0 ? static_cast<double>(correct) / static_cast<double>(total) : 0.0;
}

std::int64_t TrainerAccuracy::percent(std::int64_t correct, std::int64_t total) {
    if (total <= 0) {
        return 0;
    }
    // In whole numbers, so 12.5 % is exactly a half and rounds up; counts
    // never come near the range where 200 × correct could overflow.
    const std::int64_t doubled = 200 * correct;
    if (doubled >= 0) {
        return (doubled + total) / (2 * total);
    }
    return -((-doubled + total) / (2 * total));
}

}  // namespace orvane
