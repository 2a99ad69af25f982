/*
 * Checks that combat data keeps its meaning on the way from source JSON to the database reader.
 * The test writes three small source files to a temporary folder, builds a pack from them together
 * with the authored content, opens the pack and looks the rows up again. The expected values cover
 * both fields carried over and fields that the build derives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "PackBuild.h"
#include "features/dps/DpsAttackStyleOption.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

// The parent folder must exist first, since ofstream does not create it. The temporary stream
// closes at the end of its statement, so the build finds the full text on disk.
void writeSource(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Rows in the public data's own shapes: an item with half a percent of magic
// damage, a crossbow, a monster with flat armour and a weakness, one whose
// weakness says "none", and an elemental spell.
void writeCombatSources(const std::filesystem::path& folder) {
    // Spliced into the item rows between raw string pieces. The json delimiter is needed because
    // "Seers ring (i)" contains a parenthesis followed by a quote, which would end a plain raw
    // string.
    const std::string zero = R"json("stab": 0, "slash": 0, "crush": 0, "magic": 0, "ranged": 0)json";
    writeSource(folder / "item_stats/equipment.json", R"json([
        {"name": "Seers ring (i)", "id": 11770, "version": "Nightmare Zone", "slot": "ring", "speed": 0,
         "category": "", "bonuses": {"str": 0, "ranged_str": 0, "magic_str": 5, "prayer": 0},
         "offensive": {)json" + zero + R"json(}, "defensive": {)json" + zero + R"json(}, "isTwoHanded": false},
        {"name": "Rune crossbow", "id": 9185, "version": "", "slot": "weapon", "speed": 5, "category": "Crossbow",
         "bonuses": {"str": 0, "ranged_str": 0, "magic_str": 0, "prayer": 0},
         "offensive": {)json" + zero + R"json(}, "defensive": {)json" + zero + R"json(}, "isTwoHanded": false}])json");
    writeSource(folder / "monster_stats/monsters.json", R"json([
        {"id": 8612, "name": "Drake", "version": "", "size": 4, "skills": {"hp": 250, "def": 75, "magic": 80},
         "offensive": {"magic": 0}, "attributes": ["dragon"], "is_slayer_monster": true,
         "defensive": {"flat_armour": 2, "stab": 5, "slash": 60, "crush": 60, "magic": 20, "light": 100,
                       "standard": 100, "heavy": 0},
         "weakness": {"element": "water", "severity": 50}},
        {"id": 2042, "name": "Zulrah", "version": "Serpentine", "size": 5, "skills": {"hp": 500, "def": 300, "magic": 300},
         "offensive": {"magic": 0}, "attributes": [], "is_slayer_monster": false,
         "defensive": {"flat_armour": 0, "stab": 0, "slash": 0, "crush": 0, "magic": 0, "light": 0,
                       "standard": 0, "heavy": 0},
         "weakness": {"element": "none", "severity": 0}}])json");
    writeSource(folder / "spell/spells.json", R"json([
        {"name": "Fire Surge", "max_hit": 24, "spellbook": "standard", "element": "fire"},
        {"name": "Ice Barrage", "max_hit": 30, "spellbook": "ancient", "element": null}])json");
}

// The stats the DPS rules read survive the content build and the reader:
// tenths of a percent of magic damage, flat armour, elemental weakness, spell
// elements, the targets' identities and a weapon's own attack styles.
TEST(CombatStatsContent, RuleDataSurvivesTheBuildAndTheReader) {
    testing::TempDirectory folder;
    writeCombatSources(folder / "data");
    contentbuild::buildContentPack(folder / "data", orvane::testing::contentFolder(), folder / "game.db");
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);

    const auto ring = db.itemStats(11770);
    ASSERT_TRUE(ring);
    // The source's magic_str of 5 is already in tenths of a percent, so it stands for 0.5%.
    EXPECT_EQ(ring->bonuses.magicDamageTenths, 5);

    const auto crossbow = db.itemStats(9185);
    ASSERT_TRUE(crossbow);
    const auto styles = attackStyles(*crossbow);
    // The source row has no styles, just the category "Crossbow"; the three styles come from the
    // build.
    ASSERT_EQ(styles.size(), 3U);
    EXPECT_EQ(styles[0].resolvedStyle(), DpsCombatStyle::ranged);
    EXPECT_EQ(styles[2].resolvedStance(), DpsStance::longrange);
    // The flag is not in the source row either.
    EXPECT_NE(crossbow->flagsJSON->find("fires_bolts:7"), std::string::npos);
    // The ring's category is empty, so it must have no attack styles.
    EXPECT_FALSE(ring->attackStylesJSON);

    // An empty version adds nothing to the slug, while Zulrah's "Serpentine" becomes a suffix
    // below.
    const auto drake = db.monsterStats("drake");
    ASSERT_TRUE(drake);
    EXPECT_EQ(drake->flatArmour, 2);
    EXPECT_EQ(drake->weaknessElement, "water");
    EXPECT_EQ(drake->weaknessSeverity, 50);

    const auto zulrah = db.monsterStats("zulrah-serpentine");
    ASSERT_TRUE(zulrah);
    EXPECT_EQ(zulrah->flatArmour, 0);
    // The source's word "none" must come back as an absent value, not as an element called "none".
    EXPECT_FALSE(zulrah->weaknessElement);
    // The source's attribute list is empty, so this identity is added by the build.
    EXPECT_NE(zulrah->attributesJSON->find("\"zulrah\""), std::string::npos);

    const auto spells = db.fetchSpells();
    const auto surge = std::find_if(spells.begin(), spells.end(), [](const auto& s) { return s.name == "Fire Surge"; });
    const auto barrage = std::find_if(spells.begin(), spells.end(), [](const auto& s) { return s.name == "Ice Barrage"; });
    // These checks must stop the test, because the iterators are dereferenced below.
    ASSERT_NE(surge, spells.end());
    ASSERT_NE(barrage, spells.end());
    EXPECT_EQ(surge->element, "fire");
    EXPECT_FALSE(barrage->element);
}

}  // namespace
}  // namespace orvane
