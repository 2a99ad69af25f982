/*
 * Halves the damage distribution unless the attack is magic or a stab with a piercing weapon.
 */
#include "features/dps/targets/CorporealBeastRule.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool CorporealBeastRule::applies(const DpsInput& input) const {
    if (!targetIs(input, "corporeal_beast") || input.style == DpsCombatStyle::magic) {
        return false;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    // The weapon alone is not enough: the same spear used to slash is still halved.
    const bool piercing = flags.contains("fang") || flags.contains("polearm") ||
                          (flags.contains("spear") && !flags.contains("blue_moon_spear"));
    return !(input.style == DpsCombatStyle::stab && piercing);
}

DpsDamageDistribution CorporealBeastRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    // Integer division drops the remainder, so 51 becomes 25 and 1 becomes 0.
    return hit.map([](std::int64_t d) { return d / 2; });
}

}  // namespace orvane
