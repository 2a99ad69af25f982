/*
 * Raises the magic damage sum for virtus pieces worn while casting an ancient spell. adjustBasis
 * does all the work, and transform is empty.
 */
#include "features/dps/modifiers/VirtusModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

std::int64_t virtusPieces(const DpsInput& input) {
    std::int64_t pieces = 0;
    // Each slot is tested by itself, so pieces count separately and no full set is needed.
    for (const auto slot : {DpsEquipmentSlot::head, DpsEquipmentSlot::body, DpsEquipmentSlot::legs}) {
        pieces += DpsModifierSupport::slotHasFlag(input.equipment, slot, "virtus") ? 1 : 0;
    }
    return pieces;
}

}  // namespace

bool VirtusModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::magic && input.spell && input.spell->spellbook == "ancient" &&
           virtusPieces(input) > 0;
}

void VirtusModifier::adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const {
    if (applies(input)) {
        // 30 tenths are 3 %, so three pieces add 90, or 9 %.
        basis.magicDamageTenths += 30 * virtusPieces(input);
    }
}

void VirtusModifier::transform(ModifierState& /*state*/, const DpsInput& /*input*/) const {}

}  // namespace orvane
