/*
 * Tests the editable state of one lane and its way into the engine. engineInput joins the lane
 * with item stats, a target and the spell list, and gives nothing when the target, the weapon or
 * its speed is missing. syncAttackStyleFromWeapon moves style and stance to a pair the worn weapon
 * offers, and the editor snapshot carries the state out as text and back in.
 */
#include "features/dps/DpsLaneState.h"

#include <array>

#include <gtest/gtest.h>

#include "DpsFixtures.h"

namespace orvane {
namespace {

using testing::dpsItem;
using testing::dpsTarget;

constexpr std::int64_t kWhip = 4151;
constexpr std::int64_t kHelm = 10828;

// Passing nullopt gives a weapon whose speed is unknown. The styles mix upper and lower case on
// purpose, since reading them must not depend on case.
DpsLaneState::ItemStatsByID laneStats(std::optional<std::int64_t> weaponSpeed = 4) {
    auto weapon = dpsItem(DpsEquipmentSlot::weapon, std::nullopt, "Whip", weaponSpeed);
    weapon.itemID = kWhip;
    weapon.attackStylesJSON =
        R"([{"name":"Chop","type":"Slash","stance":"accurate"},{"name":"Hack","type":"slash","stance":"AGGRESSIVE"},)"
        R"({"name":"Lunge","type":"stab","stance":"controlled"}])";
    auto helm = dpsItem(DpsEquipmentSlot::head);
    helm.itemID = kHelm;
    return {{kWhip, weapon}, {kHelm, helm}};
}

// Tests further down lean on these defaults, such as slash, Piety and level 75, without setting
// them.
TEST(DpsLane, StartsWithTheCalculatorDefaults) {
    const DpsLaneState lane;
    EXPECT_EQ(lane.style, DpsCombatStyle::slash);
    EXPECT_EQ(lane.stance, DpsStance::accurate);
    EXPECT_EQ((std::array{lane.attackLevel, lane.strengthLevel, lane.rangedLevel, lane.magicLevel, lane.prayerLevel}),
              (std::array<std::int64_t, 5>{75, 75, 75, 75, 70}));
    EXPECT_EQ(lane.prayer, DpsPrayerPreset::piety);
    EXPECT_EQ(lane.potion, DpsPotionPreset::superCombat);
    EXPECT_EQ(lane.spellSlug, std::nullopt);
    EXPECT_FALSE(lane.onSlayerTask);
    EXPECT_TRUE(lane.loadout.empty());
}

TEST(DpsLane, EngineInputNeedsATargetAndAWeaponWithASpeed) {
    const auto target = dpsTarget(100, 50);
    DpsLaneState lane;
    EXPECT_EQ(lane.engineInput(target, laneStats(), {}), std::nullopt) << "empty loadout";
    // Item 77 has no entry in laneStats, so it stands for a worn item whose stats are unknown.
    lane.loadout = {{DpsEquipmentSlot::weapon, kWhip}, {DpsEquipmentSlot::head, kHelm}, {DpsEquipmentSlot::ring, 77}};
    EXPECT_EQ(lane.engineInput(std::nullopt, laneStats(), {}), std::nullopt) << "no target";
    EXPECT_EQ(lane.engineInput(target, laneStats(std::nullopt), {}), std::nullopt) << "weapon without speed";
    // Works on a copy, so that the lane still holds the known weapon for the successful case
    // below. An unknown weapon blocks the whole input, while an unknown ring is merely dropped.
    auto unknownWeapon = lane;
    unknownWeapon.loadout[DpsEquipmentSlot::weapon] = 99999;
    EXPECT_EQ(unknownWeapon.engineInput(target, laneStats(), {}), std::nullopt) << "weapon without stats";

    const auto input = lane.engineInput(target, laneStats(), {});
    ASSERT_TRUE(input);
    EXPECT_EQ(input->equipment.size(), 2u) << "the ring without stats is left out";
    EXPECT_EQ(input->prayer, PrayerBoost::piety());
    // The levels go in as entered, without the super combat boost; the potion is a separate field
    // of the input.
    EXPECT_EQ(input->visibleLevels, (DpsVisibleLevels{75, 75, 75, 75}));
    EXPECT_FALSE(input->inWilderness);
    EXPECT_EQ(input->target, target);
}

TEST(DpsLane, SpellReachesTheEngineOnlyForMagicAndAKnownSlug) {
    GameSpell surge;
    surge.slug = "fire-surge";
    surge.name = "Fire Surge";
    const std::vector<GameSpell> spells{surge};
    DpsLaneState lane;
    lane.loadout = {{DpsEquipmentSlot::weapon, kWhip}};
    lane.spellSlug = "fire-surge";
    // The slug stays stored in the lane while another style is chosen, and counts again once the
    // style is magic.
    lane.style = DpsCombatStyle::ranged;
    EXPECT_EQ(lane.engineInput(dpsTarget(1, 0), laneStats(), spells)->spell, std::nullopt);
    lane.style = DpsCombatStyle::magic;
    EXPECT_EQ(lane.engineInput(dpsTarget(1, 0), laneStats(), spells)->spell->slug, "fire-surge");
    lane.spellSlug = "ice-barrage";
    // An unknown slug does not block the input; it only arrives without a spell.
    EXPECT_EQ(lane.engineInput(dpsTarget(1, 0), laneStats(), spells)->spell, std::nullopt);
}

TEST(DpsLane, LevelsOutsideTheGameAreClampedForTheEngine) {
    DpsLaneState lane;
    lane.loadout = {{DpsEquipmentSlot::weapon, kWhip}};
    // Far outside 1..99. The value is clamped on its way to the engine, so it cannot overflow a
    // roll there.
    lane.attackLevel = 1'000'000'000'000'000'000;
    lane.strengthLevel = -5;
    const auto input = lane.engineInput(dpsTarget(1, 0), laneStats(), {});
    ASSERT_TRUE(input);
    EXPECT_EQ(input->visibleLevels.attack, 99);
    EXPECT_EQ(input->visibleLevels.strength, 1);
}

TEST(DpsLane, StyleAndStanceFollowTheWeaponsOptions) {
    using Pair = std::pair<DpsCombatStyle, DpsStance>;
    // Each case is the pair before and after. An offered pair stays. If only the style fits, its
    // first option wins: slash with defensive becomes Chop's slash with accurate, stab with
    // accurate becomes Lunge's controlled. If the style is not offered at all, as with crush, the
    // weapon's first option is taken.
    const std::pair<Pair, Pair> cases[] = {
        {{DpsCombatStyle::slash, DpsStance::aggressive}, {DpsCombatStyle::slash, DpsStance::aggressive}},
        {{DpsCombatStyle::slash, DpsStance::defensive}, {DpsCombatStyle::slash, DpsStance::accurate}},
        {{DpsCombatStyle::crush, DpsStance::rapid}, {DpsCombatStyle::slash, DpsStance::accurate}},
        {{DpsCombatStyle::stab, DpsStance::accurate}, {DpsCombatStyle::stab, DpsStance::controlled}},
    };
    for (const auto& [before, after] : cases) {
        DpsLaneState lane;
        lane.loadout = {{DpsEquipmentSlot::weapon, kWhip}};
        std::tie(lane.style, lane.stance) = before;
        lane.syncAttackStyleFromWeapon(laneStats());
        EXPECT_EQ(Pair(lane.style, lane.stance), after) << rawValue(before.first) << "/" << rawValue(before.second);
    }
    // With no weapon worn there are no options to follow, so the style is left alone.
    DpsLaneState unarmed;
    unarmed.style = DpsCombatStyle::crush;
    unarmed.syncAttackStyleFromWeapon(laneStats());
    EXPECT_EQ(unarmed.style, DpsCombatStyle::crush);
}

TEST(DpsLane, EditorSnapshotRoundTripsAndReadsOldPotionKeys) {
    DpsLaneState lane;
    lane.style = DpsCombatStyle::magic;
    lane.prayer = DpsPrayerPreset::augury;
    lane.spellSlug = "fire-surge";
    lane.onSlayerTask = true;
    lane.loadout = {{DpsEquipmentSlot::weapon, kWhip}};
    auto copy = lane;
    copy.setEditorSnapshot(lane.editorSnapshot());
    EXPECT_EQ(copy, lane);

    // The old keys superRanging and superMagic map to today's presets. Matching respects case:
    // "SuperRanging" is no known key and ends at superCombat, which a fresh lane also holds.
    const std::pair<const char*, DpsPotionPreset> potions[] = {
        {"superRanging", DpsPotionPreset::ranging},
        {"superMagic", DpsPotionPreset::magic},
        {"SuperRanging", DpsPotionPreset::superCombat},
        {"divineMagic", DpsPotionPreset::divineMagic},
        {"", DpsPotionPreset::superCombat},
    };
    for (const auto& [text, expected] : potions) {
        DpsLaneState target;
        // Starting from a real snapshot keeps the other fields readable, so that only the potion
        // and the prayer are put to the test.
        auto snapshot = target.editorSnapshot();
        snapshot.potion = text;
        // Matches no preset because of the exclamation mark; the lane must end up with Piety and
        // not fail.
        snapshot.prayer = "Piety!";
        target.setEditorSnapshot(snapshot);
        EXPECT_EQ(target.potion, expected) << text;
        EXPECT_EQ(target.prayer, DpsPrayerPreset::piety) << text;
    }
}

}  // namespace
}  // namespace orvane
