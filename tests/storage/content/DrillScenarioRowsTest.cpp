/*
 * Checks how drill_scenario rows, whose details sit in several JSON columns, become
 * DrillScenarioDefinition values. The helpers build an INSERT from a few JSON texts and load the
 * single resulting scenario, so a case states just the parts it varies. The tests cover filled-in
 * defaults and clamped numbers, the raw content rules kept beside the effective ones, and errors
 * that name column and slug. Labels and summaries are checked by calling DrillScenarioRowDecoder
 * directly, without a pack.
 */
#include <gtest/gtest.h>

#include "storage/content/DrillScenarioRowDecoder.h"
#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;
using testing::expectGameDatabaseError;

// Makes an SQL string literal by doubling each apostrophe, so it's becomes 'it''s'. Without this,
// an apostrophe in the JSON would end the literal early.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

// The provenance goes into the statement as it is, unlike the other texts, so that the default is
// a real SQL NULL. A caller that passes text must quote it first.
std::string scenarioRow(const std::string& slug, const std::string& actors, const std::string& rules,
                        const std::string& arena = R"({"width": 11, "height": 11, "blocked": []})",
                        const std::string& provenance = "NULL") {
    return "INSERT INTO drill_scenario VALUES (" + quoted(slug) + ", 'Title', 'boss', " + quoted(arena) + ", " +
           quoted(actors) + ", '{\"spawn\": [5, 9, 0]}', " + quoted(rules) + ", 'observed', " + provenance + ");";
}

DrillScenarioDefinition onlyScenario(const std::string& rows) {
    ContentPackFixture pack(rows);
    const auto scenarios = pack.open().fetchDrillScenarios();
    // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count is recorded
    // here. With no rows, at(0) then throws instead of reading past the end.
    EXPECT_EQ(scenarios.size(), 1U);
    return scenarios.at(0);
}

TEST(DrillScenarioRows, MissingValuesAreFilledAndNumbersClamped) {
    struct Case {
        const char* name;
        std::string actors;
        std::string rules;
        std::int64_t attackCycle, cueLead, meleeRange, healerCount, healerPercent, warmup;
    };
    // The cue lead defaults to 3 but stays below the attack cycle: a cycle of 2 gives 1, and a
    // requested 9 with a cycle of 5 gives 4. The melee range comes from the first actor, so -2 is
    // raised to 0 and the 4 of the second actor is not used. The healer percentage defaults to 60
    // and is held within 1 to 99. A healer count of -3 becomes 0, and without a count the healer
    // actors are counted. Three attackers raise the warmup from 2 to 3 cycles.
    const Case cases[] = {
        {"one jad without cycle", R"([{"id": "jad", "kind": "jad", "size": 5, "spawn": [3, 3]}])", "{}", 4, 3, 1, 0, 60,
         2},
        {"no actors, spear cycle", "[]", R"({"spear_cycle_ticks": 6})", 6, 3, 1, 0, 60, 2},
        {"fast attacker", R"([{"id": "b", "kind": "boss", "size": 1, "spawn": [0, 0], "cycle_ticks": 2}])", "{}", 2, 1,
         1, 0, 60, 2},
        {"cue lead above cycle", R"([{"id": "b", "kind": "boss", "size": 1, "spawn": [0, 0], "cycle_ticks": 5}])",
         R"({"cue_lead_ticks": 9})", 5, 4, 1, 0, 60, 2},
        {"negative melee range first",
         R"([{"id": "s", "kind": "shield", "size": 1, "spawn": [0, 0], "melee_range": -2},
             {"id": "z", "kind": "zuk", "size": 1, "spawn": [0, 0], "melee_range": 4}])",
         "{}", 4, 3, 0, 0, 60, 2},
        {"spawn percent low", "[]", R"({"healers": {"spawn_at_pct": 0}})", 8, 3, 1, 0, 1, 2},
        {"spawn percent high", "[]", R"({"healers": {"spawn_at_pct": 150, "count": -3}})", 8, 3, 1, 0, 99, 2},
        {"three attackers",
         R"([{"id": "jad1", "kind": "jad", "size": 1, "spawn": [0, 0]}, {"id": "jad2", "kind": "jad", "size": 1,
             "spawn": [0, 0]}, {"id": "jad3", "kind": "jad", "size": 1, "spawn": [0, 0]}])",
         "{}", 4, 3, 1, 0, 60, 3},
        {"healer actors counted",
         R"([{"id": "h1", "kind": "healer", "size": 1, "spawn": [0, 0]}, {"id": "h2", "kind": "healer", "size": 1,
             "spawn": [0, 0]}])",
         R"({"healers": {"spawn_at_tick": -5}})", 8, 3, 1, 2, 60, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scenario = onlyScenario(scenarioRow("s", c.actors, c.rules));
        EXPECT_EQ(scenario.rules.attackCycleTicks, c.attackCycle);
        EXPECT_EQ(scenario.rules.cueLeadTicks, c.cueLead);
        // The travel time is expected to equal the clamped cue lead in these cases, so the table
        // has no column of its own for it.
        EXPECT_EQ(scenario.rules.travelTicks, c.cueLead);
        EXPECT_EQ(scenario.rules.meleeRange, c.meleeRange);
        EXPECT_EQ(scenario.healerCount, c.healerCount);
        EXPECT_EQ(scenario.healerSpawnAtHPPercent, c.healerPercent);
        EXPECT_EQ(scenario.warmupCycles, c.warmup);
    }
}

