/*
 * Checks that a drill scenario is refused when its timing leaves an actor unable to land an
 * attack. The first test calls drillScenarioProblem on hand-made scenarios, where nullopt means
 * accepted and text is the refusal. The second builds the authored content into a pack, reads the
 * scenarios back through the database and applies the same check to them. The last swaps one
 * content file and expects the build itself to throw, which ties the check to buildContentPack.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>

#include "PackBuild.h"
#include "PackTables.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using contentbuild::buildContentPack;
using contentbuild::drillScenarioProblem;

// Both the cycle and the first attack tick take the same number, so one argument sets all of an
// actor's timing. The remaining fields are fixed, which leaves the id, kind and cycle as the only
// differences between cases.
DrillScenarioActor attacker(std::string id, std::string kind, std::int64_t cycle) {
    return {.id = std::move(id),
            .kind = std::move(kind),
            .label = "",
            .size = 1,
            .spawn = {0, 0},
            .cycleTicks = cycle,
            .firstAttackTick = cycle,
            .styles = {}};
}

TEST(DrillTables, AttackersWhoseTimingReachesTheirCycleAreRefused) {
    struct Case {
        const char* name;
        std::vector<DrillScenarioActor> actors;
        std::int64_t cueLead;
        DrillScenarioContentRules rules;
        std::optional<std::string> problem;
    };
    // The actor's own cycle of 8 and the cue lead of 3 would pass. Only the response time of 6
    // against the shield cycle of 6 causes the refusal, so the message names aoe_response_ticks
    // instead of cue_lead_ticks.
    DrillScenarioContentRules slowSol;
    slowSol.aoeResponseTicks = 6;
    slowSol.shieldCycleTicks = 6;
    // The base cycle of 10 is well above the lead of 3. The enraged cycle of 3 is what the lead
    // reaches, so a scenario must hold in its fastest phase too.
    DrillScenarioContentRules enraged;
    enraged.enragedCycleTicks = 3;
    // Reaching the cycle is enough to be refused: 3 against 8 passes, 3 against 3 does not. One
    // bad actor condemns the scenario even when another is fine. The "shield" actor has a cycle of
    // 2, below the lead, and still passes because its kind does not attack.
    const Case cases[] = {
        {"plain Jad", {attacker("jad", "jad", 8)}, 3, {}, std::nullopt},
        {"a second, faster Jad",
         {attacker("jad-1", "jad", 8), attacker("jad-2", "jad", 3)},
         3,
         {},
         "drill scenario \"s\": the travel time of 3 ticks reaches the 3-tick cycle of attacker \"jad-2\", so it would "
         "never land an attack; shorten \"cue_lead_ticks\" or lengthen the cycle"},
        {"Zuk's enraged cycle",
         {attacker("zuk", "zuk", 10)},
         3,
         enraged,
         "drill scenario \"s\": the travel time of 3 ticks reaches the 3-tick cycle of attacker \"zuk\", so it would "
         "never land an attack; shorten \"cue_lead_ticks\" or lengthen the cycle"},
        {"Sol's shield cycle",
         {attacker("sol", "sol", 8)},
         3,
         slowSol,
         "drill scenario \"s\": the response time of 6 ticks reaches the 6-tick cycle of attacker \"sol\", so it would "
         "never land an attack; shorten \"aoe_response_ticks\" or lengthen the cycle"},
        {"scenery is never an attacker", {attacker("shield", "shield", 2)}, 3, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        DrillScenarioDefinition scenario;
        scenario.slug = "s";
        scenario.map = ArenaMap::make(11, 11, {});
        scenario.actors = c.actors;
        scenario.rules = DrillRules::make({.cueLeadTicks = c.cueLead});
        scenario.contentRules = c.rules;
        EXPECT_EQ(drillScenarioProblem(scenario), c.problem) << c.name;
    }
}

TEST(DrillTables, AuthoredScenariosShipEveryNamedDrill) {
    testing::TempDirectory folder;
    // The first argument is the public data folder; nullopt builds from the authored content
    // alone.
    buildContentPack(std::nullopt, orvane::testing::contentFolder(), folder / "game.db");
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);
    std::set<std::string> slugs;
    std::set<std::string> summaries;
    for (const auto& scenario : db.fetchDrillScenarios()) {
        slugs.insert(scenario.slug);
        EXPECT_EQ(drillScenarioProblem(scenario), std::nullopt) << scenario.slug;
        EXPECT_FALSE(scenario.attackerActors().empty()) << scenario.slug;
        // A missing provenance and an empty one both fail, since value_or turns the first into the
        // second.
        EXPECT_FALSE(scenario.provenance.value_or("").empty()) << scenario.slug;
        // The hub's cards show these: a display name, and a first sentence
        // that says what this drill is rather than one every card shares.
        EXPECT_TRUE(!scenario.category.empty() && std::isupper(static_cast<unsigned char>(scenario.category[0])))
            << scenario.slug << ": " << scenario.category;
        // The second member of the insert result is false when the summary was already in the set,
        // so the later of two equal summaries is the one reported.
        EXPECT_TRUE(summaries.insert(scenario.summary).second) << scenario.slug << ": " << scenario.summary;
    }
    // This list is a minimum: an added scenario passes, while renaming or removing one of these
    // slugs fails.
    for (const char* slug : {"single-jad", "jad-healers", "multi-jad-2", "multi-jad-3", "multi-jad-6",
                             "inferno-triple-jad", "zuk-safe-line", "zuk-line-prayer", "sol-footwork"}) {
        EXPECT_TRUE(slugs.contains(slug)) << slug;
    }
}

TEST(DrillTables, TheBuildRefusesASilentScenario) {
    testing::TempDirectory folder;
    // The rest of the authored content stays as it is, so the replaced scenario file is the only
    // change to the build's input.
    std::filesystem::copy(orvane::testing::contentFolder(), folder / "content",
                          std::filesystem::copy_options::recursive);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // build reads it. With a lead of 3, "jad" passes on its cycle of 8 and "quick" is refused on
    // its cycle of 2.
    std::ofstream(folder / "content" / "drill-scenarios.json") << R"({"scenarios": [{
        "slug": "too-slow", "title": "Too slow", "category": "jad",
        "arena": {"width": 11, "height": 11, "blocked": []},
        "actors": [{"id": "jad", "kind": "jad", "size": 3, "spawn": [4, 1], "cycle_ticks": 8},
                   {"id": "quick", "kind": "boss", "size": 1, "spawn": [0, 0], "cycle_ticks": 2}],
        "player": {"spawn": [5, 8]}, "rules": {"cue_lead_ticks": 3},
        "verification": "observation-pending"}]})";
    try {
        buildContentPack(std::nullopt, folder / "content", folder / "game.db");
        ADD_FAILURE() << "the build accepted a scenario that never lands an attack";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("attacker \"quick\", so it would never land an attack"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace orvane
