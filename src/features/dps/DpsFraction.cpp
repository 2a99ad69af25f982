#include "features/dps/DpsFraction.h"

namespace orvane {

std::int64_t DpsFraction::of(std::int64_t value) const {
    const std::int64_t product = value * numerator;
    std::int64_t quotient = product / denominator;
    // C++ truncates towards zero; the game's figures floor.
    if ((product % denominator != 0) && ((product < 0) != (denominator < 0))) {
        --quotient;
    }
    return quotient;
}

}  // namespace orvane
