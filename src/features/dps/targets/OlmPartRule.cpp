/*
 * Cuts damage for the pairs of style and target part that applies accepts; other styles are
 * refused and so stay unreduced here.
 */
#include "features/dps/targets/OlmPartRule.h"

namespace orvane {

bool OlmPartRule::applies(const DpsInput& input) const {
    if (input.style == DpsCombatStyle::magic) {
        return targetIs(input, "olm_head") || targetIs(input, "olm_left_claw");
    }
    if (input.style == DpsCombatStyle::ranged) {
        return targetIs(input, "olm_left_claw") || targetIs(input, "olm_right_claw");
    }
    return false;
}

DpsDamageDistribution OlmPartRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    // Integer division with no lower bound: 20 becomes 6, while 1 and 2 become 0.
    return hit.map([](std::int64_t d) { return d / 3; });
}

}  // namespace orvane
