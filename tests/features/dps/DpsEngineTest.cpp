/*
 * Checks the damage arithmetic of DpsEngine against figures worked out by hand. The single
 * formulas are tested first; then calculate runs them as a chain from effective levels through
 * rolls, hit chance and maximum hit to damage per second and kill time. A melee and a magic
 * loadout are the base, and the later tests change a few of their fields and look at what moves.
 * Data the engine lacks must come out as a default figure with a note, or as 0.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsFixtures.h"

namespace orvane {
namespace {

using testing::dpsItem;
using testing::dpsTarget;

DpsInput meleeExample() {
    auto weapon = dpsItem(DpsEquipmentSlot::weapon, std::nullopt, "Sword", 4);
    weapon.bonuses.attack.slash = 100;
    weapon.bonuses.strength = 100;
    DpsInput input;
    input.style = DpsCombatStyle::slash;
    input.stance = DpsStance::aggressive;
    input.visibleLevels = {99, 99, 1, 1};
    input.potion = PotionBoost::superCombat();
    input.prayer = PrayerBoost::piety();
    input.equipment = {{DpsEquipmentSlot::weapon, weapon}};
    input.target = dpsTarget(100, 50);
    input.target.hitpoints = 200;
    return input;
}

DpsInput magicExample() {
    auto weapon = dpsItem(DpsEquipmentSlot::weapon, std::nullopt, "Staff", 5);
    weapon.bonuses.attack.magic = 100;
    weapon.bonuses.magicDamageTenths = 100;
    DpsInput input;
    input.style = DpsCombatStyle::magic;
    input.stance = DpsStance::accurate;
    input.visibleLevels = {1, 1, 1, 99};
    input.prayer = PrayerBoost::augury();
    input.equipment = {{DpsEquipmentSlot::weapon, weapon}};
    input.spell = SpellChoice{"surge", "Surge", 30};
    input.target = dpsTarget(100, 50);
    return input;
}

TEST(DpsEngine, BaseFormulas) {
    EXPECT_EQ(DpsEngine::effectiveLevel(99, 0, 1.2, 3), 129);  // floor(118.8) + 3 + 8
    EXPECT_EQ(DpsEngine::maxHit(0, 0), 0);                     // floor(0.5)
    EXPECT_EQ(DpsEngine::maxHit(156, -64), 0);
    EXPECT_EQ(DpsEngine::maxHit(156, 100), 40);  // floor(39.975 + 0.5)
    // Two branches: up to an equal roll the chance is a / (2 × (d + 1)), so 100 against 100 gives
    // 100 / 202; a higher attack roll uses 1 - (d + 2) / (2 × (a + 1)).
    EXPECT_DOUBLE_EQ(DpsEngine::hitChance(100, 100), 100.0 / 202.0);
    EXPECT_DOUBLE_EQ(DpsEngine::hitChance(200, 100), 1.0 - 102.0 / 402.0);
    // A speed of 0 ticks counts as one tick of 0.6 s, which keeps the division finite.
    EXPECT_DOUBLE_EQ(DpsEngine::dps(0.5, 40, 0), 0.5 * 40 * 0.5 / 0.6);
}

TEST(DpsEngine, ExpectedHitsToKill) {
    // Each attack deals 0 or 1 with equal chance: two attacks on average.
    EXPECT_DOUBLE_EQ(DpsEngine::expectedHitsToKill(1, 1, 1), 2);
    // Two hitpoints, damage 0..1 each at chance 1/2: 2 + 2 attacks.
    EXPECT_DOUBLE_EQ(DpsEngine::expectedHitsToKill(2, 1, 1), 4);
    // A maximum far above the hitpoints: any damage kills, so 1 / q with q = 100/101.
    EXPECT_DOUBLE_EQ(DpsEngine::expectedHitsToKill(1, 1, 100), 1.01);
    // A kill that cannot happen is reported as 0 and not as infinity, so 0 must not be read as an
    // instant kill.
    EXPECT_EQ(DpsEngine::expectedHitsToKill(0, 1, 10), 0);
    EXPECT_EQ(DpsEngine::expectedHitsToKill(10, 0, 10), 0);
    EXPECT_EQ(DpsEngine::expectedHitsToKill(10, 0.5, 0), 0);
    EXPECT_DOUBLE_EQ(DpsEngine::ttkSeconds(1, 1, 1, 4), 2 * 2.4);
    EXPECT_EQ(DpsEngine::ttkSeconds(1, 0, 1, 4), 0);
}

TEST(DpsEngine, WorkedMeleeExample) {
    const auto output = DpsEngine::calculate(meleeExample());
    // Piety's 1.2 on a level boosted to 118 gives 141, plus 8 is 149. The aggressive stance adds
    // its 3 to strength only: 145 + 3 + 8 = 156.
    EXPECT_EQ(output.effAtk, 149);
    EXPECT_EQ(output.effStr, 156);
    EXPECT_EQ(output.maxHit, 40);
    EXPECT_EQ(output.displayMaxHit, 40);
    // 149 × (100 + 64) = 24436 against (100 + 9) × (50 + 64) = 12426, hence a chance of 1 - 12428
    // / 48874.
    EXPECT_EQ(output.attackRoll, 24436);
    EXPECT_EQ(output.defenceRoll, 12426);
    EXPECT_NEAR(output.hitChance, 0.745713, 5e-7);
    EXPECT_DOUBLE_EQ(output.attackIntervalSeconds, 2.4);
    // An accurate roll of 0 deals 1: p × (20 + 1/41) / 2.4, not p × 20 / 2.4.
    EXPECT_NEAR(output.dps, 6.2219, 5e-5);
    // The plain formula leaves an accurate 0 at 0. The output's kill time counts it as 1 and so
    // comes out shorter: 34.2316 / 2.4 is about 14.263 attacks, not 14.2816.
    EXPECT_NEAR(DpsEngine::expectedHitsToKill(200, output.hitChance, output.maxHit), 14.2816, 5e-5);
    EXPECT_NEAR(output.ttkSeconds, 34.2316, 5e-5);
    EXPECT_TRUE(output.appliedModifiers.empty());
    EXPECT_TRUE(output.notModeled.empty());
}

TEST(DpsEngine, WorkedMagicExample) {
    const auto output = DpsEngine::calculate(magicExample());
    // Magic adds 9 where melee adds 8: floor(99 × 1.25) + 2 + 9 = 134. effStr comes from the magic
    // level too, 99 + 8, as strength is 1 here.
    EXPECT_EQ(output.effAtk, 134);
    EXPECT_EQ(output.effStr, 107);
    EXPECT_EQ(output.attackRoll, 21976);
    EXPECT_EQ(output.defenceRoll, 12426);
    EXPECT_EQ(output.maxHit, 34);  // floor(1.14 × 30)
    EXPECT_NEAR(output.hitChance, 0.717250, 5e-7);
    EXPECT_NEAR(output.dps, 4.0712, 5e-5);  // p × (17 + 1/35) / 3
    EXPECT_TRUE(output.notModeled.empty());
}

TEST(DpsEngine, RangedStanceBonusOnlyWhenAccurate) {
    auto input = meleeExample();
    input.style = DpsCombatStyle::ranged;
    input.potion = PotionBoost::none();
    input.prayer = PrayerBoost::none();
    input.visibleLevels.ranged = 90;
    input.stance = DpsStance::accurate;
    auto output = DpsEngine::calculate(input);
    EXPECT_EQ(output.effAtk, 101);
    EXPECT_EQ(output.effStr, 101);
    input.stance = DpsStance::longrange;
    output = DpsEngine::calculate(input);
    EXPECT_EQ(output.effAtk, 98);
    EXPECT_EQ(output.effStr, 98);
}

TEST(DpsEngine, MissingFiguresBecomeDefaultsAndNotes) {
    auto input = meleeExample();
    input.stance = DpsStance::rapid;
    input.equipment.at(DpsEquipmentSlot::weapon).speedTicks.reset();
    auto output = DpsEngine::calculate(input);
    // Without a speed there is still a usable interval, here three ticks of 0.6 s, and the note
    // tells that it is assumed.
    EXPECT_DOUBLE_EQ(output.attackIntervalSeconds, 1.8);
    EXPECT_EQ(output.notModeled, std::vector<std::string>{"weapon attack speed unknown"});

    input.target.hitpoints.reset();
    EXPECT_EQ(DpsEngine::calculate(input).ttkSeconds, 0);

    auto magic = magicExample();
    magic.target.magicLevel.reset();
    magic.target.defenceLevel.reset();
    output = DpsEngine::calculate(magic);
    EXPECT_EQ(output.notModeled, std::vector<std::string>{"magic defence level unknown"});
    // With neither level known the level counts as 0, and just the added 9 is left.
    EXPECT_EQ(output.defenceRoll, 9 * (50 + 64));

    magic.target.defenceLevel = 100;
    output = DpsEngine::calculate(magic);
    // The comparison fixes the order of the notes as well. The roll is the one a magic level of
    // 100 would give.
    EXPECT_EQ(output.notModeled, (std::vector<std::string>{"magic defence level unknown",
                                                           "magic defence: falling back to defence level"}));
    EXPECT_EQ(output.defenceRoll, 12426);
}

// A chosen spell decides first, then the family flag of a powered staff; with neither, a note says
// what is missing. Prayer and gear damage are zeroed so that the base hit shows unscaled.
TEST(DpsEngine, MagicMaximumHitSources) {
    auto input = magicExample();
    input.prayer = PrayerBoost::none();
    input.equipment.at(DpsEquipmentSlot::weapon).bonuses.magicDamageTenths = 0;
    auto& staff = input.equipment.at(DpsEquipmentSlot::weapon);
    staff.flagsJSON = R"(["powered_staff","trident_swamp"])";

    // The spell decides even with a powered staff worn.
    EXPECT_EQ(DpsEngine::calculate(input).maxHit, 30);

    // Swamp trident at 99 + 4: k = floor(103 / 3) = 34, base 32.
    input.spell.reset();
    input.potion = PotionBoost::magic();
    auto output = DpsEngine::calculate(input);
    EXPECT_EQ(output.maxHit, 32);
    EXPECT_EQ(output.appliedModifiers, std::vector<std::string>{"powered_staff"});
    EXPECT_TRUE(output.notModeled.empty());

    // An unknown family is noted once although two steps report it.
    staff.flagsJSON = R"(["powered_staff"])";
    output = DpsEngine::calculate(input);
    EXPECT_EQ(output.maxHit, 0);
    EXPECT_EQ(output.notModeled, std::vector<std::string>{"powered staff: unrecognized formula family"});

    staff.flagsJSON.reset();
    output = DpsEngine::calculate(input);
    EXPECT_EQ(output.notModeled, std::vector<std::string>{"magic spell / powered-staff base max hit"});
    input.spell = SpellChoice{"unknown", "Unknown", std::nullopt};
    output = DpsEngine::calculate(input);
    EXPECT_EQ(output.maxHit, 0);
    EXPECT_EQ(output.notModeled, std::vector<std::string>{"magic spell base max hit unverified"});
}

// Bonuses below -64 give negative rolls; the hit chance must stay within 0..1.
TEST(DpsEngine, NegativeRollsCountAsZero) {
    auto input = meleeExample();
    input.equipment.at(DpsEquipmentSlot::weapon).bonuses.attack.slash = -100;
    auto output = DpsEngine::calculate(input);
    EXPECT_EQ(output.attackRoll, 0);
    EXPECT_EQ(output.hitChance, 0);
    EXPECT_EQ(output.dps, 0);
    EXPECT_EQ(output.ttkSeconds, 0);

    input = meleeExample();
    input.target.slashDef = -100;
    output = DpsEngine::calculate(input);
    EXPECT_EQ(output.defenceRoll, 0);
    // Even a defence roll of 0 leaves 2 / 48874 to miss, so the chance stays just below 1.
    EXPECT_DOUBLE_EQ(output.hitChance, 1.0 - 2.0 / (2.0 * 24437.0));
}

}  // namespace
}  // namespace orvane
