#include "features/dps/modifiers/KerisModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {
constexpr double kKalphiteBoost = 4.0 / 3.0;
// 50/51 of hits deal the roll and 1/51 deal three times it: 53/51 on average.
constexpr double kTripleHitAverage = 53.0 / 51.0;
}  // namespace

bool KerisModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) && DpsModifierSupport::equipmentFlags(input.equipment).contains("keris") &&
           DpsModifierSupport::parseJSONStringArray(input.target.attributesJSON).contains("kalphite");
}

void KerisModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    const std::int64_t boosted = scaled(state.maxHit, kKalphiteBoost);
    state.displayMaxHit = boosted;
    state.maxHit = scaled(boosted, kTripleHitAverage);
}

}  // namespace orvane
