/*
 * Checks the choices that feed a damage calculation: potion boosts, prayer presets and the list of
 * spells. Potions are run at chosen levels and combat styles, then the preset enums are matched
 * against the lists they stand for, and spells are looked up by slug. Texts are matched by exact
 * case, and an unknown text gives an empty optional rather than a default.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsPotionPreset.h"
#include "features/dps/DpsPrayerPreset.h"
#include "features/dps/SpellCatalog.h"

namespace orvane {
namespace {

// Expected boosts worked by hand: constant + floor(share × level).
TEST(PotionBoost, PresetBoostsAtALevel) {
    struct Case {
        PotionBoost potion;
        std::int64_t level;
        DpsCombatStyle style;
        std::int64_t accuracy;
        std::int64_t strength;
    };
    // Accuracy and strength are separate figures, so a potion may raise one and leave the other at
    // 0, as in the 13 and 0 row. A style outside the potion's scope gives 0 for both. At level 1
    // the share vanishes in the floor, leaving the constant 5. A flat boost of -3 comes out as 0,
    // so a negative entry cannot lower a level.
    const Case cases[] = {
        {PotionBoost::superCombat(), 99, DpsCombatStyle::slash, 19, 19},  // 5 + floor(14.85)
        {PotionBoost::superCombat(), 1, DpsCombatStyle::stab, 5, 5},
        {PotionBoost::superCombat(), 99, DpsCombatStyle::ranged, 0, 0},     // outside its scope
        {PotionBoost::ranging(), 99, DpsCombatStyle::ranged, 13, 13},       // 4 + 9
        {PotionBoost::smellingSalts(), 99, DpsCombatStyle::magic, 26, 26},  // 11 + floor(15.84)
        {PotionBoost::saturatedHeart(), 99, DpsCombatStyle::magic, 13, 0},
        {PotionBoost::magic(), 99, DpsCombatStyle::magic, 4, 0},
        {PotionBoost::overloadNMZ(), 80, DpsCombatStyle::ranged, 17, 17},  // 5 + 12
        {PotionBoost::none(), 99, DpsCombatStyle::crush, 0, 0},
        {PotionBoost::flat("Flat", -3), 99, DpsCombatStyle::slash, 0, 0},
        {PotionBoost::flat("Flat", 7), 1, DpsCombatStyle::magic, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.potion.accuracyBoost(c.level, c.style), c.accuracy) << c.potion.name << " " << c.level;
        EXPECT_EQ(c.potion.strengthBoost(c.level, c.style), c.strength) << c.potion.name << " " << c.level;
    }
}

// The boost functions take no part in equality, as callables cannot be compared by what they
// compute. Two potions with the same name and scope are therefore equal even if their numbers
// differ, as the replaced accuracy function shows.
TEST(PotionBoost, ComparesByNameAndScopeOnly) {
    auto other = PotionBoost::superCombat();
    other.accuracy = [](std::int64_t) { return std::int64_t{100}; };
    EXPECT_EQ(other, PotionBoost::superCombat());
    EXPECT_NE(PotionBoost::superCombat(), PotionBoost::divineSuperCombat());
}

TEST(DpsPresets, LaneChoicesMapToPresetsAndReadExactly) {
    // The loop below indexes both lists with the same number, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(EnumText<DpsPotionPreset>::values.size(), PotionBoost::allPresets().size());
    for (std::size_t i = 0; i < EnumText<DpsPotionPreset>::values.size(); ++i) {
        // Enum values and presets are paired by position. A preset added to one list must go into
        // the other at the same place.
        EXPECT_EQ(potionBoost(EnumText<DpsPotionPreset>::values[i].first), PotionBoost::allPresets()[i]);
    }
    EXPECT_EQ(dpsPotionPreset("supercombat"), std::nullopt);
    EXPECT_EQ(dpsPotionPreset("overloadNMZ"), DpsPotionPreset::overloadNMZ);

    EXPECT_EQ(prayerBoost(DpsPrayerPreset::piety), (PrayerBoost{"Piety", 1.2, 1.23, 0}));
    EXPECT_EQ(prayerBoost(DpsPrayerPreset::rigour), (PrayerBoost{"Rigour", 1.2, 1.23, 0}));
    EXPECT_EQ(prayerBoost(DpsPrayerPreset::augury), (PrayerBoost{"Augury", 1.25, 1.0, 4}));
    EXPECT_EQ(prayerBoost(DpsPrayerPreset::none), (PrayerBoost{"None", 1.0, 1.0, 0}));
    EXPECT_EQ(dpsPrayerPreset("Piety"), std::nullopt);
    // A fixed count, so adding or removing a prayer preset means changing this number too.
    EXPECT_EQ(PrayerBoost::allPresets().size(), 9u);
}

TEST(SpellCatalog, ChoicesKeepEveryRowAndTheFirstSlugWins) {
    // The first and third rows share a slug but differ in name and level, which lets the lookup
    // below show which of them it found.
    const std::vector<GameSpell> spells = {
        {"fire-surge", "Fire Surge", "standard", 24, "https://example.test/a", std::nullopt, false},
        {"mystery", "Mystery", "arceuus", std::nullopt, "https://example.test/b", 3, true},
        {"fire-surge", "Fire Surge (old)", "standard", 20, "https://example.test/c", std::nullopt, false},
    };
    const auto choices = SpellCatalog::choices(spells);
    // Building the list does not merge duplicates: both fire-surge rows stay, and the order is
    // that of the input.
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[1], (SpellChoice{"mystery", "Mystery", std::nullopt, "arceuus"}));

    // Level 24 belongs to the first row; 20 would mean that the later duplicate had won.
    EXPECT_EQ(SpellCatalog::choice("fire-surge", spells), (SpellChoice{"fire-surge", "Fire Surge", 24, "standard"}));
    EXPECT_EQ(SpellCatalog::choice("Fire-Surge", spells), std::nullopt);
    EXPECT_EQ(SpellCatalog::choice("fire-surge", {}), std::nullopt);
}

}  // namespace
}  // namespace orvane
