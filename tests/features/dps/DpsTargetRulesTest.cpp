/*
 * Checks the rules by which a target changes the damage it takes, at the values where a rule
 * starts or stops applying. Most cases run a full DpsEngine calculation on an input from one
 * builder, varying the target's attributes, the style, the weapon's flags and the strength bonus.
 * The engine reports the plain maximum and the maximum after target rules separately, so a case
 * checks both along with the ids of the applied rules. Two further tests look at the spread of
 * capped hits and at the stage where void gear takes effect.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsFixtures.h"
#include "features/dps/targets/DpsTargetRules.h"

namespace orvane {
namespace {

using testing::dpsItem;
using testing::dpsTarget;
using Slot = DpsEquipmentSlot;
using Strings = std::vector<std::string>;

// A weapon with the given flags and a maximum hit set by the strength bonus.
DpsInput attackOn(const char* attributes, DpsCombatStyle style, const char* flags, std::int64_t strengthBonus) {
    DpsInput input;
    input.style = style;
    // Aggressive adds 3 for melee strength and nothing for ranged, which is why the same bonus
    // gives 63 with one and 61 with the other.
    input.stance = DpsStance::aggressive;
    input.visibleLevels = {99, 99, 99, 99};
    auto weapon = dpsItem(Slot::weapon, flags, "Weapon", 4);
    // Both strength bonuses are set so that one parameter serves melee and ranged. The results fit
    // floor((effective level × (bonus + 64) + 320) / 640): with level 110 and bonus 300 that is
    // 40360 / 640, or 63.
    weapon.bonuses.strength = strengthBonus;
    weapon.bonuses.rangedStrength = strengthBonus;
    weapon.bonuses.attack = {200, 200, 200, 200, 200};
    input.equipment[Slot::weapon] = weapon;
    input.target = dpsTarget(1, 0, attributes);
    return input;
}

// Each target rule at its edges: the shown maximum is the highest total one attack can deal.
TEST(DpsTargetRules, EachRuleAtItsBoundaries) {
    const auto S = DpsCombatStyle::stab;
    const auto C = DpsCombatStyle::crush;
    const auto R = DpsCombatStyle::ranged;
    struct Case {
        const char* name;
        const char* attributes;
        DpsCombatStyle style;
        const char* flags;
        std::int64_t strengthBonus;
        std::int64_t plainMax;  // the maximum with no target rule
        // Reductions round down: 63 halved is 31, four fifths of 63 is 50, and a seventh of 61 is
        // 8. Where a maximum of 1 would fall to 0, the Kraken and Tormented Demon rules keep it at
        // 1. The fang's 54 comes from its own band, 63 − 9, and not from a target rule.
        std::int64_t shownMax;
        // Compared exactly. A rule is listed when it applies even if the figure does not move, as
        // with Zulrah at 50.
        Strings rules;
    };
    // 99 strength or ranged, no boosts: bonus 300 gives 63 melee and 61 ranged, 233 and 239 ranged 50 and 51.
    const Case cases[] = {
        {"Zulrah: 50 stays", R"(["zulrah"])", R, R"([])", 233, 50, 50, {"zulrah_cap"}},
        {"Zulrah: 51 is capped", R"(["zulrah"])", R, R"([])", 239, 51, 50, {"zulrah_cap"}},
        {"Kraken: ranged at least 1", R"(["kraken"])", R, R"([])", -60, 1, 1, {"kraken_ranged"}},
        {"Kraken: ranged a seventh", R"(["kraken"])", R, R"([])", 300, 61, 8, {"kraken_ranged"}},
        {"Kraken: melee untouched", R"(["kraken"])", C, R"([])", 300, 63, 63, {}},
        {"Corp halves a crush", R"(["corporeal_beast"])", C, R"([])", 300, 63, 31, {"corporeal_beast"}},
        {"Corp: a halberd's stab is whole", R"(["corporeal_beast"])", S, R"(["polearm"])", 300, 63, 63, {}},
        {"Corp: a spear's stab is whole", R"(["corporeal_beast"])", S, R"(["spear"])", 300, 63, 63, {}},
        {"Corp: the fang's stab is whole", R"(["corporeal_beast"])", S, R"(["fang"])", 300, 63, 54, {}},
        {"Corp: a halberd's crush is halved",
         R"(["corporeal_beast"])",
         C,
         R"(["polearm"])",
         300,
         63,
         31,
         {"corporeal_beast"}},
        {"Corp: the blue moon spear is halved",
         R"(["corporeal_beast"])",
         S,
         R"(["spear","blue_moon_spear"])",
         300,
         63,
         31,
         {"corporeal_beast"}},
        {"flying: melee deals nothing", R"(["flying"])", C, R"([])", 300, 63, 0, {"flying_melee"}},
        {"flying: a halberd reaches", R"(["flying"])", C, R"(["polearm"])", 300, 63, 63, {}},
        {"flying: ranged reaches", R"(["flying"])", R, R"([])", 300, 61, 61, {}},
        {"Vespula: not even a halberd", R"(["flying","vespula"])", C, R"(["polearm"])", 300, 63, 0, {"flying_melee"}},
        {"Tormented Demon: a fifth off", R"(["tormented_demon"])", C, R"([])", 300, 63, 50, {"tormented_demon"}},
        {"Tormented Demon: at least 1", R"(["tormented_demon"])", C, R"([])", -60, 1, 1, {"tormented_demon"}},
        {"Tormented Demon: demonbane passes", R"(["tormented_demon"])", C, R"(["demonbane"])", 300, 63, 63, {}},
        {"Tormented Demon: abyssal passes", R"(["tormented_demon"])", C, R"(["abyssal_weapon"])", 300, 63, 63, {}},
    };
    for (const auto& c : cases) {
        const auto output = DpsEngine::calculate(attackOn(c.attributes, c.style, c.flags, c.strengthBonus));
        // Target rules must leave maxHit alone; their effect shows in displayMaxHit.
        EXPECT_EQ(output.maxHit, c.plainMax) << c.name;
        EXPECT_EQ(output.displayMaxHit, c.shownMax) << c.name;
        EXPECT_EQ(output.appliedTargetRules, c.rules) << c.name;
    }
}

// Zulrah's cap spreads a capped hit over 45..50, so the average stays below the cap.
TEST(DpsTargetRules, ZulrahSpreadsCappedHits) {
    const auto& rules = DpsTargetRules::pipeline();
    const auto zulrah = std::find_if(rules.begin(), rules.end(), [](const auto& r) { return r->id() == "zulrah_cap"; });
    // Stops the test here if the id is gone, because the iterator is dereferenced below.
    ASSERT_NE(zulrah, rules.end());
    // Every incoming hit is 60, so the whole distribution lies above the cap and the mean is that
    // of 45 to 50: 285 / 6 = 47.5.
    const auto hit = (*zulrah)->transform(DpsDamageDistribution::uniform({60, 60}), DpsInput{});
    EXPECT_DOUBLE_EQ(hit.mean(), 47.5);
    EXPECT_EQ(hit.highest(), 50);
}

// Rules on effective levels: void scales the level, not the finished roll.
TEST(DpsTargetRules, VoidScalesEffectiveLevels) {
    auto input = attackOn("[]", DpsCombatStyle::crush, R"([])", 100);
    input.equipment[Slot::body] = dpsItem(Slot::body, R"(["void_melee"])");
    const auto plain = DpsEngine::calculate(attackOn("[]", DpsCombatStyle::crush, R"([])", 100));
    const auto output = DpsEngine::calculate(input);
    const DpsFraction tenPercent{11, 10};
    EXPECT_EQ(output.effStr, tenPercent.of(plain.effStr));
    EXPECT_EQ(output.maxHit, DpsEngine::maxHit(output.effStr, 100));
    // The order shows in the rounding. An effective attack of 107 scales to 117, and 117 × 264 is
    // 30888; scaling the finished roll of 28248 would give 31072.
    EXPECT_EQ(output.attackRoll, tenPercent.of(plain.effAtk) * (200 + 64));
}

}  // namespace
}  // namespace orvane
