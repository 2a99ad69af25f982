/*
 * Raises a crystal bow's attack roll and max hit by the crystal armour worn with it. armourPieces
 * gives a weight that applies requires to be above zero and that transform builds both factors
 * from.
 */
#include "features/dps/modifiers/CrystalBowModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

std::int64_t CrystalBowModifier::armourPieces(const DpsInput& input) {
    return (DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::head, "crystal_helm") ? 1 : 0) +
           (DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::legs, "crystal_legs") ? 2 : 0) +
           (DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::body, "crystal_body") ? 3 : 0);
}

bool CrystalBowModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::ranged &&
           DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "crystal_bow") &&
           armourPieces(input) > 0;
}

void CrystalBowModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    const std::int64_t pieces = armourPieces(input);
    // Each weight point is worth twice as much accuracy as damage. The full set weighs 6, so the
    // roll gets 26/20 (+30 %) and the max hit 46/40 (+15 %).
    state.attackRoll = scaled(state.attackRoll, {20 + pieces, 20});
    state.maxHit = scaled(state.maxHit, {40 + pieces, 40});
}

}  // namespace orvane
