/*
 * Checks where drill scenarios come from and how one becomes the starting state of a session.
 * Scenarios are read from a content pack, then from a bundled pack when the first is absent, empty
 * or unreadable; the built-in legacy scenarios are kept apart from both. Temporary packs are
 * filled with SQL rows, opened and handed over by pointer. The later tests pass a scenario through
 * makeInitialState, which returns the state together with the rules adjusted to fit it.
 */
#include "features/practice/DrillScenarioCatalog.h"

#include <gtest/gtest.h>

#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;

// Gives one complete, readable row whose slug and title tell the packs apart. Both go into the SQL
// text as they are, so they must contain no single quote. The statement ends with a semicolon,
// which lets a test join several rows into one script.
std::string scenarioRow(const std::string& slug, const std::string& title) {
    return "INSERT INTO drill_scenario VALUES ('" + slug + "', '" + title +
           "', 'jad', '{\"width\":11,\"height\":11,\"blocked\":[]}', "
           "'[{\"id\":\"jad\",\"kind\":\"jad\",\"size\":3,\"spawn\":[4,0],\"styles\":[\"magic\",\"ranged\"],"
           "\"cycle_ticks\":8,\"max_hit\":97}]', '{\"spawn\":[5,8]}', '{}', 'observation-pending', NULL);";
}

TEST(DrillScenarioCatalog, NothingAnywhereLeavesTheLegacyScenarios) {
    // With no pack at all the result is empty: the legacy scenarios are not mixed in here, and a
    // caller has to ask for them separately.
    EXPECT_TRUE(DrillScenarioCatalog::all(nullptr, std::nullopt).empty());
    const auto legacy = DrillScenarioCatalog::legacyScenarios();
    ASSERT_EQ(legacy.size(), 3U);
    EXPECT_EQ(legacy[0].slug, "legacy-jad");
    EXPECT_EQ(legacy[1].summary, "Migrated classic Sol trainer session.");
    EXPECT_EQ(legacy[2].title, "Legacy Flick");
    for (const auto& scenario : legacy) {
        EXPECT_EQ(scenario.category, "legacy");
        EXPECT_EQ(scenario.map, ArenaMap::make(5, 5, {}));
        EXPECT_EQ(scenario.playerSpawn, (TilePoint{2, 2}));
        EXPECT_EQ(scenario.warmupCycles, 2);
        EXPECT_EQ(scenario.rules, DrillRules::make({}));
        EXPECT_EQ(scenario.defaultInventory.size(), 4U);
    }
    // The direct loader throws when it has no path, whereas all() turns the same situation into an
    // empty list.
    EXPECT_THROW(DrillScenarioCatalog::loadFromBundledDatabase(std::nullopt), GameDatabaseError);
}

