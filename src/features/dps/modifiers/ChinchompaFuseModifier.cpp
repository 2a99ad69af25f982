/*
 * Scales the attack roll of a ranged chinchompa attack in quarter steps and leaves the max hit
 * alone. transform checks applies, then passes the input's stance and distance to fuseFactor.
 */
#include "features/dps/modifiers/ChinchompaFuseModifier.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

DpsFraction ChinchompaFuseModifier::fuseFactor(DpsStance stance, std::int64_t distanceTiles) {
    // Distances below 1 count as 1 and those above 7 as 7, which keeps the band inside the table.
    const std::int64_t distance = std::clamp<std::int64_t>(distanceTiles, 1, 7);
    const int band = distance <= 3 ? 0 : (distance <= 6 ? 1 : 2);
    // Rows: short (accurate), medium (rapid), long (longrange) fuse; columns: 1–3, 4–6, 7 tiles.
    static constexpr std::int64_t kQuarters[3][3] = {{4, 3, 2}, {3, 4, 3}, {2, 3, 4}};
    // A stance that is neither accurate nor longrange uses the medium row. At 5 tiles that gives
    // 4/4, while accurate gives 3/4.
    int fuse = 1;
    if (stance == DpsStance::accurate) {
        fuse = 0;
    } else if (stance == DpsStance::longrange) {
        fuse = 2;
    }
    return {kQuarters[fuse][band], 4};
}

bool ChinchompaFuseModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::ranged &&
           DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "chinchompa");
}

void ChinchompaFuseModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (applies(input)) {
        state.attackRoll = scaled(state.attackRoll, fuseFactor(input.stance, input.distanceTiles));
    }
}

}  // namespace orvane
