#pragma once

#include <cstdint>

namespace orvane {

// Rates are kept to four decimals and shown as whole percentages, both rounded
// half away from zero, so every weakness surface shows the same number.
class RateRounding {
public:
    static double fourDecimals(double value);
    static std::int64_t wholePercent(double rate);
};

}  // namespace orvane
