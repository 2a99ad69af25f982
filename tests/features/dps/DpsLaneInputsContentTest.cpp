/*
 * Tests the helpers that turn a lane's state into what its input controls show, and a user's
 * choice back into state. Weapon styles are read from the item's JSON and addressed by text keys;
 * levels, boosts, slots and spells have helpers of their own. Helpers that edit a lane return a
 * changed copy, while WeaponChangeWatch keeps state between calls.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsLaneInputsContent.h"

namespace orvane {
namespace {

namespace Lane = DpsLaneInputsContent;

// The ID must match the one laneWithWeapon wears, or the lookup finds no weapon.
Lane::ItemStatsByID laneWeapon(std::optional<std::string> stylesJSON) {
    GameItemStats weapon;
    weapon.itemID = 4151;
    weapon.slot = DpsEquipmentSlot::weapon;
    weapon.attackStylesJSON = std::move(stylesJSON);
    return {{4151, weapon}};
}

DpsLaneState laneWithWeapon() {
    DpsLaneState lane;
    lane.loadout[DpsEquipmentSlot::weapon] = 4151;
    return lane;
}

TEST(DpsLaneInputsTest, UnreadableStylesFallBackToTheTwoDropdownForm) {
    for (const char* json : {"not json", "{}", R"([{"name":"Chop"}])"}) {
        // Broken JSON, a value that is no array and an entry without type and stance all give an
        // empty list, not an error.
        EXPECT_TRUE(Lane::weaponStyles(laneWithWeapon(), laneWeapon(std::string(json))).empty()) << json;
    }
    EXPECT_TRUE(Lane::weaponStyles(DpsLaneState{}, laneWeapon(std::nullopt)).empty());
    const std::vector<std::string> stances{"Accurate", "Aggressive", "Controlled", "Defensive",
                                           "Rapid",    "Longrange",  "Autocast",   "Defensive_Autocast"};
    std::vector<std::string> labels;
    for (const auto& [stance, raw] : EnumText<DpsStance>::values) {
        labels.push_back(Lane::stanceLabel(stance));
    }
    EXPECT_EQ(labels, stances);
}

TEST(DpsLaneInputsTest, StyleKeysDuplicatesAndTheFallbackKey) {
    const auto stats = laneWeapon(std::string(R"([{"name":"Lunge","type":"Stab","stance":"Controlled"},)"
                                              R"({"name":"Lunge","type":"Stab","stance":"Controlled"},)"
                                              R"({"name":"Slash","type":"Slash","stance":"Aggressive"},)"
                                              R"({"name":"Odd","type":"Fire","stance":"Sideways"}])"));
    auto lane = laneWithWeapon();
    const auto options = Lane::weaponStyles(lane, stats);
    // Duplicates are kept, and so is the entry whose type and stance are unknown words; it can be
    // listed but not chosen.
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(Lane::styleKey(options[0]), Lane::styleKey(options[1]));

    lane.style = DpsCombatStyle::crush;
    // No option is a crush style, so the key is made from the lane's own style and stance. Such a
    // key has no option name and serves as its own label.
    EXPECT_EQ(Lane::selectedStyleKey(options, lane), "crush|accurate");
    EXPECT_EQ(Lane::styleKeyLabel(options, "crush|accurate"), "crush|accurate");

    const auto lunged = Lane::choosingStyleKey(lane, options, Lane::styleKey(options[1]));
    EXPECT_EQ(lunged.style, DpsCombatStyle::stab);
    EXPECT_EQ(lunged.stance, DpsStance::controlled);
    // A key found in the options is name, type and stance as the JSON spells them, while the lane
    // stores only the two enum values.
    EXPECT_EQ(Lane::selectedStyleKey(options, lunged), "Lunge|Stab|Controlled");
    EXPECT_EQ(Lane::styleKeyLabel(options, "Lunge|Stab|Controlled"), "Lunge");

    // The key exists, but "Fire" and "Sideways" map to no style or stance, so the lane comes back
    // unchanged, as with a missing key.
    EXPECT_EQ(Lane::choosingStyleKey(lunged, options, Lane::styleKey(options[3])), lunged);
    EXPECT_EQ(Lane::choosingStyleKey(lunged, options, "missing|key|x"), lunged);
}

TEST(DpsLaneInputsTest, LevelsClampAndBoostChips) {
    EXPECT_EQ(Lane::clampedLevel(0), 1);
    EXPECT_EQ(Lane::clampedLevel(-4), 1);
    EXPECT_EQ(Lane::clampedLevel(150), 99);
    EXPECT_EQ(Lane::clampedLevel(42), 42);

    const std::map<std::string, std::int64_t> boosted{{"Strength", 118}, {"Attack", 99}};
    EXPECT_EQ(Lane::boostChip("Strength", 99, boosted),
              (Lane::BoostChip{"boosted 118", "dps-boost-chip-strength", "Strength boosted 118"}));
    // A boosted level equal to the base gives no chip, nor does a skill absent from the map.
    EXPECT_EQ(Lane::boostChip("Attack", 99, boosted), std::nullopt);
    EXPECT_EQ(Lane::boostChip("Magic", 50, boosted), std::nullopt);
}

TEST(DpsLaneInputsTest, SlotWritesAndGridRows) {
    auto lane = laneWithWeapon();
    lane = Lane::writingSlot(lane, DpsEquipmentSlot::head, 10828);
    EXPECT_EQ(lane.loadout.at(DpsEquipmentSlot::head), 10828);
    // An ID of 0 empties the slot; it is not stored as an item.
    lane = Lane::writingSlot(lane, DpsEquipmentSlot::head, 0);
    EXPECT_FALSE(lane.loadout.contains(DpsEquipmentSlot::head));

    using S = DpsEquipmentSlot;
    EXPECT_EQ(Lane::gridRows(4), (std::vector<std::vector<S>>{{S::head, S::cape, S::amulet, S::weapon},
                                                              {S::body, S::shield, S::legs, S::gloves},
                                                              {S::boots, S::ring, S::ammo}}));
    // Eleven slots in rows of two need six rows, the last one half full. A column count of 0 is
    // treated as 1.
    EXPECT_EQ(Lane::gridRows(2).size(), 6u);
    EXPECT_EQ(Lane::gridRows(1).size(), 11u);
    EXPECT_EQ(Lane::gridRows(0), Lane::gridRows(1));
}

// The first call only records the weapon, so opening a lane does not count as a change. Later
// calls compare with the previous one, and taking the weapon off counts too.
TEST(DpsLaneInputsTest, WeaponWatchIgnoresTheFirstLook) {
    Lane::WeaponChangeWatch watch;
    EXPECT_FALSE(watch.changed(4151));
    EXPECT_FALSE(watch.changed(4151));
    EXPECT_TRUE(watch.changed(11802));
    EXPECT_TRUE(watch.changed(std::nullopt));
    EXPECT_FALSE(watch.changed(std::nullopt));
}

TEST(DpsLaneInputsTest, SpellLabels) {
    GameSpell surge;
    surge.slug = "fire-surge";
    surge.name = "Fire Surge";
    const std::vector<GameSpell> spells{surge};
    EXPECT_EQ(Lane::spellOptions(spells), (std::vector<std::string>{"", "fire-surge"}));
    EXPECT_EQ(Lane::spellLabel("", spells), "Powered staff / none");
    EXPECT_EQ(Lane::spellLabel("fire-surge", spells), "Fire Surge");
    // A slug that is not in the list is shown as it is, so a stored choice stays visible.
    EXPECT_EQ(Lane::spellLabel("gone-spell", spells), "gone-spell");
}

}  // namespace
}  // namespace orvane
