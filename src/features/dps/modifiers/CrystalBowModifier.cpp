#include "features/dps/modifiers/CrystalBowModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

bool slotHas(const DpsInput& input, DpsEquipmentSlot slot, const char* flag) {
    const auto item = input.equipment.find(slot);
    return item != input.equipment.end() &&
           DpsModifierSupport::parseJSONStringArray(item->second.flagsJSON).contains(flag);
}

}  // namespace

std::int64_t CrystalBowModifier::armourPieces(const DpsInput& input) {
    return (slotHas(input, DpsEquipmentSlot::head, "crystal_helm") ? 1 : 0) +
           (slotHas(input, DpsEquipmentSlot::legs, "crystal_legs") ? 2 : 0) +
           (slotHas(input, DpsEquipmentSlot::body, "crystal_body") ? 3 : 0);
}

bool CrystalBowModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::ranged && slotHas(input, DpsEquipmentSlot::weapon, "crystal_bow") &&
           armourPieces(input) > 0;
}

void CrystalBowModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    const std::int64_t pieces = armourPieces(input);
    state.attackRoll = scaled(state.attackRoll, {20 + pieces, 20});
    state.maxHit = scaled(state.maxHit, {40 + pieces, 40});
}

}  // namespace orvane
