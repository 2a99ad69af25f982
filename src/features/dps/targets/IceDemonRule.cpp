/*
 * Cuts damage to a third unless the attack uses fire or demonbane.
 */
#include "features/dps/targets/IceDemonRule.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool IceDemonRule::applies(const DpsInput& input) const {
    if (!targetIs(input, "ice_demon")) {
        return false;
    }
    if (input.style == DpsCombatStyle::magic) {
        // Magic is judged by its spell alone: demonbane equipment does not exempt it, and a magic
        // attack without a spell is reduced.
        return !(input.spell && (input.spell->element == "fire" || input.spell->slug.find("demonbane") != std::string::npos));
    }
    return !DpsModifierSupport::equipmentFlags(input.equipment).contains("demonbane");
}

DpsDamageDistribution IceDemonRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    // The remainder is dropped: 50 becomes 16.
    return hit.map([](std::int64_t d) { return d / 3; });
}

}  // namespace orvane
