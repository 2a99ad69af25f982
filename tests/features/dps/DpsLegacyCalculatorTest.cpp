/*
 * Checks the figures DpsCalculator::calculate returns against hand-computed ones, from effective
 * levels through the rolls to hit chance and DPS. slashInput supplies a fresh melee baseline, and
 * the edge cases change one field of it, so a different result can be traced to that field. The
 * disclosures are read as static data, without a calculation.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsCalculator.h"

namespace orvane {
namespace {

DpsCalculationInput slashInput() {
    DpsCalculationInput input;
    input.style = DpsCombatStyle::slash;
    input.attackLevel = 99;
    input.strengthLevel = 99;
    input.potionBoost = 19;
    input.prayerAttackMultiplier = 1.2;
    input.prayerStrengthMultiplier = 1.23;
    input.styleBonus = 3;
    input.equipment.attack.slash = 100;
    input.equipment.strength = 100;
    input.weaponSpeedTicks = 4;
    input.targetDefenceLevel = 100;
    input.targetStyleDefence = 50;
    return input;
}

// floor(1.2 × 118) + 3 + 8 = 152, floor(1.23 × 118) + 3 + 8 = 156; max floor(156 × 164 / 640 + 0.5) = 40.
TEST(DpsLegacyCalculator, OneFormulaForEveryStyle) {
    const auto result = DpsCalculator::calculate(slashInput());
    EXPECT_EQ(result.effectiveAttack, 152);
    EXPECT_EQ(result.effectiveStrength, 156);
    EXPECT_EQ(result.maxHit, 40);
    EXPECT_EQ(result.attackRoll, 152 * 164);
    // A roll is an effective level times bonus + 64, here (100 + 9) × (50 + 64) = 12426. The
    // attack roll of 24928 is higher, so the chance is one minus (12426 + 2) over twice the attack
    // roll plus one, about 0.751.
    EXPECT_EQ(result.defenceRoll, 109 * 114);
    EXPECT_DOUBLE_EQ(result.hitChance, 1.0 - 12428.0 / (2.0 * (152 * 164 + 1)));
    EXPECT_DOUBLE_EQ(result.attackIntervalSeconds, 2.4);
    // The average hit counts as half the maximum, 20 here, once per four ticks of 0.6 seconds.
    EXPECT_DOUBLE_EQ(result.dps, result.hitChance * 40 * 0.5 / 2.4);

    // Magic uses the melee maximum with the magic damage percent as strength bonus.
    DpsCalculationInput magic;
    magic.style = DpsCombatStyle::magic;
    magic.magicLevel = 99;
    magic.equipment.magicDamageTenths = 360;
    magic.equipment.attack.magic = 20;
    const auto magicResult = DpsCalculator::calculate(magic);
    EXPECT_EQ(magicResult.effectiveStrength, 107);
    EXPECT_EQ(magicResult.maxHit, 17);  // floor(107 × 100 / 640 + 0.5)
    EXPECT_EQ(magicResult.attackRoll, 107 * 84);
}

TEST(DpsLegacyCalculator, EdgeInputs) {
    auto input = slashInput();
    input.weaponSpeedTicks = 0;
    // Zero ticks counts as one tick, so the interval that DPS is divided by does not become zero.
    EXPECT_DOUBLE_EQ(DpsCalculator::calculate(input).attackIntervalSeconds, 0.6);

    input = slashInput();
    // The multiplier acts on damage alone: the maximum and DPS drop to zero while roll and chance
    // stay as they were.
    input.damageMultiplier = 0;
    const auto unmultiplied = DpsCalculator::calculate(slashInput());
    const auto result = DpsCalculator::calculate(input);
    EXPECT_EQ(result.maxHit, 0);
    EXPECT_EQ(result.dps, 0);
    EXPECT_EQ(result.attackRoll, unmultiplied.attackRoll);
    EXPECT_EQ(result.hitChance, unmultiplied.hitChance);

    // An attack bonus under -64 counts as a zero roll, not a negative chance.
    input = slashInput();
    input.equipment.attack.slash = -100;
    EXPECT_EQ(DpsCalculator::calculate(input).hitChance, 0);
}

TEST(DpsLegacyCalculator, Disclosures) {
    ASSERT_EQ(DpsCalculator::notModeledDisclosures.size(), 4u);
    EXPECT_EQ(DpsCalculator::notModeledDisclosures[1], "Enchanted bolt effects and Barrows set effects");
}

}  // namespace
}  // namespace orvane
