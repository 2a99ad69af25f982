/*
 * Turns all damage into 0 when the attack style cannot hurt the target, and words the reason.
 * applies and zeroReason branch on the style in the same order, and zeroReason does not test
 * immunity again, so its text holds only for an input that applies accepted.
 */
#include "features/dps/targets/TargetImmunityRule.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

// Reach is judged by the weapon slot's "polearm" flag alone.
bool zulrahOutOfReach(const DpsInput& input) {
    return !DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "polearm");
}

}  // namespace

bool TargetImmunityRule::applies(const DpsInput& input) const {
    if (isMelee(input.style)) {
        return targetIs(input, "melee_immune") || (targetIs(input, "zulrah") && zulrahOutOfReach(input));
    }
    if (input.style == DpsCombatStyle::ranged) {
        return targetIs(input, "ranged_immune");
    }
    // Neither melee nor ranged, so the style is treated as magic.
    return targetIs(input, "magic_immune");
}

DpsDamageDistribution TargetImmunityRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    return hit.map([](std::int64_t) { return std::int64_t{0}; });
}

std::optional<std::string> TargetImmunityRule::zeroReason(const DpsInput& input) const {
    if (isMelee(input.style)) {
        // Tested first, so Zulrah gets the reach message even if it is also tagged "melee_immune".
        if (targetIs(input, "zulrah")) {
            return input.target.name + " is out of melee reach: only a halberd hits it.";
        }
        return input.target.name + " cannot be damaged by melee.";
    }
    if (input.style == DpsCombatStyle::ranged) {
        return input.target.name + " is immune to ranged attacks.";
    }
    return input.target.name + " is immune to magic.";
}

}  // namespace orvane
