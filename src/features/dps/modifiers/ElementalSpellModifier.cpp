/*
 * Adjusts magic attacks for the target's elemental weakness and for an elemental tome in the
 * shield slot. transform applies the water tome's accuracy first, then the weakness shares, then
 * the matching tome's damage. Each effect has its own test, so one cast can collect all three.
 */
#include "features/dps/modifiers/ElementalSpellModifier.h"

#include <set>
#include <string>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

std::optional<std::string> castElement(const DpsInput& input) {
    if (input.style != DpsCombatStyle::magic || !input.spell) {
        return std::nullopt;
    }
    return input.spell->element;
}

// A matching element with a severity of zero or less does not count as a weakness.
bool weakTo(const DpsInput& input, const std::string& element) {
    return input.target.weaknessElement && *input.target.weaknessElement == element &&
           input.target.weaknessSeverity > 0;
}

// The flag name is built from the element, so a fire spell looks for "tome_fire".
bool tomeMatches(const DpsInput& input, const std::string& element) {
    return DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::shield, "tome_" + element);
}

// The tome of water also steadies the binding spells.
bool waterTomeAccuracy(const DpsInput& input) {
    if (input.style != DpsCombatStyle::magic || !input.spell ||
        !DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::shield, "tome_water")) {
        return false;
    }
    static const std::set<std::string> binds = {"bind", "snare", "entangle"};
    // The name is lowercased because the set holds lowercase names; "Snare" matches too.
    return input.spell->element == "water" || binds.contains(DpsModifierSupport::lowercased(input.spell->name));
}

}  // namespace

bool ElementalSpellModifier::applies(const DpsInput& input) const {
    const auto element = castElement(input);
    return waterTomeAccuracy(input) || (element && (weakTo(input, *element) || tomeMatches(input, *element)));
}

void ElementalSpellModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    if (waterTomeAccuracy(input)) {
        state.attackRoll = scaled(state.attackRoll, {6, 5});
        state.addUncertain("tome of water: where its accuracy bonus sits among the other bonuses is not settled");
    }
    const auto element = castElement(input);
    // Only a binding spell helped by the water tome can arrive here without an element, and
    // accuracy is all it gains.
    if (!element) {
        return;
    }
    if (weakTo(input, *element)) {
        // Shares of the roll and the spell's base before any percentage, added last.
        const DpsFraction severity{input.target.weaknessSeverity, 100};
        // A severity of 40 on a base roll of 10,000 adds 4,000, whatever other bonuses have done
        // to the current roll.
        state.attackRoll += severity.of(state.baseAttackRoll);
        state.maxHit += severity.of(state.baseMaxHit);
    }
    if (tomeMatches(input, *element)) {
        // Coming after the weakness share, the tome raises that share too. With base and current
        // max hit 20 and severity 50, 20 + 10 = 30 becomes 33; the other order would give 32.
        state.maxHit = scaled(state.maxHit, {11, 10});
    }
}

}  // namespace orvane
