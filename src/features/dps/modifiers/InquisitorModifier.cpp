/*
 * Raises the attack roll and max hit of crush attacks by the weight of inquisitor's armour worn.
 * pieceWeight sums the pieces, applies needs crush and a weight above zero, and transform turns
 * the weight into one shared factor and flags the unsettled cases.
 */
#include "features/dps/modifiers/InquisitorModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

std::int64_t InquisitorModifier::pieceWeight(const DpsInput& input) {
    using DpsModifierSupport::slotHasFlag;
    return (slotHasFlag(input.equipment, DpsEquipmentSlot::head, "inquisitor_helm") ? 1 : 0) +
           (slotHasFlag(input.equipment, DpsEquipmentSlot::body, "inquisitor_body") ? 2 : 0) +
           (slotHasFlag(input.equipment, DpsEquipmentSlot::legs, "inquisitor_legs") ? 2 : 0);
}

bool InquisitorModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::crush && pieceWeight(input) > 0;
}

void InquisitorModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    // Each weight point is worth half a percent. The full set weighs 5, so 205/200 lifts a roll of
    // 20,000 to 20,500; the helm alone gives 201/200.
    const DpsFraction factor{200 + pieceWeight(input), 200};
    state.attackRoll = scaled(state.attackRoll, factor);
    state.maxHit = scaled(state.maxHit, factor);
    // Only the full set with another weapon is settled; partial sets and the mace may differ in the game.
    if (pieceWeight(input) < 5 ||
        DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "inquisitor_mace")) {
        state.addUncertain("inquisitor's armour: a partial set or the inquisitor's mace may give more in the game");
    }
}

}  // namespace orvane
