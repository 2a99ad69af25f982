/*
 * Clamps a raw value and maximum into a reading, then derives the number's colour and the drain
 * cover from its fraction.
 */
#include "features/practice/OrbRule.h"

#include <algorithm>
#include <cmath>

namespace orvane {

OrbNumberColor OrbReading::color() const {
    const double f = fraction();
    if (f > 0.5) {
        return OrbNumberColor::green;
    }
    return f > 0.25 ? OrbNumberColor::yellow : OrbNumberColor::red;
}

double OrbReading::coverHeight(double height) const {
    double f = fraction();
    // A reading built directly as 0 of 0 gives NaN, which std::clamp would pass through; counting
    // it as empty covers the whole orb.
    if (std::isnan(f)) {
        f = 0.0;
    }
    return std::max(height, 0.0) * (1.0 - std::clamp(f, 0.0, 1.0));
}

OrbReading OrbRule::reading(std::int64_t current, std::int64_t maximum) {
    const std::int64_t top = std::max<std::int64_t>(maximum, 1);
    return {std::min(top, std::max<std::int64_t>(current, 0)), top};
}

}  // namespace orvane
