/*
 * Scales ranged accuracy and damage by the target's magic. transform takes the capped value from
 * targetMagic, turns it into whole percents and applies them to roll and maximum; an unknown magic
 * leaves both unchanged and adds a note. multipliers offers the same percents as decimals.
 */
#include "features/dps/modifiers/TwistedBowModifier.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

constexpr std::int64_t kMagicCap = 250;
constexpr std::int64_t kXericianMagicCap = 350;

}  // namespace

// At 250 magic tenth is 75: accuracy is 140 + 7 - 6 = 141, clamped to 140, and damage is 250 + 7 -
// 42 = 215. At 0 they are 40 and 54; rounding down instead of towards zero would give 39 and 53.
TwistedBowModifier::Percents TwistedBowModifier::percents(std::int64_t magic) {
    const std::int64_t m = std::max<std::int64_t>(0, magic);
    const std::int64_t tenth = 3 * m / 10;
    // Integer division truncates towards zero, as the game's does.
    const std::int64_t accuracy = 140 + (3 * m - 10) / 100 - (tenth - 100) * (tenth - 100) / 100;
    const std::int64_t damage = 250 + (3 * m - 14) / 100 - (tenth - 140) * (tenth - 140) / 100;
    return {std::clamp<std::int64_t>(accuracy, 0, 140), std::clamp<std::int64_t>(damage, 0, 250)};
}

TwistedBowModifier::Multipliers TwistedBowModifier::multipliers(std::int64_t magicLevel) {
    // The cap here is 250 even for a target that targetMagic would let reach 350.
    const auto whole = percents(std::clamp<std::int64_t>(magicLevel, 0, kMagicCap));
    return {static_cast<double>(whole.accuracy) / 100, static_cast<double>(whole.damage) / 100};
}

std::optional<std::int64_t> TwistedBowModifier::targetMagic(const GameMonsterStats& target) {
    if (!target.magicLevel && !target.magicAttack) {
        return std::nullopt;
    }
    // When just one of the values is known, the other counts as 0.
    const std::int64_t magic = std::max(target.magicLevel.value_or(0), target.magicAttack.value_or(0));
    const bool xerician = DpsModifierSupport::parsedJSONStringArray(target.attributesJSON).contains("xerician");
    return std::min(magic, xerician ? kXericianMagicCap : kMagicCap);
}

bool TwistedBowModifier::applies(const DpsInput& input) const {
    return input.style == DpsCombatStyle::ranged &&
           DpsModifierSupport::equipmentFlags(input.equipment).contains("tbow");
}

void TwistedBowModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    const auto magic = targetMagic(input.target);
    if (!magic) {
        state.addNote(kUnknownMagicNote);
        return;
    }
    const auto whole = percents(*magic);
    state.attackRoll = scaled(state.attackRoll, {whole.accuracy, 100});
    state.maxHit = scaled(state.maxHit, {whole.damage, 100});
}

}  // namespace orvane
