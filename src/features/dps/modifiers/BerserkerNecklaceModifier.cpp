#include "features/dps/modifiers/BerserkerNecklaceModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool BerserkerNecklaceModifier::applies(const DpsInput& input) const {
    if (!isMelee(input.style)) {
        return false;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    return flags.contains("berserker_necklace") && flags.contains("obsidian_melee_weapon");
}

void BerserkerNecklaceModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (applies(input)) {
        // Every hit's rolled damage is raised, so the average grows a little less than the maximum.
        if (state.hitsplats.empty()) {
            state.hitsplats = {{0, state.maxHit}};
        }
        state.procs.push_back({{1, 1}, {6, 5}, 0});
        state.maxHit = scaled(state.maxHit, {6, 5});
    }
}

}  // namespace orvane
