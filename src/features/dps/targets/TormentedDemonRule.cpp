/*
 * Lowers damage on targets tagged "tormented_demon" to four fifths, unless the spell or the
 * equipment exempts the attack.
 */
#include "features/dps/targets/TormentedDemonRule.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool TormentedDemonRule::applies(const DpsInput& input) const {
    if (!targetIs(input, "tormented_demon")) {
        return false;
    }
    // For a cast spell the slug alone decides, so worn demonbane gear does not exempt another
    // spell. Magic without a spell goes on to the equipment flags.
    if (input.style == DpsCombatStyle::magic && input.spell) {
        return input.spell->slug.find("demonbane") == std::string::npos;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    return !flags.contains("demonbane") && !flags.contains("abyssal_weapon");
}

DpsDamageDistribution TormentedDemonRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    // The lower bound keeps a damaging hit from being scaled down to 0.
    return hit.map([](std::int64_t d) { return d < 1 ? d : std::max<std::int64_t>(1, DpsFraction{4, 5}.of(d)); });
}

}  // namespace orvane
