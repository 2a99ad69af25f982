/*
 * Shrinks magic damage by a divisor that depends on the target's tag, one damage value at a time.
 */
#include "features/dps/targets/MagicDivisionRule.h"

#include <algorithm>

namespace orvane {

bool MagicDivisionRule::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::magic && (targetIs(input, "magic_fifth") || targetIs(input, "magic_third"));
}

DpsDamageDistribution MagicDivisionRule::transform(const DpsDamageDistribution& hit, const DpsInput& input) const {
    // applies lets only these two tags through, so the other case must be "magic_third"; a hit of
    // 14 becomes 2 or 4.
    const std::int64_t divisor = targetIs(input, "magic_fifth") ? 5 : 3;
    return hit.map([divisor](std::int64_t d) { return d < 1 ? d : std::max<std::int64_t>(1, d / divisor); });
}

}  // namespace orvane
