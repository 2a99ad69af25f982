/*
 * Lowers the gear bonuses of a keris_amascut weapon when the target lacks the tombs_of_amascut
 * attribute.
 */
#include "features/dps/modifiers/KerisAmascutModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

constexpr std::int64_t kStabPenalty = 50;
constexpr std::int64_t kStrengthPenalty = 22;

}  // namespace

bool KerisAmascutModifier::applies(const DpsInput& input) const {
    return DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "keris_amascut") &&
           !DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("tombs_of_amascut");
}

void KerisAmascutModifier::adjustBonuses(DpsEquipmentBonuses& bonuses, const DpsInput& input) const {
    if (applies(input)) {
        // There is no floor, so a total of 30 stab becomes -20.
        bonuses.attack.stab -= kStabPenalty;
        bonuses.strength -= kStrengthPenalty;
    }
}

// Empty because adjustBonuses carries the whole effect; lowering the roll or max hit here would
// count the penalty twice.
void KerisAmascutModifier::transform(ModifierState& /*state*/, const DpsInput& /*input*/) const {}

}  // namespace orvane