TEST(DrillScenarioCatalog, ContentPackFirstThenTheBundledPack) {
    const ContentPackFixture content(scenarioRow("single-jad", "Single Jad"));
    const ContentPackFixture bundled(scenarioRow("bundled-jad", "Bundled Jad"));
    const ContentPackFixture empty;
    const auto contentDB = content.open();
    const auto emptyDB = empty.open();

    struct Case {
        const char* name;
        // Null stands for having no content pack, which is a different case from an opened pack
        // that holds no scenarios. Both lead to the bundled pack.
        const GameDatabase* database;
        std::optional<std::filesystem::path> bundled;
        std::vector<std::string> slugs;
    };
    const Case cases[] = {
        {"content pack wins", &contentDB, bundled.file(), {"single-jad"}},
        {"empty content pack falls back", &emptyDB, bundled.file(), {"bundled-jad"}},
        {"no content pack falls back", nullptr, bundled.file(), {"bundled-jad"}},
        {"nothing bundled either", &emptyDB, std::nullopt, {}},
        {"a bundled path that is not a pack", nullptr, std::filesystem::path("/nonexistent/game.db"), {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> slugs;
        for (const auto& scenario : DrillScenarioCatalog::all(c.database, c.bundled)) {
            slugs.push_back(scenario.slug);
        }
        EXPECT_EQ(slugs, c.slugs) << c.name;
    }
}

TEST(DrillScenarioCatalog, MalformedContentRowFallsBack) {
    // The row satisfies the table but its JSON lacks what a scenario needs, such as the width and
    // height of the map, so the read fails after the pack has opened normally.
    const ContentPackFixture broken(
        "INSERT INTO drill_scenario VALUES ('bad', 'Bad', 'x', '{}', '[]', '{}', '{}', 'v', NULL);");
    const ContentPackFixture bundled(scenarioRow("bundled-jad", "Bundled Jad"));
    const auto brokenDB = broken.open();
    const auto scenarios = DrillScenarioCatalog::all(&brokenDB, bundled.file());
    ASSERT_EQ(scenarios.size(), 1U);
    EXPECT_EQ(scenarios[0].slug, "bundled-jad");
}

TEST(DrillScenarioCatalog, AFailedReadSaysWhy) {
    const ContentPackFixture broken(
        "INSERT INTO drill_scenario VALUES ('bad', 'Bad', 'x', '{}', '[]', '{}', '{}', 'v', NULL);");
    const ContentPackFixture bundled(scenarioRow("bundled-jad", "Bundled Jad"));
    const auto brokenDB = broken.open();

    // load() returns the scenarios and the reason for a failure side by side. A successful
    // fallback must not hide that the content pack was unreadable, so both are set here.
    const auto stoodIn = DrillScenarioCatalog::load(&brokenDB, bundled.file());
    ASSERT_EQ(stoodIn.scenarios.size(), 1U);
    ASSERT_TRUE(stoodIn.failure);
    EXPECT_TRUE(stoodIn.failure->starts_with("The content pack's drill scenarios could not be read: ")) << *stoodIn.failure;

    const auto nothing = DrillScenarioCatalog::load(&brokenDB, std::filesystem::path("/nonexistent/game.db"));
    EXPECT_TRUE(nothing.scenarios.empty());
    ASSERT_TRUE(nothing.failure);
    // The text is searched for anywhere in the message, because two reads failed and the bundled
    // reason need not come first.
    EXPECT_NE(nothing.failure->find("The bundled drill scenarios could not be read: "), std::string::npos)
        << *nothing.failure;

    // Having no content pack is a normal condition, so using the bundled one in its place reports
    // no failure.
    const auto fine = DrillScenarioCatalog::load(nullptr, bundled.file());
    EXPECT_EQ(fine.failure, std::nullopt);
}

// Starts from legacy-jad, the first legacy scenario, so whatever a test leaves alone keeps the
// legacy values checked above, such as the player spawn at 2,2.
DrillScenarioDefinition baseScenario() {
    DrillScenarioDefinition scenario = DrillScenarioCatalog::legacyScenarios()[0];
    scenario.slug = "test";
    return scenario;
}

TEST(DrillScenarioCatalog, InitialStateClampsPlayerAndRules) {
    DrillScenarioDefinition scenario = baseScenario();
    scenario.rules.attackCycleTicks = 1;
    scenario.rules.cueLeadTicks = 9;
    scenario.map = ArenaMap::make(7, 6, {{1, 1}});
    // The numbers are hitpoints, prayer points and prayer bonus. The first two are raised to at
    // least 1 and the bonus to at least 0, so 0, -5 and -10 become 1, 1 and 0.
    const auto [state, rules] = DrillScenarioCatalog::makeInitialState(scenario, 0, -5, -10);
    EXPECT_EQ(state.player.hp, 1);
    EXPECT_EQ(state.player.maxPrayerPoints, 1);
    EXPECT_EQ(state.player.position, (TilePoint{2, 2}));
    EXPECT_EQ(state.player.runEnergy, 10000);
    EXPECT_TRUE(state.player.isRunning);
    // Slot 6 lies beyond the four entries of the default inventory, so the index of a slot is not
    // the index of an entry.
    EXPECT_EQ(state.player.inventorySlots[6]->kind, DrillSupply::Kind::brew);
    EXPECT_EQ(rules.prayerBonus, 0);
    // The cycle is raised from 1 to 2 and the cue lead is then cut from 9 to 1, which keeps the
    // cue inside the cycle. Clamping the lead against the unraised cycle would give another
    // result.
    EXPECT_EQ(rules.attackCycleTicks, 2);
    EXPECT_EQ(rules.cueLeadTicks, 1);
    EXPECT_EQ(rules.travelTicks, 9);
    // Arena size and blocked tiles are copied from the scenario's map into the rules, so a changed
    // map needs no matching change to the rules.
    EXPECT_EQ(rules.arenaWidth, 7);
    EXPECT_EQ(rules.arenaHeight, 6);
    EXPECT_EQ(rules.blocked, (std::unordered_set<TilePoint>{{1, 1}}));
    EXPECT_EQ(rules.aoeResponseTicks, 3);
    EXPECT_TRUE(rules.healerTagRedirects);
    EXPECT_EQ(state.tick, 0);
    EXPECT_FALSE(state.bossHP);
}

TEST(DrillScenarioCatalog, InitialActorsHealersAndBossRules) {
    DrillScenarioDefinition scenario = baseScenario();
    // Designated initialisers must follow the order in which the members are declared, and members
    // left out keep their defaults. The shield leaves out firstAttackTick, which sets it apart
    // from zuk.
    scenario.actors = {
        {.id = "zuk",
         .kind = "zuk",
         .label = "Zuk",
         .size = 5,
         .spawn = {3, 0},
         .cycleTicks = 10,
         .firstAttackTick = 14,
         .styles = {},
         .maxHit = 120},
        {.id = "shield",
         .kind = "shield",
         .label = "Shield",
         .size = 3,
         .spawn = {4, 6},
         .cycleTicks = 4,
         .styles = {}},
        {.id = "h1",
         .kind = "healer",
         .label = "H1",
         .size = 1,
         .spawn = {0, 0},
         .cycleTicks = 6,
         .styles = {},
         .maxHit = 9},
    };
    scenario.contentRules.hitpoints = 0;
    scenario.contentRules.enragedCycleTicks = 1;
    scenario.contentRules.healers =
        DrillHealerContentRules{.count = 1, .spawnAtHP = {}, .spawnAtPct = {}, .spawnAtTick = {}, .pathTo = "zuk"};
    const auto [state, rules] = DrillScenarioCatalog::makeInitialState(scenario, 99, 99, 0);
    // The healer is held back from the starting actors and waits in rules.pendingHealers, so three
    // defined actors give two in the arena.
    ASSERT_EQ(state.actors.size(), 2U);
    EXPECT_EQ(state.actors[0].nextAttackTick, 14);
    EXPECT_EQ(state.actors[1].kind, "shield");
    EXPECT_FALSE(state.actors[1].nextAttackTick);
    ASSERT_EQ(rules.pendingHealers.size(), 1U);
    // A pending healer does not keep the numbers of its definition: the cycle of 6 becomes 4 and
    // the maximum hit of 9 becomes 0.
    EXPECT_EQ(rules.pendingHealers[0].cycleTicks, 4);
    EXPECT_EQ(rules.pendingHealers[0].maxHit, 0);
    EXPECT_FALSE(rules.healerSpawnAtTick);  // healer rules without a spawn tick: they never come
    EXPECT_EQ(rules.healerPathToActorID, "zuk");
    // Hitpoints of 0 are kept as the current value, but the maximum in the rules is raised to 1.
    // The enraged cycle has the same lower limit of 2 as the normal attack cycle.
    EXPECT_EQ(state.bossHP, 0);
    EXPECT_EQ(rules.bossHitpoints, 1);
    EXPECT_EQ(rules.enragedCycleTicks, 2);
    EXPECT_EQ(DrillScenarioCatalog::healerBlueprints(scenario).size(), 1U);
}

TEST(DrillScenarioCatalog, ScenarioLookUpAndTitles) {
    const ContentPackFixture content(scenarioRow("single-jad", "Single Jad") + scenarioRow("legacy-jad", "Imposter"));
    const auto db = content.open();
    // Look-up by slug prefers the built-in scenario over a pack row with the same slug, while the
    // title list below prefers the pack. The slug must match in letter case too.
    EXPECT_EQ(DrillScenarioCatalog::scenario("legacy-jad", &db)->title, "Legacy Jad");
    EXPECT_EQ(DrillScenarioCatalog::scenario("single-jad", &db)->title, "Single Jad");
    EXPECT_FALSE(DrillScenarioCatalog::scenario("Single-Jad", &db));
    const auto titles = DrillScenarioCatalog::catalogTitles(&db);
    EXPECT_EQ(titles.at("single-jad"), "Single Jad");
    EXPECT_EQ(titles.at("legacy-jad"), "Imposter");  // the first title of a slug is kept
    EXPECT_EQ(titles.at("legacy-flick"), "Legacy Flick");
}

}  // namespace
}  // namespace orvane
