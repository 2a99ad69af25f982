/*
 * Scales the attack roll and maximum hit for a slayer helmet or black mask. resolvedBonus looks
 * only at gear and style, onTaskWithoutSalve at task, target and salve; applies needs both, and
 * transform must ask it before using the bonus. An active salve bonus switches the helmet off
 * completely.
 */
#include "features/dps/modifiers/SlayerHelmModifier.h"

#include "features/dps/DpsModifierSupport.h"
#include "features/dps/modifiers/DragonbaneModifier.h"
#include "features/dps/modifiers/SalveModifier.h"

namespace orvane {

namespace {
constexpr DpsFraction kSevenSixths{7, 6};
constexpr DpsFraction kImbuedRangedMagic{23, 20};
}  // namespace

std::optional<DpsFraction> SlayerHelmModifier::resolvedBonus(const DpsInput& input) {
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    const bool melee = isMelee(input.style);
    // Imbued flags come first because only they help ranged and magic; melee gets 7/6 either way.
    if (flags.contains("slayer_helm_i") || flags.contains("black_mask_i")) {
        return melee ? kSevenSixths : kImbuedRangedMagic;
    }
    if (flags.contains("slayer_helm") || flags.contains("black_mask")) {
        return melee ? std::optional(kSevenSixths) : std::nullopt;
    }
    return std::nullopt;
}

bool SlayerHelmModifier::applies(const DpsInput& input) const {
    return onTaskWithoutSalve(input) && resolvedBonus(input).has_value();
}

// Adding gives 23/20 + 5/20 = 28/20, or 1.4, where multiplying the two factors would give 1.4375.
bool SlayerHelmModifier::addsBaneIntoRangedMax(const DpsInput& input) {
    if (input.style != DpsCombatStyle::ranged || !onTaskWithoutSalve(input)) {
        return false;
    }
    const auto bonus = resolvedBonus(input);
    return bonus && *bonus == kImbuedRangedMagic && DragonbaneModifier::crossbowAgainstDragon(input);
}

// An unknown slayerMonster counts as true. A salve that does nothing for the current style
// resolves to nothing, so the helmet still works beside it.
bool SlayerHelmModifier::onTaskWithoutSalve(const DpsInput& input) {
    // A target the pack knows is no slayer monster is never a task's target.
    return input.onSlayerTask && input.target.slayerMonster.value_or(true) && !SalveModifier::resolvedBonus(input);
}

void SlayerHelmModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    const DpsFraction bonus = *resolvedBonus(input);
    state.attackRoll = scaled(state.attackRoll, bonus);
    // The dragon hunter crossbow's quarter joins the imbued helmet's factor: one ×28/20.
    state.maxHit = scaled(state.maxHit, addsBaneIntoRangedMax(input) ? DpsFraction{28, 20} : bonus);
}

}  // namespace orvane
