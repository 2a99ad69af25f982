#include "features/dps/modifiers/SlayerHelmModifier.h"

#include "features/dps/DpsModifierSupport.h"
#include "features/dps/modifiers/SalveModifier.h"

namespace orvane {

namespace {
constexpr double kSevenSixths = 7.0 / 6.0;
}

std::optional<double> SlayerHelmModifier::resolvedBonus(const DpsInput& input) {
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    const bool melee = isMelee(input.style);
    if (flags.contains("slayer_helm_i") || flags.contains("black_mask_i")) {
        return melee ? kSevenSixths : 1.15;
    }
    if (flags.contains("slayer_helm") || flags.contains("black_mask")) {
        return melee ? std::optional(kSevenSixths) : std::nullopt;
    }
    return std::nullopt;
}

bool SlayerHelmModifier::applies(const DpsInput& input) const {
    return input.onSlayerTask && !SalveModifier::resolvedBonus(input) && resolvedBonus(input).has_value();
}

void SlayerHelmModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    const double bonus = *resolvedBonus(input);
    state.attackRoll = scaled(state.attackRoll, bonus);
    state.maxHit = scaled(state.maxHit, bonus);
}

}  // namespace orvane
