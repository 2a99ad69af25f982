/*
 * Strengthens the dragonbane lance and crossbow against targets with the dragon attribute.
 * resolvedMultipliers picks the accuracy and damage factors from weapon flag and style, and both
 * applies and transform rely on it, so an empty result means no effect.
 */
#include "features/dps/modifiers/DragonbaneModifier.h"

#include "features/dps/DpsModifierSupport.h"
#include "features/dps/modifiers/SlayerHelmModifier.h"

namespace orvane {

std::optional<DragonbaneModifier::Multipliers> DragonbaneModifier::resolvedMultipliers(const DpsInput& input) {
    if (!DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("dragon")) {
        return std::nullopt;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    // Weapon and style must agree: a lance flag with a ranged style falls through and gains
    // nothing.
    if (flags.contains("dragonbane_lance") && isMelee(input.style)) {
        return Multipliers{{6, 5}, {6, 5}};
    }
    if (flags.contains("dragonbane_crossbow") && input.style == DpsCombatStyle::ranged) {
        return Multipliers{{13, 10}, {5, 4}};
    }
    return std::nullopt;
}

bool DragonbaneModifier::applies(const DpsInput& input) const { return resolvedMultipliers(input).has_value(); }

// Repeats the conditions of the crossbow branch in resolvedMultipliers, so a change to one has to
// be made in the other.
bool DragonbaneModifier::crossbowAgainstDragon(const DpsInput& input) {
    return input.style == DpsCombatStyle::ranged &&
           DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("dragon") &&
           DpsModifierSupport::equipmentFlags(input.equipment).contains("dragonbane_crossbow");
}

void DragonbaneModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (const auto multipliers = resolvedMultipliers(input)) {
        state.attackRoll = scaled(state.attackRoll, multipliers->accuracy);
        // The imbued helmet's factor already carries the crossbow's quarter.
        if (!SlayerHelmModifier::addsBaneIntoRangedMax(input) || isMelee(input.style)) {
            // The crossbow turns a max hit of 40 into 50 here, unless the helmet has counted that
            // already. The lance takes its 6/5 whatever the helmet check says.
            state.maxHit = scaled(state.maxHit, multipliers->damage);
        }
    }
}

}  // namespace orvane
