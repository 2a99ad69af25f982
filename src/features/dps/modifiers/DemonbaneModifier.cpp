#include "features/dps/modifiers/DemonbaneModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

std::optional<DpsFraction> DemonbaneModifier::resolvedFactor(const DpsInput& input) {
    if (!isMelee(input.style) ||
        !DpsModifierSupport::parseJSONStringArray(input.target.attributesJSON).contains("demon")) {
        return std::nullopt;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    if (flags.contains("arclight") || flags.contains("emberlight")) {
        return DpsFraction{17, 10};
    }
    return std::nullopt;
}

bool DemonbaneModifier::applies(const DpsInput& input) const { return resolvedFactor(input).has_value(); }

void DemonbaneModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (const auto factor = resolvedFactor(input)) {
        state.attackRoll = scaled(state.attackRoll, *factor);
        state.maxHit = scaled(state.maxHit, *factor);
    }
}

}  // namespace orvane