// One row mixes out-of-range, absent, null and unknown values, to separate what is corrected from
// what is kept as written. The unknown key "extra" must not cause an error.
TEST(DrillScenarioRows, ActorsAndContentRulesKeepWhatTheContentSays) {
    const auto scenario = onlyScenario(scenarioRow(
        "sol",
        R"([{"id": "sol", "kind": "sol", "size": 5, "spawn": [3, 1], "cycle_ticks": 7, "stagger_ticks": 2,
            "styles": ["spear", "shield"], "max_hit": -4, "extra": true}])",
        R"({"cue_lead_ticks": 9, "dodge": {}, "healers": {"path_to": "sol", "spawn_at_tick": 0}, "hitpoints": null})",
        R"({"width": 0, "height": 12, "blocked": [[1, 1], [1, 1, 9], [2, 3]]})"));
    const auto& sol = scenario.actors.at(0);
    EXPECT_EQ(sol.label, "Sol");
    EXPECT_EQ(sol.firstAttackTick, 9);
    // The negative max_hit is raised to 0, and the absent melee_range becomes 1.
    EXPECT_EQ(sol.maxHit, 0);
    EXPECT_EQ(sol.meleeRange, 1);
    EXPECT_EQ(sol.styles, (std::vector<std::string>{"spear", "shield"}));
    EXPECT_EQ(scenario.map.width, 1);
    // [1, 1, 9] reads as the point (1, 1) with its third number ignored, and the set then folds it
    // into the first entry. The player spawn [5, 9, 0] loses its third number in the same way.
    EXPECT_EQ(scenario.map.blocked, (std::set<TilePoint>{{1, 1}, {2, 3}}));
    EXPECT_EQ(scenario.playerSpawn, (TilePoint{5, 9}));
    // The content rules keep the 9 from the JSON, while the effective rules are limited to one
    // tick below the cycle of 7, which gives 6. Code that needs a playable value must read the
    // effective rules.
    EXPECT_EQ(scenario.contentRules.cueLeadTicks, 9);
    EXPECT_EQ(scenario.rules.cueLeadTicks, 6);
    EXPECT_FALSE(scenario.contentRules.hitpoints.has_value());
    // An empty dodge object means the default dodge rules, whereas the null hitpoints above count
    // as absent.
    EXPECT_EQ(scenario.contentRules.dodge, DrillSolDodgeRules{});
    ASSERT_TRUE(scenario.contentRules.healers.has_value());
    // A spawn tick of 0 is raised to 1, and tagRedirects is true although the JSON does not
    // mention it.
    EXPECT_EQ(scenario.contentRules.healers->spawnAtTick, 1);
    EXPECT_TRUE(scenario.contentRules.healers->tagRedirects);
    EXPECT_EQ(scenario.rules.bossHPDrainPerAttack, 40);
    // This stays 11 even though the row's own arena is given with width 0 and the map is corrected
    // to 1, so the two widths must not be taken for the same value.
    EXPECT_EQ(scenario.rules.arenaWidth, 11);
    EXPECT_EQ(scenario.defaultInventory.size(), 4U);
    EXPECT_EQ(scenario.defaultInventory[0], (DrillSupply{DrillSupply::Kind::shark, 4}));
}

