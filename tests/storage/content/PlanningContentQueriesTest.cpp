/*
 * Checks the planning queries of the content database: the order of their rows, how NULL columns
 * map to optional or default values, and which bad contents throw. Each test fills a fixture pack
 * with SQL, opens it, fetches records and compares them with literal values. Several then damage a
 * stored row with execute and open the pack again to check the exact error text. Inserts mostly
 * run out of order, so a passing order check shows sorting and not insertion order.
 */
#include <gtest/gtest.h>

#include "storage/sqlite/SqliteError.h"
#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;
using testing::expectGameDatabaseError;

// In binary order capitals come before small letters: 'B' is 0x42 and 'a' is 0x61, so Birdhouse
// leads apple tree. An order that ignored case would swap the two rows.
TEST(PlanningContentQueries, GrowthTimesSortByLabelInBinaryOrder) {
    ContentPackFixture pack(
        "INSERT INTO growth_time VALUES ('a', 'apple tree', 960, 1, 'https://w/a'), ('b', 'Birdhouse', NULL, 0, "
        "'https://w/b')");
    const auto times = pack.open().fetchGrowthTimes();
    ASSERT_EQ(times.size(), 2U);
    EXPECT_EQ(times[0], (GameGrowthTime{"b", "Birdhouse", std::nullopt, false, "https://w/b"}));
    EXPECT_EQ(times[1].minutes, 960);
}

// Steps are stored in a separate table and joined to their template by slug. Step 2 is inserted
// before step 1, so the sort value must decide the order. A template without steps still comes
// back with an empty list, and a step whose slug matches no template is ignored without an error.
TEST(PlanningContentQueries, RoutineTemplatesCarryTheirStepsInSortOrder) {
    ContentPackFixture pack(
        "INSERT INTO routine_template VALUES ('herbs', 'Herb run', NULL, 'daily', NULL, 'Run', 'herb', 10);"
        "INSERT INTO routine_template VALUES ('empty', 'all Quiet', '🌙', 'weekly', 3, 'Nothing', NULL, NULL);"
        "INSERT INTO routine_template_step VALUES ('herbs', 2, 'Two', 'n2', NULL, NULL, NULL);"
        "INSERT INTO routine_template_step VALUES ('herbs', 1, 'One', 'n1', 'seeds', 'Falador', 'None');"
        "INSERT INTO routine_template_step VALUES ('orphan', 1, 'Never read', 'n', NULL, NULL, NULL);");
    const auto templates = pack.open().fetchRoutineTemplates();
    ASSERT_EQ(templates.size(), 2U);
    // Binary order of the names would put 'Herb run' before 'all Quiet', so this result rules that
    // order out here.
    EXPECT_EQ(templates[0].slug, "empty");
    EXPECT_TRUE(templates[0].steps.empty());
    EXPECT_EQ(templates[0].weeklyResetDay, 3);
    const auto& herbs = templates[1];
    EXPECT_EQ(herbs.cadence, RoutineCadence::daily);
    ASSERT_EQ(herbs.steps.size(), 2U);
    EXPECT_EQ(herbs.steps[0], (GameRoutineTemplateStep{"herbs", 1, "One", "n1", "seeds", "Falador", "None"}));
    // The id joins the template slug and the sort value with a colon, so a changed sort value
    // gives the step a different id.
    EXPECT_EQ(herbs.steps[1].id(), "herbs:2");

    // Cadence text is matched with its case, so 'Daily' is refused although 'daily' was read a
    // moment ago.
    pack.execute("UPDATE routine_template SET cadence = 'Daily' WHERE slug = 'herbs'");
    expectGameDatabaseError([&] { pack.open().fetchRoutineTemplates(); },
                            "Content database contains unsupported routine cadence: Daily");
}

