/*
 * Raises accuracy and damage against undead targets when a salve amulet suits the attack style.
 * resolvedBonus makes the whole decision, and the bonus is then spent in just one place:
 * adjustBasis for magic, transform for melee and ranged. SlayerHelmModifier also calls
 * resolvedBonus to learn whether it must stand aside.
 */
#include "features/dps/modifiers/SalveModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

constexpr DpsFraction kSixFifths{6, 5};
constexpr DpsFraction kSevenSixths{7, 6};
constexpr DpsFraction kImbuedMagic{115, 100};

}  // namespace

std::optional<DpsFraction> SalveModifier::resolvedBonus(const DpsInput& input) {
    if (!DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("undead")) {
        return std::nullopt;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    const bool melee = isMelee(input.style);
    // The first matching flag decides; salve_e ends the search with nothing for ranged and magic.
    if (flags.contains("salve_ei")) {
        return kSixFifths;
    }
    if (flags.contains("salve_e")) {
        return melee ? std::optional(kSixFifths) : std::nullopt;
    }
    if (flags.contains("salve_i")) {
        return input.style == DpsCombatStyle::magic ? kImbuedMagic : kSevenSixths;
    }
    if (flags.contains("salve")) {
        return melee ? std::optional(kSevenSixths) : std::nullopt;
    }
    return std::nullopt;
}

bool SalveModifier::applies(const DpsInput& input) const { return resolvedBonus(input).has_value(); }

void SalveModifier::adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const {
    const auto bonus = resolvedBonus(input);
    if (bonus && input.style == DpsCombatStyle::magic) {
        // For magic the salve's percent joins the one additive accuracy
        // percentage and the damage sum, instead of multiplying.
        const std::int64_t percent = bonus->numerator * 100 / bonus->denominator - 100;
        basis.magicAccuracyPercent += percent;
        // The damage sum counts tenths of a percent: 6/5 gives 20 and adds 200, 115/100 gives 15
        // and adds 150.
        basis.magicDamageTenths += percent * 10;
    }
}

void SalveModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (input.style == DpsCombatStyle::magic) {
        // Magic gets its bonus in adjustBasis; scaling here too would count it twice.
        return;
    }
    if (const auto bonus = resolvedBonus(input)) {
        state.attackRoll = scaled(state.attackRoll, *bonus);
        state.maxHit = scaled(state.maxHit, *bonus);
    }
}

}  // namespace orvane
