#include "features/dps/DpsEngine.h"

#include <algorithm>
#include <cmath>

#include "features/dps/DpsCalculator.h"
#include "features/dps/DpsStanceResolver.h"
#include "features/dps/GearModifiers.h"
#include "features/dps/modifiers/PoweredStaffModifier.h"

namespace orvane::DpsEngine {

namespace {

constexpr std::int64_t kUnknownSpeedTicks = 4;
constexpr std::int64_t kUnknownSpeedTicksRapid = 3;

std::int64_t floorToInt(double value) { return static_cast<std::int64_t>(std::floor(value)); }

double intervalSeconds(std::int64_t speedTicks) {
    return static_cast<double>(std::max<std::int64_t>(1, speedTicks)) * kSecondsPerTick;
}

// A roll below zero (bonuses under -64) would give a negative or above-one hit chance.
std::int64_t nonNegative(std::int64_t value) { return std::max<std::int64_t>(0, value); }

Rolls rollsForStyle(const DpsInput& input, const DpsEquipmentBonuses& bonuses) {
    const auto stance = DpsStanceResolver::bonuses(input.stance, input.style);
    if (input.style == DpsCombatStyle::magic) {
        return magicRolls(input, bonuses, stance.accuracy);
    }
    const bool ranged = input.style == DpsCombatStyle::ranged;
    MeleeRangedRollRequest request;
    request.style = input.style;
    request.accuracyLevel = ranged ? input.visibleLevels.ranged : input.visibleLevels.attack;
    request.strengthLevel = ranged ? input.visibleLevels.ranged : input.visibleLevels.strength;
    request.potion = input.potion;
    request.prayer = input.prayer;
    request.stanceAccuracy = stance.accuracy;
    request.stanceStrength = stance.strength;
    request.equipment = bonuses;
    request.target = input.target;
    return meleeRangedRolls(request);
}

}  // namespace

std::int64_t effectiveLevel(std::int64_t baseLevel, std::int64_t boost, double prayerMultiplier,
                            std::int64_t styleBonus) {
    return floorToInt(prayerMultiplier * static_cast<double>(baseLevel + boost)) + styleBonus + 8;
}

std::int64_t maxHit(std::int64_t effectiveStrength, std::int64_t strengthBonus) {
    return floorToInt(static_cast<double>(effectiveStrength) * static_cast<double>(strengthBonus + 64) / 640.0 + 0.5);
}

std::int64_t attackRoll(std::int64_t effectiveAttack, std::int64_t attackBonus) {
    return effectiveAttack * (attackBonus + 64);
}

std::int64_t defenceRoll(std::int64_t defenceLevel, std::int64_t styleDefence) {
    return (defenceLevel + 9) * (styleDefence + 64);
}

double hitChance(std::int64_t attackRoll, std::int64_t defenceRoll) {
    const auto attack = static_cast<double>(attackRoll);
    const auto defence = static_cast<double>(defenceRoll);
    if (defenceRoll >= attackRoll) {
        return attack / (2.0 * (defence + 1.0));
    }
    return 1.0 - (defence + 2.0) / (2.0 * (attack + 1.0));
}

double dps(double hitChance, std::int64_t maxHit, std::int64_t speedTicks) {
    return hitChance * static_cast<double>(maxHit) * 0.5 / intervalSeconds(speedTicks);
}

double expectedHitsToKill(std::int64_t hitpoints, double hitChance, std::int64_t maxHit) {
    if (hitpoints < 1 || maxHit < 1 || !(hitChance > 0)) {
        return 0;
    }
    const double outcomes = static_cast<double>(maxHit) + 1.0;
    const double anyDamage = hitChance * static_cast<double>(maxHit) / outcomes;
    if (!(anyDamage > 0)) {
        return 0;
    }
    const double eachDamage = hitChance / outcomes;
    // expected[h]: attacks still needed with h hitpoints left; a killing blow adds nothing.
    std::vector<double> expected(static_cast<std::size_t>(hitpoints) + 1, 0.0);
    for (std::int64_t h = 1; h <= hitpoints; ++h) {
        const std::int64_t lastDamage = std::min(maxHit, h - 1);
        double sum = 0;
        for (std::int64_t d = 1; d <= lastDamage; ++d) {
            sum += expected[static_cast<std::size_t>(h - d)];
        }
        expected[static_cast<std::size_t>(h)] = (1.0 + eachDamage * sum) / anyDamage;
    }
    return expected[static_cast<std::size_t>(hitpoints)];
}

double ttkSeconds(std::int64_t hitpoints, double hitChance, std::int64_t maxHit, std::int64_t speedTicks) {
    const double hits = expectedHitsToKill(hitpoints, hitChance, maxHit);
    if (!(hits > 0)) {
        return 0;
    }
    return hits * static_cast<double>(std::max<std::int64_t>(1, speedTicks)) * kSecondsPerTick;
}

Rolls meleeRangedRolls(const MeleeRangedRollRequest& request) {
    const std::int64_t accuracyBoost = request.potion.accuracyBoost(request.accuracyLevel, request.style);
    const std::int64_t strengthBoost = request.potion.strengthBoost(request.strengthLevel, request.style);
    Rolls rolls;
    rolls.effAtk = effectiveLevel(request.accuracyLevel, accuracyBoost, request.prayer.accuracyMultiplier,
                                  request.stanceAccuracy);
    rolls.effStr = effectiveLevel(request.strengthLevel, strengthBoost, request.prayer.strengthMultiplier,
                                  request.stanceStrength);
    std::int64_t strengthBonus = 0;
    if (isMelee(request.style)) {
        strengthBonus = request.equipment.strength;
    } else if (request.style == DpsCombatStyle::ranged) {
        strengthBonus = request.equipment.rangedStrength;
    }
    rolls.maxHit = nonNegative(floorToInt(request.damageMultiplier *
                                          static_cast<double>(maxHit(rolls.effStr, strengthBonus))));
    rolls.attackRoll = attackRoll(rolls.effAtk, request.equipment.attackBonus(request.style));
    rolls.defenceRoll = defenceRoll(request.target.defenceLevel.value_or(0),
                                    request.target.styleDefence(request.style).value_or(0));
    return rolls;
}

Rolls magicRolls(const DpsInput& input, const DpsEquipmentBonuses& equipment, std::int64_t stanceAccuracy) {
    const std::int64_t magic = input.visibleLevels.magic;
    const std::int64_t boost = input.potion.accuracyBoost(magic, DpsCombatStyle::magic);
    Rolls rolls;
    rolls.effAtk = floorToInt(input.prayer.accuracyMultiplier * static_cast<double>(magic + boost)) +
                   stanceAccuracy + 8;
    rolls.effStr = magic + boost + 8;
    rolls.attackRoll = attackRoll(rolls.effAtk, equipment.attack.magic);

    std::int64_t defenceLevel = 0;
    if (input.target.magicLevel) {
        defenceLevel = *input.target.magicLevel;
    } else {
        rolls.notes.emplace_back("magic defence level unknown");
        if (input.target.defenceLevel) {
            rolls.notes.emplace_back("magic defence: falling back to defence level");
            defenceLevel = *input.target.defenceLevel;
        }
    }
    rolls.defenceRoll = defenceRoll(defenceLevel, input.target.magicDef.value_or(0));

    const double multiplier =
        static_cast<double>(equipment.magicDamagePercent + input.prayer.magicDamagePercent) / 100.0 + 1.0;
    const auto weapon = input.equipment.find(DpsEquipmentSlot::weapon);
    const bool poweredStaff =
        weapon != input.equipment.end() && PoweredStaffModifier::isPoweredStaff(weapon->second);
    if (input.spell && input.spell->baseMaxHit) {
        rolls.maxHit = nonNegative(floorToInt(multiplier * static_cast<double>(*input.spell->baseMaxHit)));
    } else if (poweredStaff) {
        const auto family = PoweredStaffModifier::formulaFamily(weapon->second);
        if (!family) {
            rolls.notes.emplace_back(PoweredStaffModifier::kUnrecognizedFamilyNote);
        } else {
            const auto base = PoweredStaffModifier::baseMaxHit(*family, magic + boost);
            rolls.maxHit = nonNegative(floorToInt(multiplier * static_cast<double>(base)));
        }
    } else if (!input.spell) {
        rolls.notes.emplace_back("magic spell / powered-staff base max hit");
    } else {
        rolls.notes.emplace_back("magic spell base max hit unverified");
    }
    return rolls;
}

DpsOutput calculate(const DpsInput& input) {
    const auto [bonuses, weaponSpeedTicks] = DpsCalculator::aggregateBonuses(input.equipment);

    ModifierState state;
    std::int64_t ticks = 0;
    if (weaponSpeedTicks) {
        ticks = DpsStanceResolver::speedTicks(*weaponSpeedTicks, input.stance);
    } else {
        state.addNote("weapon attack speed unknown");
        ticks = input.stance == DpsStance::rapid ? kUnknownSpeedTicksRapid : kUnknownSpeedTicks;
    }

    const Rolls rolls = rollsForStyle(input, bonuses);
    for (const auto& note : rolls.notes) {
        state.addNote(note);
    }
    state.attackRoll = nonNegative(rolls.attackRoll);
    state.maxHit = rolls.maxHit;
    const std::int64_t defence = nonNegative(rolls.defenceRoll);

    for (const auto& rule : GearModifiers::pipeline()) {
        if (!rule->applies(input)) {
            continue;
        }
        rule->transform(state, input);
        state.appliedModifierIDs.push_back(rule->id());
        state.attackRoll = nonNegative(state.attackRoll);
        state.maxHit = nonNegative(state.maxHit);
    }

    DpsOutput output;
    output.effAtk = rolls.effAtk;
    output.effStr = rolls.effStr;
    output.maxHit = state.maxHit;
    output.displayMaxHit = state.displayMaxHit.value_or(state.maxHit);
    output.attackRoll = state.attackRoll;
    output.defenceRoll = defence;
    output.hitChance = state.hitChanceOverride.value_or(hitChance(state.attackRoll, defence));
    output.attackIntervalSeconds = static_cast<double>(ticks) * kSecondsPerTick;
    output.dps = dps(output.hitChance, state.maxHit, ticks);
    const double hits = expectedHitsToKill(input.target.hitpoints.value_or(0), output.hitChance, state.maxHit);
    output.ttkSeconds = hits > 0 ? output.attackIntervalSeconds * hits : 0;
    output.appliedModifiers = std::move(state.appliedModifierIDs);
    output.notModeled = std::move(state.notModeled);
    return output;
}

DpsCalculationResult calculateLegacy(const DpsCalculationInput& input) {
    std::int64_t accuracyLevel = input.attackLevel;
    std::int64_t damageLevel = input.strengthLevel;
    std::int64_t strengthBonus = input.equipment.strength;
    if (input.style == DpsCombatStyle::ranged) {
        accuracyLevel = damageLevel = input.rangedLevel;
        strengthBonus = input.equipment.rangedStrength;
    } else if (input.style == DpsCombatStyle::magic) {
        accuracyLevel = damageLevel = input.magicLevel;
        strengthBonus = input.equipment.magicDamagePercent;
    }

    DpsCalculationResult result;
    result.effectiveAttack =
        floorToInt(input.prayerAttackMultiplier * static_cast<double>(accuracyLevel + input.potionBoost)) +
        input.styleBonus + 8;
    result.effectiveStrength =
        floorToInt(input.prayerStrengthMultiplier * static_cast<double>(damageLevel + input.potionBoost)) +
        input.styleBonus + 8;
    const auto baseMaximum = maxHit(result.effectiveStrength, strengthBonus);
    result.maxHit = nonNegative(floorToInt(input.damageMultiplier * static_cast<double>(baseMaximum)));
    result.attackRoll = nonNegative(attackRoll(result.effectiveAttack, input.equipment.attackBonus(input.style)));
    result.defenceRoll = nonNegative(defenceRoll(input.targetDefenceLevel, input.targetStyleDefence));
    result.hitChance = hitChance(result.attackRoll, result.defenceRoll);
    result.attackIntervalSeconds = intervalSeconds(input.weaponSpeedTicks);
    result.dps = dps(result.hitChance, result.maxHit, input.weaponSpeedTicks);
    return result;
}

}  // namespace orvane::DpsEngine
