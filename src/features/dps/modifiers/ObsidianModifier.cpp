#include "features/dps/modifiers/ObsidianModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

bool slotHas(const DpsInput& input, DpsEquipmentSlot slot, const char* flag) {
    const auto item = input.equipment.find(slot);
    return item != input.equipment.end() &&
           DpsModifierSupport::parseJSONStringArray(item->second.flagsJSON).contains(flag);
}

}  // namespace

bool ObsidianModifier::hasFullSet(const DpsInput& input) {
    return slotHas(input, DpsEquipmentSlot::head, "set_obsidian") &&
           slotHas(input, DpsEquipmentSlot::body, "set_obsidian") &&
           slotHas(input, DpsEquipmentSlot::legs, "set_obsidian");
}

bool ObsidianModifier::hasObsidianWeapon(const DpsInput& input) {
    return slotHas(input, DpsEquipmentSlot::weapon, "obsidian_weapon");
}

bool ObsidianModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) && hasFullSet(input) && hasObsidianWeapon(input);
}

void ObsidianModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (applies(input)) {
        // A tenth of the figures before any other bonus, added.
        state.attackRoll += scaled(state.baseAttackRoll, {1, 10});
        state.maxHit += scaled(state.baseMaxHit, {1, 10});
    }
}

}  // namespace orvane