TEST(DrillScenarioRows, ActorLabelsFollowTheirKind) {
    struct Case {
        const char* id;
        const char* kind;
        const char* label;
    };
    // For a jad, a trailing number is shown from 2 up, with or without a hyphen, and 1 is dropped.
    // A healer shows just its last digit, so healer12 becomes H2. A boss falls back to its id,
    // unchanged.
    const Case cases[] = {
        {"jad", "jad", "Jad"},        {"jad1", "jad", "Jad"},         {"jad-2", "jad", "Jad 2"},
        {"jad2", "jad", "Jad 2"},     {"jad-x", "jad", "Jad"},        {"boss-jad", "jad", "Jad"},
        {"healer12", "healer", "H2"}, {"healer", "healer", "Healer"}, {"", "healer", "Healer"},
        {"z", "zuk", "Zuk"},          {"s", "shield", "Shield"},      {"olm", "boss", "olm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrillScenarioRowDecoder::label(c.id, c.kind), c.label) << c.id << " " << c.kind;
    }
}

TEST(DrillScenarioRows, SummaryIsTheFirstSentenceOfTheProvenance) {
    const std::string longText(200, 'x');
    struct Case {
        std::optional<std::string> provenance;
        std::string summary;
    };
    // NULL and empty text give the title, but text of blanks alone gives an empty summary. Line
    // breaks turn into blanks, and the blank before a stop goes, so " first\nline . rest" becomes
    // "first line.". Text without a stop is cut at 160 characters. A stop at the very start does
    // not end the sentence.
    const Case cases[] = {
        {std::nullopt, "Title"},
        {"", "Title"},
        {"   \n ", ""},
        {"Observed on stream.\nSecond sentence.", "Observed on stream."},
        {" first\nline . rest", "first line."},
        {longText, std::string(160, 'x')},
        {". starts with a stop", ". starts with a stop"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrillScenarioRowDecoder::summary("Title", c.provenance), c.summary) << c.provenance.value_or("nil");
    }
}

// Byte order would put the capital C ahead of a and b, so C in last place shows that case is
// ignored.
TEST(DrillScenarioRows, RowsSortBySlugIgnoringCase) {
    ContentPackFixture pack(scenarioRow("b", "[]", "{}") + scenarioRow("C", "[]", "{}") + scenarioRow("a", "[]", "{}"));
    std::vector<std::string> slugs;
    for (const auto& scenario : pack.open().fetchDrillScenarios()) {
        slugs.push_back(scenario.slug);
    }
    EXPECT_EQ(slugs, (std::vector<std::string>{"a", "b", "C"}));
    EXPECT_TRUE(ContentPackFixture().open().fetchDrillScenarios().empty());
}

TEST(DrillScenarioRows, MalformedJSONNamesColumnAndSlug) {
    struct Case {
        std::string row;
        const char* text;
    };
    // The faults are an actor without a size, a spawn with one number, a count given as text and
    // an arena without its blocked list. Each message names the column at fault and not just the
    // row.
    const Case cases[] = {
        {scenarioRow("zuk", R"([{"id": "z", "kind": "zuk", "spawn": [0, 0]}])", "{}"),
         "Content database contains invalid teaching JSON in drill_scenario.actors_json row zuk."},
        {scenarioRow("zuk", R"([{"id": "z", "kind": "zuk", "size": 1, "spawn": [0]}])", "{}"),
         "Content database contains invalid teaching JSON in drill_scenario.actors_json row zuk."},
        {scenarioRow("zuk", "[]", R"({"healers": {"count": "two"}})"),
         "Content database contains invalid teaching JSON in drill_scenario.rules_json row zuk."},
        {scenarioRow("zuk", "[]", "{}", R"({"width": 3, "height": 3})"),
         "Content database contains invalid teaching JSON in drill_scenario.arena_json row zuk."},
    };
    for (const auto& c : cases) {
        // A good row comes along in each case, so the test also shows that one bad row fails the
        // whole list and that the message picks out the right slug.
        ContentPackFixture pack(scenarioRow("a-fine", "[]", "{}") + c.row);
        expectGameDatabaseError([&] { pack.open().fetchDrillScenarios(); }, c.text);
    }
}

}  // namespace
}  // namespace orvane
