/*
 * Turns equipment, levels, stance and a target into attack and defence rolls, hit chance, damage
 * per second and time to kill. calculateWith is the main path: it sums bonuses, lets the firing
 * gear rules adjust first the bonuses, then the levels and finally the rolled state, and passes
 * each hitsplat through procs and target rules. The public roll and formula functions serve as its
 * building blocks and hold no state. calculateLegacy is a shorter route that applies the same
 * basic formulas to plain numbers without any rules.
 */
#include "features/dps/DpsEngine.h"

#include <algorithm>
#include <cmath>

#include "features/dps/DpsCalculator.h"
#include "features/dps/DpsDamageDistribution.h"
#include "features/dps/DpsModifierSupport.h"
#include "features/dps/DpsQuiver.h"
#include "features/dps/DpsUnmodelledRules.h"
#include "features/dps/DpsStanceResolver.h"
#include "features/dps/ElementalSpells.h"
#include "features/dps/GearModifiers.h"
#include "features/dps/modifiers/PoweredStaffModifier.h"
#include "features/dps/targets/DpsTargetRules.h"

namespace orvane::DpsEngine {

namespace {

// Assumed when neither a spell nor the equipment supplies a speed; rapid is one tick quicker.
constexpr std::int64_t kUnknownSpeedTicks = 4;
constexpr std::int64_t kUnknownSpeedTicksRapid = 3;

// Rounds down for negative values too: -0.5 becomes -1, where a bare cast would give 0.
std::int64_t floorToInt(double value) { return static_cast<std::int64_t>(std::floor(value)); }

double intervalSeconds(std::int64_t speedTicks) {
    // At least one tick, because the result is used as a divisor.
    return static_cast<double>(std::max<std::int64_t>(1, speedTicks)) * kSecondsPerTick;
}

// A roll below zero (bonuses under -64) would give a negative or above-one hit chance.
std::int64_t nonNegative(std::int64_t value) { return std::max<std::int64_t>(0, value); }

constexpr std::int64_t kSpellTicks = 5;
constexpr std::int64_t kHarmonisedStandardSpellTicks = 4;
constexpr std::int64_t kTwinflameSpellTicks = 6;

// The ranged defence the weapon meets: light for thrown weapons, heavy for
// crossbows and chinchompas, the three averaged for salamanders, else standard.
std::optional<std::int64_t> rangedDefenceAgainst(const DpsInput& input) {
    const auto weapon = input.equipment.find(DpsEquipmentSlot::weapon);
    const auto& target = input.target;
    if (weapon == input.equipment.end()) {
        return target.rangedDef;
    }
    const auto& flags = DpsModifierSupport::parsedJSONStringArray(weapon->second.flagsJSON);
    if (flags.contains("ranged_light")) {
        // A target without the specific figure is measured by its standard ranged defence.
        return target.rangedLightDef ? target.rangedLightDef : target.rangedDef;
    }
    if (flags.contains("ranged_heavy")) {
        return target.rangedHeavyDef ? target.rangedHeavyDef : target.rangedDef;
    }
    if (flags.contains("ranged_mixed") && target.rangedLightDef && target.rangedDef && target.rangedHeavyDef) {
        // Integer division drops the remainder: 10, 20 and 31 average to 20. With any of the three
        // missing, the standard defence below is used.
        return (*target.rangedLightDef + *target.rangedDef + *target.rangedHeavyDef) / 3;
    }
    return target.rangedDef;
}

Rolls rollsForStyle(const DpsInput& input, const DpsEquipmentBonuses& bonuses, const BasisAdjuster& adjust) {
    const auto stance = DpsStanceResolver::bonuses(input.stance, input.style);
    // Magic takes just the accuracy half of the stance; its damage comes from the spell or staff.
    if (input.style == DpsCombatStyle::magic) {
        return magicRolls(input, bonuses, stance.accuracy, adjust);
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
    if (ranged) {
        // Changes the request's own copy of the target, after it was filled from the input, so the
        // shared roll code needs no knowledge of weapon flags.
        request.target.rangedDef = rangedDefenceAgainst(input);
    }
    return meleeRangedRolls(request, adjust);
}

// Casting takes five ticks whatever the weapon; a few staves change that.
std::optional<std::int64_t> spellTicks(const DpsInput& input) {
    // No value means that the weapon's own speed applies, as for a staff attack without a chosen
    // spell.
    if (input.style != DpsCombatStyle::magic || !input.spell) {
        return std::nullopt;
    }
    const auto weapon = input.equipment.find(DpsEquipmentSlot::weapon);
    if (weapon == input.equipment.end()) {
        return kSpellTicks;
    }
    const auto& flags = DpsModifierSupport::parsedJSONStringArray(weapon->second.flagsJSON);
    // With a spell from another spellbook this staff falls through to the ordinary casting time.
    if (flags.contains("harmonised_staff") && input.spell->spellbook == "standard") {
        return kHarmonisedStandardSpellTicks;
    }
    if (flags.contains("twinflame_staff")) {
        return kTwinflameSpellTicks;
    }
    return kSpellTicks;
}

}  // namespace

std::int64_t effectiveLevel(std::int64_t baseLevel, std::int64_t boost, double prayerMultiplier,
                            std::int64_t styleBonus) {
    // Only the multiplied level is floored; the style bonus and 8 come after. Level 99 with boost
    // 19, multiplier 1.2 and style bonus 3 gives 141.6, floored to 141, and then 152.
    return floorToInt(prayerMultiplier * static_cast<double>(baseLevel + boost)) + styleBonus + 8;
}

std::int64_t maxHit(std::int64_t effectiveStrength, std::int64_t strengthBonus) {
    // The 320 is half the divisor, so the quotient rounds to the nearest whole hit. Effective
    // strength 152 with bonus 100 gives 24928 / 640 = 38.95, which becomes 39.
    return DpsFraction{1, 640}.of(effectiveStrength * (strengthBonus + 64) + 320);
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
    // Rolls must not be negative, as a defence of -1 would make this divisor zero. Equal rolls of
    // 100 give 100 / 202, about 0.495, while an attack of 200 against 100 takes the other branch
    // and gives 1 - 102 / 402, about 0.746.
    if (defenceRoll >= attackRoll) {
        return attack / (2.0 * (defence + 1.0));
    }
    return 1.0 - (defence + 2.0) / (2.0 * (attack + 1.0));
}

double dps(double hitChance, std::int64_t maxHit, std::int64_t speedTicks) {
    // Half the max hit is the mean of a uniform roll from 0 to maxHit; an accurate 0 stays 0 here,
    // unlike in calculateWith.
    return hitChance * static_cast<double>(maxHit) * 0.5 / intervalSeconds(speedTicks);
}

double expectedHitsToKill(std::int64_t hitpoints, double hitChance, std::int64_t maxHit) {
    // Zero stands for "no answer", not for an instant kill. The negated comparison also catches a
    // hit chance that is not a number.
    if (hitpoints < 1 || maxHit < 1 || !(hitChance > 0)) {
        return 0;
    }
    const double outcomes = static_cast<double>(maxHit) + 1.0;
    // The chance that an attack lowers the hitpoints at all: it must be accurate and must not roll
    // one of the maxHit + 1 outcomes, the 0.
    const double anyDamage = hitChance * static_cast<double>(maxHit) / outcomes;
    if (!(anyDamage > 0)) {
        return 0;
    }
    const double eachDamage = hitChance / outcomes;
    // expected[h]: attacks still needed with h hitpoints left; a killing blow adds nothing.
    std::vector<double> expected(static_cast<std::size_t>(hitpoints) + 1, 0.0);
    for (std::int64_t h = 1; h <= hitpoints; ++h) {
        // Damage of h or more kills and leaves nothing to add, so the sum stops at h - 1.
        const std::int64_t lastDamage = std::min(maxHit, h - 1);
        double sum = 0;
        for (std::int64_t d = 1; d <= lastDamage; ++d) {
            sum += expected[static_cast<std::size_t>(h - d)];
        }
        // An attack without damage leaves h unchanged, so expected[h] stands on both sides of its
        // equation; solving for it gives the division by anyDamage. With hit chance 1 and max hit
        // 1, one hitpoint takes 1 / 0.5 = 2 attacks and two take (1 + 0.5 * 2) / 0.5 = 4.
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

// The empty adjuster converts to false, so the levels are used as computed.
Rolls meleeRangedRolls(const MeleeRangedRollRequest& request) { return meleeRangedRolls(request, {}); }

Rolls meleeRangedRolls(const MeleeRangedRollRequest& request, const BasisAdjuster& adjust) {
    const std::int64_t accuracyBoost = request.potion.accuracyBoost(request.accuracyLevel, request.style);
    const std::int64_t strengthBoost = request.potion.strengthBoost(request.strengthLevel, request.style);
    DpsLevelBasis basis;
    basis.effAtk =
        effectiveLevel(request.accuracyLevel, accuracyBoost, request.prayer.accuracyMultiplier, request.stanceAccuracy);
    basis.effStr =
        effectiveLevel(request.strengthLevel, strengthBoost, request.prayer.strengthMultiplier, request.stanceStrength);
    // Runs once both levels are known and before anything is derived from them, so a changed level
    // reaches the max hit and the attack roll alike.
    if (adjust) {
        adjust(basis);
    }
    Rolls rolls;
    rolls.effAtk = basis.effAtk;
    rolls.effStr = basis.effStr;
    std::int64_t strengthBonus = 0;
    if (isMelee(request.style)) {
        strengthBonus = request.equipment.strength;
    } else if (request.style == DpsCombatStyle::ranged) {
        strengthBonus = request.equipment.rangedStrength;
    }
    // This is a second floor on top of the one in maxHit: 39 with a multiplier of 1.15 is 44.85
    // and becomes 44.
    rolls.maxHit =
        nonNegative(floorToInt(request.damageMultiplier * static_cast<double>(maxHit(rolls.effStr, strengthBonus))));
    rolls.attackRoll = attackRoll(rolls.effAtk, request.equipment.attackBonus(request.style));
    // No percentage is applied to the roll in this function, so raw and final figures start out
    // equal; in magicRolls they can differ.
    rolls.rawAttackRoll = rolls.attackRoll;
    rolls.rawMaxHit = rolls.maxHit;
    rolls.defenceRoll =
        defenceRoll(request.target.defenceLevel.value_or(0), request.target.styleDefence(request.style).value_or(0));
    return rolls;
}

Rolls magicRolls(const DpsInput& input, const DpsEquipmentBonuses& equipment, std::int64_t stanceAccuracy) {
    return magicRolls(input, equipment, stanceAccuracy, {});
}

Rolls magicRolls(const DpsInput& input, const DpsEquipmentBonuses& equipment, std::int64_t stanceAccuracy,
                 const BasisAdjuster& adjust) {
    const std::int64_t magic = input.visibleLevels.magic;
    const std::int64_t boost = input.potion.accuracyBoost(magic, DpsCombatStyle::magic);
    const auto weapon = input.equipment.find(DpsEquipmentSlot::weapon);
    // The end check must come first, since the weapon entry is read right after it.
    const bool poweredStaff = weapon != input.equipment.end() && PoweredStaffModifier::isPoweredStaff(weapon->second);

    // Magic accuracy adds 9, and 2 more on the accurate stance only (its table figure less one).
    DpsLevelBasis basis;
    basis.effAtk = floorToInt(input.prayer.accuracyMultiplier * static_cast<double>(magic + boost)) + 9 +
                   std::max<std::int64_t>(0, stanceAccuracy - 1);
    // Reported but not used for damage: the magic max hits below start from the spell or staff and
    // the boosted level.
    basis.effStr = magic + boost + 8;
    std::int64_t attackBonus = equipment.attack.magic;
    std::int64_t gearDamageTenths = equipment.magicDamageTenths;
    // The factor multiplies the gear's accuracy and damage before the cap is applied. The prayer's
    // percentage is added afterwards, so it is neither multiplied nor capped.
    if (const auto factor = PoweredStaffModifier::gearBonusFactor(input)) {
        attackBonus *= *factor;
        gearDamageTenths = std::min(PoweredStaffModifier::kShadowDamageTenthsCap, gearDamageTenths * *factor);
    }
    basis.magicDamageTenths = gearDamageTenths + input.prayer.magicDamagePercent * 10;
    // Must come before the rolls, because the accuracy percentage and the damage tenths that the
    // adjuster may change are read from basis further down.
    if (adjust) {
        adjust(basis);
    }

    Rolls rolls;
    rolls.effAtk = basis.effAtk;
    rolls.effStr = basis.effStr;
    rolls.rawAttackRoll = attackRoll(rolls.effAtk, attackBonus);
    // Salve, the smoke staff and the like add up to one percentage, applied once.
    rolls.attackRoll = DpsFraction{100 + basis.magicAccuracyPercent, 100}.of(rolls.rawAttackRoll);

    // A few targets meet magic with their defence level instead of their magic level.
    const bool defendsWithDefence =
        DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("magic_defence_from_defence");
    std::int64_t defenceLevel = 0;
    // If the flag is set but the defence level is absent, the magic level is still tried next.
    if (defendsWithDefence && input.target.defenceLevel) {
        defenceLevel = *input.target.defenceLevel;
    } else if (input.target.magicLevel) {
        defenceLevel = *input.target.magicLevel;
    } else {
        // The missing magic level is noted even when a substitute is found; without one the
        // defence level counts as 0.
        rolls.notes.emplace_back("magic defence level unknown");
        if (input.target.defenceLevel) {
            rolls.notes.emplace_back("magic defence: falling back to defence level");
            defenceLevel = *input.target.defenceLevel;
        }
    }
    rolls.defenceRoll = defenceRoll(defenceLevel, input.target.magicDef.value_or(0));

    // M = B + ⌊B·S/1000⌋ with S in tenths of a percent: one floor for every damage bonus.
    const auto withDamage = [&basis](std::int64_t base) {
        // A base of 24 with 150 tenths, or 15 percent, gains 3 from 3.6 and becomes 27.
        return base + DpsFraction{basis.magicDamageTenths, 1000}.of(base);
    };
    // A spell with a known base hit takes precedence over the staff's built-in attack. The raw
    // figure keeps the hit before damage bonuses, for rules that need the base.
    if (input.spell && input.spell->baseMaxHit) {
        rolls.rawMaxHit = ElementalSpells::baseMaxHit(*input.spell, magic + boost);
        rolls.maxHit = nonNegative(withDamage(rolls.rawMaxHit));
    } else if (poweredStaff) {
        const auto family = PoweredStaffModifier::formulaFamily(weapon->second);
        if (!family) {
            rolls.notes.emplace_back(PoweredStaffModifier::kUnrecognizedFamilyNote);
        } else {
            rolls.rawMaxHit = PoweredStaffModifier::baseMaxHit(*family, magic + boost);
            rolls.maxHit = nonNegative(withDamage(rolls.rawMaxHit));
        }
    } else if (!input.spell) {
        // The two notes tell a missing spell apart from a chosen spell whose base hit is not
        // recorded.
        rolls.notes.emplace_back("magic spell / powered-staff base max hit");
    } else {
        rolls.notes.emplace_back("magic spell base max hit unverified");
    }
    return rolls;
}

double expectedAttacksToKill(std::int64_t hitpoints, const DpsDamageDistribution& attack) {
    const auto& chances = attack.chances();
    // Index 0 holds misses as well as accurate zeros, so the rest is the chance to do damage. This
    // requires the chances to add up to 1.
    const double anyDamage = 1.0 - chances[0];
    // The small margin treats rounding residue in the summed chances as no damage, which would
    // otherwise give an absurdly long kill.
    if (hitpoints < 1 || !(anyDamage > 1e-12)) {
        return 0;
    }
    const auto highest = static_cast<std::int64_t>(chances.size()) - 1;
    // expected[h]: attacks still needed with h hitpoints left; a killing blow adds nothing.
    std::vector<double> expected(static_cast<std::size_t>(hitpoints) + 1, 0.0);
    for (std::int64_t h = 1; h <= hitpoints; ++h) {
        const std::int64_t lastDamage = std::min(highest, h - 1);
        double sum = 0;
        for (std::int64_t d = 1; d <= lastDamage; ++d) {
            sum += chances[static_cast<std::size_t>(d)] * expected[static_cast<std::size_t>(h - d)];
        }
        // The same recurrence as in expectedHitsToKill, but each damage is weighted by its own
        // chance because the attack need not be uniform.
        expected[static_cast<std::size_t>(h)] = (1.0 + sum) / anyDamage;
    }
    return expected[static_cast<std::size_t>(hitpoints)];
}

namespace {

// The mean of an accurate hitsplat rolled uniformly in low..high, a 0 dealing 1.
double plainHitMean(std::int64_t low, std::int64_t high) {
    const auto count = static_cast<double>(high - low + 1);
    double sum = static_cast<double>(low + high) * count / 2.0;
    // The outcome 0 contributes 1 in place of 0: for 0..4 the sum 10 becomes 11 and the mean 2.2.
    // A range of 0..0 keeps its mean of 0.
    if (low == 0 && high >= 1) {
        sum += 1;
    }
    return sum / count;
}

// The one calculation behind `calculate` and `dpsOnly`: the expected time to
// kill is the costly part, and only `calculate` asks for it.
DpsOutput calculateWith(const DpsInput& input, bool withKillTime) {
    auto [bonuses, weaponSpeedTicks] = DpsCalculator::aggregateBonuses(input.equipment);
    const auto& rules = GearModifiers::pipeline();

    ModifierState state;
    std::int64_t ticks = 0;
    // A casting time is taken as it is, while a weapon's speed still goes through the stance.
    if (const auto spell = spellTicks(input)) {
        ticks = *spell;
    } else if (weaponSpeedTicks) {
        ticks = DpsStanceResolver::speedTicks(*weaponSpeedTicks, input.stance);
    } else {
        state.addNote("weapon attack speed unknown");
        ticks = input.stance == DpsStance::rapid ? kUnknownSpeedTicksRapid : kUnknownSpeedTicks;
    }

    // The firing rules are picked once from the unchanged input, so the same set in the same order
    // takes part in the bonus, level and state steps.
    std::vector<const GearModifier*> firing;
    for (const auto& rule : rules) {
        if (rule->applies(input)) {
            firing.push_back(rule.get());
        }
    }
    for (const auto* rule : firing) {
        rule->adjustBonuses(bonuses, input);
    }
    // The quiver's ranged bonuses count only for a weapon that fires what it holds.
    const auto quiver = DpsQuiver::use(input.equipment);
    // Takes the ammo slot's share back out of the totals. It happens after adjustBonuses, so the
    // gear rules still see the sums with that share included.
    if (quiver != DpsQuiver::Use::counts) {
        if (const auto ammo = input.equipment.find(DpsEquipmentSlot::ammo); ammo != input.equipment.end()) {
            bonuses.attack.ranged -= ammo->second.bonuses.attack.ranged;
            bonuses.rangedStrength -= ammo->second.bonuses.rangedStrength;
        }
    }
    // The callback is run inside the roll functions, at the point where the levels exist but the
    // rolls do not.
    const Rolls rolls = rollsForStyle(input, bonuses, [&firing, &input](DpsLevelBasis& basis) {
        for (const auto* rule : firing) {
            rule->adjustBasis(basis, input);
        }
    });
    for (const auto& note : rolls.notes) {
        state.addNote(note);
    }
    state.attackRoll = nonNegative(rolls.attackRoll);
    state.maxHit = rolls.maxHit;
    state.baseAttackRoll = nonNegative(rolls.rawAttackRoll);
    state.baseMaxHit = rolls.rawMaxHit;
    const std::int64_t defence = nonNegative(rolls.defenceRoll);

    // Each rule works on the result of the one before, so order matters. Clamping after every step
    // keeps a negative roll or hit from reaching the next rule.
    for (const auto* rule : firing) {
        rule->transform(state, input);
        state.appliedModifierIDs.push_back(rule->id());
        state.attackRoll = nonNegative(state.attackRoll);
        state.maxHit = nonNegative(state.maxHit);
    }

    DpsOutput output;
    // A bow or crossbow without ammunition it can fire does not attack at all.
    if (input.style == DpsCombatStyle::ranged) {
        output.zeroDamageReason = DpsQuiver::cannotAttackReason(input.equipment);
    }
    // Zeroing the rolls is not enough: a rule may have set hitsplats, a proc with a flat bonus or
    // a fixed hit chance, each of which could still produce damage.
    if (output.zeroDamageReason) {
        state.attackRoll = 0;
        state.maxHit = 0;
        state.hitsplats.clear();
        state.procs.clear();
        state.hitChanceOverride.reset();
    }
    // An override from a gear rule wins over the rolls. With an attack roll of 0 the formula
    // yields 0.
    output.hitChance = state.hitChanceOverride.value_or(hitChance(state.attackRoll, defence));

    std::vector<const DpsTargetRule*> targetRules;
    for (const auto& rule : DpsTargetRules::pipeline()) {
        if (rule->applies(input)) {
            // A replacing rule discards the target rules collected so far and ends the search. A
            // reason already set by the weapon check is kept.
            if (rule->replacesOthers()) {
                targetRules = {rule.get()};
                output.appliedTargetRules = {rule->id()};
                if (!output.zeroDamageReason) {
                    output.zeroDamageReason = rule->zeroReason(input);
                }
                break;
            }
            targetRules.push_back(rule.get());
            output.appliedTargetRules.push_back(rule->id());
        }
    }
    // Rules that set no hitsplats get a single one from 0 to the max hit. Ranges set by a rule are
    // used as given, so later changes to state.maxHit do not alter them.
    const auto hitsplats = state.hitsplats.empty() ? std::vector<DpsHitRange>{{0, state.maxHit}} : state.hitsplats;
    DpsDamageDistribution attack;
    std::int64_t highest = 0;
    double meanDamage = 0;
    // Without procs or target rules a hitsplat is a plain uniform roll with an
    // accurate 0 counted as 1: its mean and top need no distribution.
    const bool plain = state.procs.empty() && targetRules.empty();
    for (const auto& range : hitsplats) {
        // The shortcut clamps the range the way uniform does, so both routes agree on its ends.
        if (plain && !withKillTime) {
            const std::int64_t low = std::max<std::int64_t>(0, range.min);
            const std::int64_t high = std::max(low, range.max);
            highest += high;
            meanDamage += output.hitChance * plainHitMean(low, high);
            continue;
        }
        auto hit = DpsDamageDistribution::uniform(range);
        for (const auto& proc : state.procs) {
            hit = hit.withProc(proc);
        }
        // Procs come first and see the rolled 0, so a proc's bonus can lift it; only a remaining 0
        // becomes 1. Target rules then see the final accurate damage, and misses are mixed in
        // last.
        hit = hit.withAccurateZeroAsOne();
        for (const auto* rule : targetRules) {
            hit = rule->transform(hit, input);
        }
        highest += hit.highest();
        // The mean of a sum is the sum of the means: only the time to kill needs the whole distribution.
        if (plain) {
            // Uses the same formula as the shortcut above, so calculate and dpsOnly arrive at the
            // same damage per second.
            meanDamage += output.hitChance * plainHitMean(std::max<std::int64_t>(0, range.min),
                                                          std::max(std::max<std::int64_t>(0, range.min), range.max));
        } else {
            meanDamage += output.hitChance * hit.mean();
        }
        if (withKillTime) {
            // The attack starts as a certain 0, which leaves the first sum unchanged. Accuracy is
            // applied per hitsplat, so one can miss while another lands.
            attack = attack.plus(hit.withHitChance(output.hitChance));
        }
    }

    output.effAtk = rolls.effAtk;
    output.effStr = rolls.effStr;
    output.maxHit = state.maxHit;
    // Adds up the tops of the hitsplats after procs and target rules, so it can differ from
    // maxHit, which is the figure the gear rules left.
    output.displayMaxHit = highest;
    output.attackRoll = state.attackRoll;
    output.defenceRoll = defence;
    output.attackIntervalSeconds = static_cast<double>(ticks) * kSecondsPerTick;
    output.dps = meanDamage / intervalSeconds(ticks);
    if (withKillTime) {
        // Unknown hitpoints count as 0, for which no kill time is computed and ttkSeconds becomes
        // 0.
        const double hits = expectedAttacksToKill(input.target.hitpoints.value_or(0), attack);
        output.ttkSeconds = hits > 0 ? output.attackIntervalSeconds * hits : 0;
        for (const auto& note : DpsUnmodelledRules::notes(input)) {
            state.addNote(note);
        }
        for (const auto& note : DpsUnmodelledRules::uncertainNotes(input, output.appliedTargetRules)) {
            state.addUncertain(note);
        }
    }
    // A reason for zero damage must not stand beside real damage, for instance when a target rule
    // gave one but some damage got through.
    if (output.dps > 0 || output.displayMaxHit > 0) {
        output.zeroDamageReason.reset();
    }
    // The lists are moved out of state, so nothing may read them from it after this point.
    output.appliedModifiers = std::move(state.appliedModifierIDs);
    output.notModeled = std::move(state.notModeled);
    output.uncertainRules = std::move(state.uncertain);
    return output;
}

}  // namespace

DpsOutput calculate(const DpsInput& input) { return calculateWith(input, true); }

// Skips the kill time and the notes on unmodelled rules, which suits callers that need just the
// rate.
double dpsOnly(const DpsInput& input) { return calculateWith(input, false).dps; }

DpsCalculationResult calculateLegacy(const DpsCalculationInput& input) {
    std::int64_t accuracyLevel = input.attackLevel;
    std::int64_t damageLevel = input.strengthLevel;
    std::int64_t strengthBonus = input.equipment.strength;
    if (input.style == DpsCombatStyle::ranged) {
        accuracyLevel = damageLevel = input.rangedLevel;
        strengthBonus = input.equipment.rangedStrength;
    } else if (input.style == DpsCombatStyle::magic) {
        accuracyLevel = damageLevel = input.magicLevel;
        // Whole percents take the place of the strength bonus, so 155 tenths count as 15.
        strengthBonus = input.equipment.magicDamageTenths / 10;
    }

    DpsCalculationResult result;
    // The same potion boost and style bonus enter both levels here, and the caller supplies them
    // ready-made.
    result.effectiveAttack =
        floorToInt(input.prayerAttackMultiplier * static_cast<double>(accuracyLevel + input.potionBoost)) +
        input.styleBonus + 8;
    result.effectiveStrength =
        floorToInt(input.prayerStrengthMultiplier * static_cast<double>(damageLevel + input.potionBoost)) +
        input.styleBonus + 8;
    const auto baseMaximum = maxHit(result.effectiveStrength, strengthBonus);
    result.maxHit = nonNegative(floorToInt(input.damageMultiplier * static_cast<double>(baseMaximum)));
    // Clamped before hitChance is called, which depends on rolls of zero or more.
    result.attackRoll = nonNegative(attackRoll(result.effectiveAttack, input.equipment.attackBonus(input.style)));
    result.defenceRoll = nonNegative(defenceRoll(input.targetDefenceLevel, input.targetStyleDefence));
    result.hitChance = hitChance(result.attackRoll, result.defenceRoll);
    result.attackIntervalSeconds = intervalSeconds(input.weaponSpeedTicks);
    result.dps = dps(result.hitChance, result.maxHit, input.weaponSpeedTicks);
    return result;
}

}  // namespace orvane::DpsEngine
