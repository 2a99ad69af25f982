/*
 * Gives the fang its own hit chance on stab attacks and a narrowed damage band on every melee
 * style. transform works from the attack roll and max hit as they stand in the state, so modifiers
 * that should count towards the fang must run before it.
 */
#include "features/dps/modifiers/FangModifier.h"

#include <algorithm>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsModifierSupport.h"

namespace orvane {

double FangModifier::stabHitChance(std::int64_t attackRoll, std::int64_t defenceRoll) {
    // The attack roll is made twice and the higher kept.
    const auto r = static_cast<double>(attackRoll);
    const auto d = static_cast<double>(defenceRoll);
    // Equal rolls belong to the second formula. Attack 1 against defence 0 gives 1 - 6/24 = 0.75,
    // and attack 1 against defence 1 gives 9/24 = 0.375.
    if (attackRoll > defenceRoll) {
        return 1 - (d + 2) * (2 * d + 3) / (6 * (r + 1) * (r + 1));
    }
    return r * (4 * r + 5) / (6 * (r + 1) * (d + 1));
}

bool FangModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) && DpsModifierSupport::equipmentFlags(input.equipment).contains("fang");
}

void FangModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    if (input.style == DpsCombatStyle::stab) {
        // Raised to 0 like the engine's own defence roll, so the chance stays within 0..1.
        const std::int64_t defence =
            std::max<std::int64_t>(0, DpsEngine::defenceRoll(input.target.defenceLevel.value_or(0),
                                                             input.target.styleDefence(input.style).value_or(0)));
        if (DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("tombs_of_amascut")) {
            const double single = DpsEngine::hitChance(state.attackRoll, defence);
            // Here a miss needs two independent full attempts to fail, so a single chance of 0.5
            // becomes 0.75.
            state.hitChanceOverride = 1 - (1 - single) * (1 - single);
        } else {
            state.hitChanceOverride = stabHitChance(state.attackRoll, defence);
        }
    }
    // A max hit of 40 gives a band of 6 to 34. maxHit itself stays at 40; only the displayed
    // maximum and the hitsplats change.
    const std::int64_t low = scaled(state.maxHit, {3, 20});
    const std::int64_t high = state.maxHit - low;
    state.displayMaxHit = high;
    state.hitsplats = {{low, high}};
}

}  // namespace orvane
