/*
 * Subtracts the target's flat armour from each hitsplat that is not magic.
 */
#include "features/dps/targets/FlatArmourRule.h"

#include <algorithm>

namespace orvane {

bool FlatArmourRule::applies(const DpsInput& input) const {
    return input.style != DpsCombatStyle::magic && input.target.flatArmour != 0;
}

DpsDamageDistribution FlatArmourRule::transform(const DpsDamageDistribution& hit, const DpsInput& input) const {
    const std::int64_t armour = input.target.flatArmour;
    // The floor at 0 matters for small hits: 3 against armour 5 gives 0, not -2.
    return hit.map([armour](std::int64_t d) { return std::max<std::int64_t>(0, d - armour); });
}

}  // namespace orvane
