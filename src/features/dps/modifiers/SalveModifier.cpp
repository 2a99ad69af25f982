#include "features/dps/modifiers/SalveModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {
constexpr double kSevenSixths = 7.0 / 6.0;
}

std::optional<double> SalveModifier::resolvedBonus(const DpsInput& input) {
    if (!DpsModifierSupport::parseJSONStringArray(input.target.attributesJSON).contains("undead")) {
        return std::nullopt;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    const bool melee = isMelee(input.style);
    if (flags.contains("salve_ei")) {
        return 1.2;
    }
    if (flags.contains("salve_e")) {
        return melee ? std::optional(1.2) : std::nullopt;
    }
    if (flags.contains("salve_i")) {
        return input.style == DpsCombatStyle::magic ? 1.15 : kSevenSixths;
    }
    if (flags.contains("salve")) {
        return melee ? std::optional(kSevenSixths) : std::nullopt;
    }
    return std::nullopt;
}

bool SalveModifier::applies(const DpsInput& input) const { return resolvedBonus(input).has_value(); }

void SalveModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (const auto bonus = resolvedBonus(input)) {
        state.attackRoll = scaled(state.attackRoll, *bonus);
        state.maxHit = scaled(state.maxHit, *bonus);
    }
}

}  // namespace orvane
