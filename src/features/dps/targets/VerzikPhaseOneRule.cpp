/*
 * Limits hits on targets tagged "verzik_phase_1" in all styles; the style only picks the ceiling
 * of the draw.
 */
#include "features/dps/targets/VerzikPhaseOneRule.h"

namespace orvane {

bool VerzikPhaseOneRule::applies(const DpsInput& input) const { return targetIs(input, "verzik_phase_1"); }

DpsDamageDistribution VerzikPhaseOneRule::transform(const DpsDamageDistribution& hit, const DpsInput& input) const {
    return hit.limitedByDraw(isMelee(input.style) ? 10 : 3);
}

}  // namespace orvane
