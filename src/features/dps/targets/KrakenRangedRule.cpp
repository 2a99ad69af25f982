/*
 * Shrinks ranged damage on targets tagged "kraken" by mapping each damage value of the hit
 * distribution.
 */
#include "features/dps/targets/KrakenRangedRule.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool KrakenRangedRule::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::ranged && targetIs(input, "kraken");
}

DpsDamageDistribution KrakenRangedRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    // Values below 1 pass unchanged, so a miss stays 0; 20 becomes 2, and 5 is raised from 0 to 1.
    return hit.map([](std::int64_t d) { return d < 1 ? d : std::max<std::int64_t>(1, d / 7); });
}

}  // namespace orvane
