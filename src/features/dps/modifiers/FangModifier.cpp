#include "features/dps/modifiers/FangModifier.h"

#include <algorithm>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool FangModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) && DpsModifierSupport::equipmentFlags(input.equipment).contains("fang");
}

void FangModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    // Raised to 0 like the engine's own defence roll, so the chance stays within 0..1.
    const std::int64_t defence = std::max<std::int64_t>(
        0, DpsEngine::defenceRoll(input.target.defenceLevel.value_or(0),
                                  input.target.styleDefence(input.style).value_or(0)));
    const double single = DpsEngine::hitChance(state.attackRoll, defence);
    state.hitChanceOverride = 1 - (1 - single) * (1 - single);

    const std::int64_t low = scaled(state.maxHit, 0.15);
    const std::int64_t high = scaled(state.maxHit, 0.85);
    state.displayMaxHit = high;
    // Half of low + high, the engine's average, is the middle of the band.
    state.maxHit = low + high;
}

}  // namespace orvane
