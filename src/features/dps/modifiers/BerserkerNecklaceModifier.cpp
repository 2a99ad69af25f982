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
        state.maxHit = scaled(state.maxHit, 1.2);
    }
}

}  // namespace orvane
