#include "features/dps/modifiers/TwistedBowModifier.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

TwistedBowModifier::Multipliers TwistedBowModifier::multipliers(std::int64_t magicLevel) {
    const auto x = static_cast<double>(3 * std::clamp<std::int64_t>(magicLevel, 0, 250));
    const double accuracyPercent = 140 + (x - 10) / 100 - (x / 10 - 100) * (x / 10 - 100) / 100;
    const double damagePercent = 250 + (x - 14) / 100 - (x / 10 - 140) * (x / 10 - 140) / 100;
    return {accuracyPercent < 0 ? 0 : std::min(accuracyPercent, 140.0) / 100,
            damagePercent < 0 ? 0 : std::min(damagePercent, 250.0) / 100};
}

bool TwistedBowModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::ranged &&
           DpsModifierSupport::equipmentFlags(input.equipment).contains("tbow");
}

void TwistedBowModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    if (!input.target.magicLevel) {
        state.addNote(kUnknownMagicNote);
        return;
    }
    const auto factors = multipliers(*input.target.magicLevel);
    state.attackRoll = scaled(state.attackRoll, factors.accuracy);
    state.maxHit = scaled(state.maxHit, factors.damage);
}

}  // namespace orvane
