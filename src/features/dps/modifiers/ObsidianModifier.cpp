/*
 * Adds a bonus to melee attacks made with an obsidian weapon in full obsidian armour. applies
 * joins the two gear tests with the style check, and transform acts only when all three hold.
 */
#include "features/dps/modifiers/ObsidianModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

// All three slots must carry the flag; two pieces give nothing.
bool ObsidianModifier::hasFullSet(const DpsInput& input) {
    return DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::head, "set_obsidian") &&
           DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::body, "set_obsidian") &&
           DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::legs, "set_obsidian");
}

bool ObsidianModifier::hasObsidianWeapon(const DpsInput& input) {
    return DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "obsidian_weapon");
}

bool ObsidianModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) && hasFullSet(input) && hasObsidianWeapon(input);
}

void ObsidianModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (applies(input)) {
        // A tenth of the figures before any other bonus, added.
        state.attackRoll += scaled(state.baseAttackRoll, {1, 10});
        // With a base max hit of 40 already raised to 48, this adds 4 for 52, so the bonus does
        // not compound with earlier ones.
        state.maxHit += scaled(state.baseMaxHit, {1, 10});
    }
}

}  // namespace orvane
