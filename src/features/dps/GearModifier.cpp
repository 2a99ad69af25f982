/*
 * Multiplies in floating point and rounds down, for factors given as doubles.
 */
#include "features/dps/GearModifier.h"

#include <cmath>

namespace orvane {

std::int64_t scaled(std::int64_t value, double factor) {
    return static_cast<std::int64_t>(std::floor(factor * static_cast<double>(value)));
}

}  // namespace orvane
