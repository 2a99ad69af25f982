#include "features/mistakes/RateRounding.h"

#include <cmath>

namespace orvane {

double RateRounding::fourDecimals(double value) { return std::round(value * 10'000.0) / 10'000.0; }

std::int64_t RateRounding::wholePercent(double rate) {
    const double percent = std::round(rate * 100.0);
    // Rates stay within 0 to 1; the guard only keeps a stray value from overflowing.
    if (!std::isfinite(percent) || std::fabs(percent) > 9.0e15) {
        return 0;
    }
    return static_cast<std::int64_t>(percent);
}

}  // namespace orvane