// One method has a full io detail, the other a detail row of an unsupported kind. The second must
// still be returned, just without a detail, and its unreadable steps text must not make the whole
// fetch fail.
TEST(PlanningContentQueries, MoneyMethodsJoinTheirDetail) {
    ContentPackFixture pack(
        "INSERT INTO money_method VALUES ('vorkath', 'Vorkath', 2000000, 3000000, 'pvm', 'high',"
        " '{\"skills\": {\"Ranged\": 90}, \"quests\": [\"dragon-slayer-ii\"]}', 0, 'https://w/V', 60,"
        " '{\"npcNames\": [\"Vorkath\"]}');"
        "INSERT INTO money_method_detail VALUES ('vorkath', 'io', '[\"Kill\"]', '[{\"itemId\": 385, "
        "\"qtyPerHour\": 12.5}]', NULL, '{\"Ranged\": 30000}', 'swingy', 'Vorkath');"
        "INSERT INTO money_method VALUES ('birds', 'bird nests', 1, 2, 'skilling', 'afk',"
        " '{\"skills\": {}, \"quests\": []}', 1, 'https://w/B', NULL, NULL);"
        "INSERT INTO money_method_detail VALUES ('birds', 'other', 'not even json', NULL, NULL, NULL, NULL, NULL);");
    const auto methods = pack.open().fetchMoneyMethods();
    ASSERT_EQ(methods.size(), 2U);
    EXPECT_EQ(methods[0].slug, "birds");
    EXPECT_FALSE(methods[0].detail.has_value());
    EXPECT_TRUE(methods[0].sources.npcNames.empty());
    EXPECT_TRUE(methods[0].ironmanOk);
    const auto& vorkath = methods[1];
    EXPECT_EQ(vorkath.intensity, MoneyMethodIntensity::high);
    EXPECT_EQ(vorkath.sources.npcNames, std::vector<std::string>{"Vorkath"});
    ASSERT_TRUE(vorkath.detail.has_value());
    EXPECT_EQ(vorkath.detail->kind, MoneyMethodDetailKind::io);
    // The hourly quantity keeps its fraction, 12.5, and the NULL outputs column becomes an empty
    // list and not an error.
    EXPECT_EQ(vorkath.detail->inputs, (std::vector<MoneyMethodIOLine>{{385, 12.5}}));
    EXPECT_TRUE(vorkath.detail->outputs.empty());
    EXPECT_EQ(vorkath.detail->xpBySkill.at("Ranged"), 30000.0);
    EXPECT_EQ(vorkath.detail->wikiSectionAnchor, "Vorkath");
}

