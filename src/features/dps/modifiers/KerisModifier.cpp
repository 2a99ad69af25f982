/*
 * Raises the damage of a melee keris against kalphite targets and adds its rare triple hit.
 * transform scales the max hit first, because the displayed maximum is derived from the scaled
 * figure.
 */
#include "features/dps/modifiers/KerisModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

constexpr DpsFraction kKalphiteBoost{133, 100};
constexpr DpsFraction kAmascutBoost{115, 100};
// One hit in 51 deals three times its roll.
constexpr DpsDamageProc kTripleHit{{1, 51}, {3, 1}, 0};

}  // namespace

bool KerisModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) && DpsModifierSupport::equipmentFlags(input.equipment).contains("keris") &&
           DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("kalphite");
}

void KerisModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    // Only the breaching keris gains accuracy as well as damage.
    if (flags.contains("keris_breaching")) {
        state.attackRoll = scaled(state.attackRoll, kKalphiteBoost);
    }
    state.maxHit = scaled(state.maxHit, flags.contains("keris_amascut") ? kAmascutBoost : kKalphiteBoost);
    // maxHit stays at the ordinary ceiling and the proc carries the tripling: 100 becomes 133,
    // shown as 399.
    state.displayMaxHit = kTripleHit.factor.of(state.maxHit);
    state.procs.push_back(kTripleHit);
}

}  // namespace orvane
