#include "features/dps/modifiers/DragonbaneModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

std::optional<DragonbaneModifier::Multipliers> DragonbaneModifier::resolvedMultipliers(const DpsInput& input) {
    if (!DpsModifierSupport::parseJSONStringArray(input.target.attributesJSON).contains("dragon")) {
        return std::nullopt;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    if (flags.contains("dragonbane_lance") && isMelee(input.style)) {
        return Multipliers{{6, 5}, {6, 5}};
    }
    if (flags.contains("dragonbane_crossbow") && input.style == DpsCombatStyle::ranged) {
        return Multipliers{{13, 10}, {5, 4}};
    }
    return std::nullopt;
}

bool DragonbaneModifier::applies(const DpsInput& input) const { return resolvedMultipliers(input).has_value(); }

void DragonbaneModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (const auto multipliers = resolvedMultipliers(input)) {
        state.attackRoll = scaled(state.attackRoll, multipliers->accuracy);
        state.maxHit = scaled(state.maxHit, multipliers->damage);
    }
}

}  // namespace orvane