// Each case breaks one column of a row that is otherwise valid, so the expected message can come
// from that column alone. Detail columns are reported without their _json ending, as in
// money_method_detail.inputs, while the sources column keeps it.
TEST(PlanningContentQueries, MoneyMethodFaultsNameTheirColumn) {
    struct Case {
        const char* fault;
        const char* text;
    };
    // Requirements of '{}' fail here, whereas the base row passes with empty skills and quests
    // present. For the sources column the JSON text 'null' is an error, unlike a database NULL,
    // which reads as no names.
    const Case cases[] = {
        {"UPDATE money_method SET intensity = 'medium'",
         "Content database contains unsupported money method intensity: medium"},
        {"UPDATE money_method SET requirements_json = '{}'",
         "Content database contains invalid requirements_json in money_method row m."},
        {"UPDATE money_method SET sources_json = 'null'",
         "Content database contains invalid requirements_json in money_method.sources_json row m."},
        {"UPDATE money_method SET sources_json = '[]'",
         "Content database contains invalid requirements_json in money_method.sources_json row m."},
        {"UPDATE money_method_detail SET inputs_json = '[{\"itemId\": 1}]'",
         "Content database contains invalid requirements_json in money_method_detail.inputs row m."},
        {"UPDATE money_method_detail SET xp_json = '{\"Magic\": \"lots\"}'",
         "Content database contains invalid requirements_json in money_method_detail.xp row m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A new pack for each case keeps one fault from carrying over into the next.
        ContentPackFixture pack(
            "INSERT INTO money_method VALUES ('m', 'M', 1, 2, 'c', 'low', '{\"skills\": {}, \"quests\": []}', 0,"
            " 'https://w/M', NULL, '{}');"
            "INSERT INTO money_method_detail VALUES ('m', 'band', NULL, NULL, NULL, NULL, NULL, NULL);");
        pack.execute(c.fault);
        expectGameDatabaseError([&] { pack.open().fetchMoneyMethods(); }, c.text);
    }
}

TEST(PlanningContentQueries, TrainingMethodsAndSpellsMapOptionalColumns) {
    ContentPackFixture pack(
        "INSERT INTO training_method VALUES ('t1', 'magic', 'Alch', 60000, 70000, NULL, NULL, 'https://w/t', 1);"
        "INSERT INTO training_method VALUES ('t2', 'Agility', 'Rooftops', 40000, 50000, -1.5,"
        " '{\"skills\": {\"Agility\": 60}, \"quests\": []}', 'https://w/r', 0);"
        "INSERT INTO spell (slug, name, spellbook, base_max_hit, source_url, source_revision, unverified)"
        " VALUES ('fire-surge', 'Fire Surge', 'standard', 24, 'https://w/fs', 7, 0);");
    const auto db = pack.open();
    const auto methods = db.fetchTrainingMethods();
    ASSERT_EQ(methods.size(), 2U);
    // t2 is inserted second and has the higher id, yet it comes first, so neither of these sets
    // the order.
    EXPECT_EQ(methods[0].id, "t2");
    EXPECT_EQ(methods[0].gpPerXp, -1.5);
    // A NULL requirements column gives default requirements, while a NULL rate stays absent and is
    // not turned into 0. A negative rate such as -1.5 is kept as it is.
    EXPECT_EQ(methods[1].requirements, ContentRequirements{});
    EXPECT_FALSE(methods[1].gpPerXp.has_value());
    EXPECT_TRUE(methods[1].isUnverified);
    EXPECT_EQ(db.fetchSpells(),
              (std::vector<GameSpell>{{"fire-surge", "Fire Surge", "standard", 24, "https://w/fs", 7, false}}));
}

// The pack is built up in stages: an empty table and a table holding just row 2 both give no
// rules, and rules appear once row 1 exists. Row 2 stays in the table and must not affect the
// result.
TEST(PlanningContentQueries, TaxRulesReadOnlyTheFirstRowAndCollectExemptions) {
    ContentPackFixture pack;
    EXPECT_FALSE(pack.open().fetchGETaxRules().has_value());
    pack.execute("INSERT INTO ge_tax VALUES (2, 0.5, 1, 1, 'https://w/tax', 1)");
    EXPECT_FALSE(pack.open().fetchGETaxRules().has_value());
    pack.execute("INSERT INTO ge_tax VALUES (1, 0.02, 5000000, 50, 'https://w/tax', 3)");
    auto rules = pack.open().fetchGETaxRules();
    ASSERT_TRUE(rules.has_value());
    EXPECT_TRUE(rules->exemptItemIDs.empty());
    // The repeated 13190 collapses, so three inserted rows give two exempt items, 995 and 13190.
    pack.execute("INSERT INTO ge_tax_exempt_item VALUES (13190), (995), (13190)");
    rules = pack.open().fetchGETaxRules();
    EXPECT_EQ(*rules, (GrandExchangeTaxRules{0.02, 5000000, 50, {995, 13190}, 3, "https://w/tax"}));
    pack.execute("UPDATE ge_tax SET wiki_url = 'tax' WHERE id = 1");
    expectGameDatabaseError([&] { pack.open().fetchGETaxRules(); }, "Invalid wiki URL in ge_tax row 1: tax");
}

// The rule row matters here: once it is found, a missing exemption table is an access error and
// does not pass as "no exemptions". If ge_tax is missing too, the fetch returns no value instead.
TEST(PlanningContentQueries, TaxRulesWithoutExemptionTableFail) {
    ContentPackFixture pack(
        "INSERT INTO ge_tax VALUES (1, 0.02, 5000000, 50, 'https://w/tax', 3); DROP TABLE ge_tax_exempt_item;");
    EXPECT_THROW(pack.open().fetchGETaxRules(), sqlite::SqliteError);
}

// For a repeated key the later row replaces the earlier one, so 'a' ends as t2. A row with an
// empty key or an empty value is dropped.
TEST(PlanningContentQueries, NameMapKeepsTheLastRowAndSkipsEmptyTexts) {
    ContentPackFixture pack("INSERT INTO ca_task_name_map VALUES ('a', 't1'), ('a', 't2'), ('b', ''), ('', 't3')");
    EXPECT_EQ(pack.open().fetchCATaskNameMap(), (std::map<std::string, std::string>{{"a", "t2"}}));
}

TEST(PlanningContentQueries, GoalTemplatesDecodeMilestoneRequirements) {
    ContentPackFixture pack(
        "INSERT INTO goal_template VALUES ('fire-cape', 'Fire cape', 'Get it', 'https://w/fc');"
        "INSERT INTO goal_template_milestone VALUES ('m2', 'fire-cape', 2, 'Kill Jad', 'd',"
        " '{\"facts\": [{\"kind\": \"boss_kc\", \"slug\": \"tztok-jad\", \"count\": 1}]}');"
        "INSERT INTO goal_template_milestone VALUES ('m1', 'fire-cape', 1, 'Gear', 'd', '{}');"
        "INSERT INTO goal_template_milestone VALUES ('m3', 'fire-cape', 3, 'Done', 'd', '{\"manual\": true}');");
    const auto templates = pack.open().fetchGoalTemplates();
    ASSERT_EQ(templates.size(), 1U);
    const auto& milestones = templates[0].milestones;
    ASSERT_EQ(milestones.size(), 3U);
    // Milestones come back as 1, 2, 3 although 2 was inserted first. Here '{}' is valid and means
    // default requirements, unlike in money_method.
    EXPECT_EQ(milestones[0].requirements, GoalTemplateMilestoneRequirements{});
    EXPECT_EQ(milestones[1].requirements.facts,
              (std::vector<GoalTemplateMilestoneRequirements::FactRequirement>{{"boss_kc", "tztok-jad", 1}}));
    EXPECT_TRUE(milestones[2].requirements.manual);

    // A fact with a kind but neither slug nor count is refused, and the error names the milestone
    // id, not the template.
    pack.execute(
        "UPDATE goal_template_milestone SET requirements_json = '{\"facts\": [{\"kind\": \"k\"}]}' "
        "WHERE id = 'm2'");
    expectGameDatabaseError([&] { pack.open().fetchGoalTemplates(); },
                            "Content database contains invalid requirements_json in goal_template_milestone row m2.");
}

// The row is identified by its sort value, 3, and not by the slug zulrah.
TEST(PlanningContentQueries, LadderLinkErrorNamesTheSortValue) {
    ContentPackFixture pack("INSERT INTO ladder_step VALUES (3, 'zulrah', 'why', 'no link')");
    expectGameDatabaseError([&] { pack.open().fetchLadderSteps(); }, "Invalid wiki URL in ladder_step row 3: no link");
}

// Unknown kinds do not throw here, unlike cadences and intensities: 'gear' silently becomes skill.
// Only the first two factors take that value; 'ladder_kc' is recognised and carries its minimum
// count of 50.
TEST(PlanningContentQueries, ReadinessFactorKindsFallBackToSkill) {
    ContentPackFixture pack(
        "INSERT INTO boss_readiness_factor VALUES ('f1', 'b', 1, 'Skill', 'L', 1, NULL, NULL, NULL, NULL, NULL, "
        "NULL), ('f2', 'b', 2, 'gear', 'L', 1, NULL, NULL, NULL, NULL, NULL, NULL), ('f3', 'b', 3, 'ladder_kc', "
        "'L', 1, NULL, NULL, NULL, NULL, 'zulrah', 50)");
    const auto factors = pack.open().fetchBossReadinessFactors();
    ASSERT_EQ(factors.size(), 3U);
    EXPECT_EQ(factors[0].kind, BossReadinessFactorKind::skill);
    EXPECT_EQ(factors[1].kind, BossReadinessFactorKind::skill);
    EXPECT_EQ(factors[2].kind, BossReadinessFactorKind::ladderKC);
    EXPECT_EQ(factors[2].minKC, 50);
}

// Sorted as text, "10" would come before "2", so the skill rows prove a numeric order.
TEST(PlanningContentQueries, SkillOrderAndXPTableKeepTheirNumericOrder) {
    ContentPackFixture pack(
        "INSERT INTO skill_order VALUES (10, 'Sailing'), (2, 'Attack');"
        "INSERT INTO xp_table VALUES (99, 13034431), (2, 83);");
    const auto db = pack.open();
    EXPECT_EQ(db.fetchSkillOrder(), (std::vector<SkillOrderEntry>{{2, "Attack"}, {10, "Sailing"}}));
    EXPECT_EQ(db.fetchXPTable(), (std::vector<XPTableEntry>{{2, 83}, {99, 13034431}}));
}

}  // namespace
}  // namespace orvane
