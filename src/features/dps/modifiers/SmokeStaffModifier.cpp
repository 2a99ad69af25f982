/*
 * Adds a smoke staff's bonus to the magic basis when a spell from the standard spellbook is cast.
 * All of it happens in adjustBasis, so transform stays empty.
 */
#include "features/dps/modifiers/SmokeStaffModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool SmokeStaffModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::magic && input.spell && input.spell->spellbook == "standard" &&
           DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "smoke_staff");
}

void SmokeStaffModifier::adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const {
    if (applies(input)) {
        basis.magicAccuracyPercent += 10;
        // Counted in tenths of a percent, so 100 here equals the 10 above.
        basis.magicDamageTenths += 100;
    }
}

void SmokeStaffModifier::transform(ModifierState& /*state*/, const DpsInput& /*input*/) const {}

}  // namespace orvane
