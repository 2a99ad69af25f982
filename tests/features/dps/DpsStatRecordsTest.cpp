/*
 * Pins down the small building blocks under the DPS figures: turning raw text into styles, slots
 * and stances, adding up equipment bonuses, and resolving what a stance does to levels and attack
 * speed. The cases favour edges, such as wrong letter case, a missing defence figure, speeds at or
 * below zero and broken attack-style JSON. The functions are called directly on small literals, so
 * a failure points at one lookup or rule.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsAttackStyleOption.h"
#include "features/dps/DpsCalculator.h"
#include "features/dps/DpsFixtures.h"
#include "features/dps/DpsStanceResolver.h"

namespace orvane {
namespace {

// The lookups compare raw text as it stands and give nullopt for a miss, so a caller with
// mixed-case data must lower it first. The labels are separate, capitalised text and are not valid
// input.
TEST(DpsStatRecords, RawValuesAreExactAndCaseSensitive) {
    EXPECT_EQ(dpsCombatStyle("slash"), DpsCombatStyle::slash);
    EXPECT_EQ(dpsCombatStyle("Slash"), std::nullopt);
    EXPECT_EQ(dpsEquipmentSlot("ammo"), DpsEquipmentSlot::ammo);
    EXPECT_EQ(dpsEquipmentSlot("feet"), std::nullopt);
    EXPECT_EQ(dpsStance("defensive_autocast"), DpsStance::defensiveAutocast);
    EXPECT_EQ(dpsStance("Accurate"), std::nullopt);
    EXPECT_EQ(label(DpsEquipmentSlot::amulet), "Amulet");
    EXPECT_EQ(label(DpsCombatStyle::ranged), "Ranged");
}

TEST(DpsStatRecords, StyleLookupsKeepMagicBeforeRanged) {
    // The positions are stab, slash, crush, magic, ranged. Swapping the last two would compile
    // without complaint, since the fields share a type, and would give 5 for magic here.
    const DpsStyleBonuses bonuses{1, 2, 3, 4, 5};
    EXPECT_EQ(bonuses.value(DpsCombatStyle::magic), 4);
    EXPECT_EQ(bonuses.value(DpsCombatStyle::ranged), 5);

    GameMonsterStats target;
    // Only the magic level is set, not a magic defence bonus, and the lookup must report the bonus
    // as absent instead of offering 100 in its place.
    target.magicLevel = 100;
    target.rangedDef = 7;
    EXPECT_EQ(target.styleDefence(DpsCombatStyle::magic), std::nullopt);
    EXPECT_EQ(target.styleDefence(DpsCombatStyle::ranged), 7);
}

TEST(DpsStatRecords, AggregateSumsEveryFieldAndTakesTheWeaponSpeed) {
    EXPECT_EQ(DpsCalculator::aggregateBonuses({}), DpsCalculator::AggregatedBonuses{});

    auto weapon = testing::dpsItem(DpsEquipmentSlot::weapon);
    weapon.bonuses = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 11, 12, 13, 14};
    // The ring carries a speed of 9 while the weapon has none, so a sum that took the speed from
    // any slot would show 9.
    auto ring = testing::dpsItem(DpsEquipmentSlot::ring, std::nullopt, {}, 9);
    ring.bonuses = weapon.bonuses;
    const auto summed =
        DpsCalculator::aggregateBonuses({{DpsEquipmentSlot::weapon, weapon}, {DpsEquipmentSlot::ring, ring}});
    // Both items carry the same bonuses, so each figure must come out exactly doubled; a field
    // left out of the sum would keep a different value.
    const DpsEquipmentBonuses doubled{{2, 4, 6, 8, 10}, {12, 14, 16, 18, 20}, 22, 24, 26, 28};
    EXPECT_EQ(summed.bonuses, doubled);
    EXPECT_EQ(summed.weaponSpeedTicks, std::nullopt) << "only the weapon slot's speed counts";

    weapon.speedTicks = 5;
    EXPECT_EQ(DpsCalculator::aggregateBonuses({{DpsEquipmentSlot::weapon, weapon}}).weaponSpeedTicks, 5);
}

TEST(DpsStanceResolver, InvisibleBonusesByStyle) {
    using S = DpsStanceResolver::Bonuses;
    struct Case {
        DpsStance stance;
        DpsCombatStyle style;
        S expected;
    };
    // The first figure of a pair rises with accurate, the second with aggressive. Accurate lifts
    // both for ranged, and longrange adds 1 for magic but nothing for ranged, so stance and style
    // must be looked up together.
    const Case cases[] = {
        {DpsStance::accurate, DpsCombatStyle::crush, {3, 0}},   {DpsStance::aggressive, DpsCombatStyle::stab, {0, 3}},
        {DpsStance::controlled, DpsCombatStyle::slash, {1, 1}}, {DpsStance::defensive, DpsCombatStyle::slash, {0, 0}},
        {DpsStance::accurate, DpsCombatStyle::ranged, {3, 3}},  {DpsStance::rapid, DpsCombatStyle::ranged, {0, 0}},
        {DpsStance::longrange, DpsCombatStyle::ranged, {0, 0}}, {DpsStance::accurate, DpsCombatStyle::magic, {3, 0}},
        {DpsStance::longrange, DpsCombatStyle::magic, {1, 0}},  {DpsStance::autocast, DpsCombatStyle::magic, {0, 0}},
        {DpsStance::aggressive, DpsCombatStyle::magic, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DpsStanceResolver::bonuses(c.stance, c.style), c.expected)
            << rawValue(c.stance) << " " << rawValue(c.style);
    }
}

TEST(DpsStanceResolver, AttackIntervalNeverBelowOneTick) {
    // Rapid takes one tick off and the result is then held at 1 or more: 1 becomes 0 and is lifted
    // to 1, while 5 becomes 4. The floor holds for other stances too, as a speed of 0 with
    // aggressive shows.
    EXPECT_EQ(DpsStanceResolver::speedTicks(1, DpsStance::rapid), 1);
    EXPECT_EQ(DpsStanceResolver::speedTicks(0, DpsStance::aggressive), 1);
    EXPECT_EQ(DpsStanceResolver::speedTicks(5, DpsStance::rapid), 4);
    EXPECT_EQ(DpsStanceResolver::speedTicks(-3, DpsStance::rapid), 1);
    EXPECT_EQ(DpsStanceResolver::speedTicks(5, DpsStance::longrange), 5);
}

TEST(DpsStanceResolver, AttackStylesDecodeWholeOrNotAtAll) {
    const auto options = DpsStanceResolver::parseAttackStylesJSON(
        R"([{"name":"Chop","type":"Slash","stance":"Accurate"},
            {"name":"Spell","type":"magic","stance":"Defensive_Autocast"},
            {"name":"Odd","type":"slash","stance":"defensive autocast"}])");
    // All three options are kept although the last stance, written with a space, does not resolve.
    // Letter case is forgiven here, unlike in the raw lookups.
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].resolvedStyle(), DpsCombatStyle::slash);
    EXPECT_EQ(options[0].resolvedStance(), DpsStance::accurate);
    EXPECT_EQ(options[1].resolvedStance(), DpsStance::defensiveAutocast);
    EXPECT_EQ(options[2].resolvedStance(), std::nullopt);

    // One entry without a stance discards its valid neighbour too. The others are an object where
    // an array is expected, plain text, and a byte that is not valid UTF-8.
    const char* unreadable[] = {
        R"([{"name":"Chop","type":"slash","stance":"accurate"},{"name":"Lunge","type":"stab"}])",
        R"({"name":"Chop","type":"slash","stance":"accurate"})",
        "not json",
        "[\"\xff\"]",
    };
    for (const char* text : unreadable) {
        EXPECT_TRUE(DpsStanceResolver::parseAttackStylesJSON(text).empty()) << text;
    }

    auto item = testing::dpsItem(DpsEquipmentSlot::weapon);
    EXPECT_TRUE(attackStyles(item).empty());
    item.attackStylesJSON = R"([{"name":"Chop","type":"slash","stance":"accurate"}])";
    EXPECT_EQ(attackStyles(item), (std::vector<DpsAttackStyleOption>{{"Chop", "slash", "accurate"}}));
}

}  // namespace
}  // namespace orvane
