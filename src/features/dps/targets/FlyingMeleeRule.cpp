/*
 * Zeroes melee damage against flying targets the weapon cannot reach and supplies the reason shown
 * to the player. applies and zeroReason both look for vespula, so the message matches the case.
 */
#include "features/dps/targets/FlyingMeleeRule.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool FlyingMeleeRule::applies(const DpsInput& input) const {
    if (!isMelee(input.style) || !targetIs(input, "flying")) {
        return false;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    const bool reaches = flags.contains("polearm") || flags.contains("salamander");
    // Vespula cancels the reach exemption, so even a halberd does nothing there.
    return !reaches || targetIs(input, "vespula");
}

DpsDamageDistribution FlyingMeleeRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    return hit.map([](std::int64_t) { return std::int64_t{0}; });
}

std::optional<std::string> FlyingMeleeRule::zeroReason(const DpsInput& input) const {
    if (targetIs(input, "vespula")) {
        return input.target.name + " flies out of reach of every melee weapon.";
    }
    return input.target.name + " flies out of melee reach: only halberds and salamanders hit it.";
}

}  // namespace orvane
