/*
 * Checks the teaching tables of a content pack: mistake kinds, guides, clue steps, slayer masters
 * and slayer tasks. Much of their content is JSON inside text columns, which is decoded strictly,
 * and a fault must turn into an error that names its place. The fault tests start from rows known
 * to be good, damage one thing with execute and then open the pack again. Shared row constants
 * keep that starting point the same from case to case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;
using testing::expectGameDatabaseError;

// The two rows differ where it matters: late_pray has a NULL assumption and filled JSON, Eat has
// an empty assumption and empty JSON. Eat goes in second, so its place at the front has to come
// from the sort.
constexpr const char* mistakeKindRow =
    "INSERT INTO mistake_kind VALUES ('late_pray', 'Late prayer', 'd', 2, 'inferred', NULL,"
    " '{\"window\": {\"value\": 1, \"note\": \"ticks\"}}', '[\"jad-basic\"]');"
    "INSERT INTO mistake_kind VALUES ('Eat', 'Eating', 'd', 1, 'synced', '', '{}', '[]');";

TEST(MistakeKinds, RowsDecodeInCaseInsensitiveIdOrder) {
    ContentPackFixture pack(mistakeKindRow);
    const auto kinds = pack.open().fetchMistakeKinds();
    ASSERT_EQ(kinds.size(), 2U);
    EXPECT_EQ(kinds[0].id, "Eat");
    // An empty assumption stays an empty string, while the NULL in the other row becomes nullopt.
    // The two must not be merged.
    EXPECT_EQ(kinds[0].inferenceAssumption, "");
    EXPECT_TRUE(kinds[0].constants.empty());
    EXPECT_EQ(kinds[1].sourceGrade, MistakeSourceGrade::inferred);
    EXPECT_FALSE(kinds[1].inferenceAssumption.has_value());
    // The JSON holds the whole number 1, which is accepted for a constant stored as floating
    // point.
    EXPECT_EQ(kinds[1].constants.at("window"), (MistakeKindConstant{1.0, "ticks"}));
    EXPECT_EQ(kinds[1].targetedDrillSlugs, std::vector<std::string>{"jad-basic"});
}

TEST(MistakeKinds, FaultsNameTheColumn) {
    struct Case {
        const char* fault;
        const char* text;
    };
    // In turn: a grade with a capital letter, a constant without its note, and an object where a
    // list is expected. For this table the message gives the column as well as the row. The grade
    // is plain text and not JSON, but it shares the same message.
    const Case cases[] = {
        {"UPDATE mistake_kind SET source_grade = 'Synced' WHERE id = 'Eat'",
         "Content database contains invalid teaching JSON in mistake_kind.source_grade row Eat."},
        {"UPDATE mistake_kind SET constants_json = '{\"w\": {\"value\": 1}}' WHERE id = 'Eat'",
         "Content database contains invalid teaching JSON in mistake_kind.constants_json row Eat."},
        {"UPDATE mistake_kind SET targeted_drill_slugs_json = '{}' WHERE id = 'Eat'",
         "Content database contains invalid teaching JSON in mistake_kind.targeted_drill_slugs_json row Eat."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The fault is written into the pack, so each case needs its own copy to keep faults from
        // piling up.
        ContentPackFixture pack(mistakeKindRow);
        pack.execute(c.fault);
        expectGameDatabaseError([&] { pack.open().fetchMistakeKinds(); }, c.text);
    }
}

// A complete, valid guide. The null in the inventory list stands for an empty slot and is legal
// there.
constexpr const char* guideRow =
    "INSERT INTO guide VALUES ('g1', 'vorkath', 'Vorkath', 's', 'b', 'https://w/V', '[\"one\"]', '[]',"
    " '[{\"label\": \"Ready\", \"skills\": {\"Ranged\": 90}, \"quests\": [\"ds2\"], \"itemSlugs\": []}]',"
    " '[{\"tier\": \"budget\", \"itemSlugs\": [\"dragon-hunter-crossbow\"]}]', '[\"shark\", null, \"brew\"]');";

TEST(TeachingContent, GuidesDecodeEveryJSONColumn) {
    ContentPackFixture pack(guideRow);
    const auto guides = pack.open().fetchGuides();
    ASSERT_EQ(guides.size(), 1U);
    const auto& guide = guides[0];
    EXPECT_EQ(guide.fiveThings, std::vector<std::string>{"one"});
    ASSERT_EQ(guide.checklist.size(), 1U);
    EXPECT_EQ(guide.checklist[0].skills.at("Ranged"), 90);
    EXPECT_EQ(guide.gearTiers[0].tier, GuideGearTier::budget);
    // The empty slot must survive as nullopt between the two items. Skipping it would move brew up
    // by one place.
    EXPECT_EQ(guide.inventory, (std::vector<std::optional<std::string>>{"shark", std::nullopt, "brew"}));
}

TEST(TeachingContent, FaultsNameTableAndRow) {
    struct Case {
        const char* rows;
        std::function<void(const SQLiteGameDatabase&)> call;
        const char* text;
    };
    // Several kinds of check meet here. A bad link is reported with the link itself, an unknown
    // clue kind with the kind, and bad JSON with just the table and row. 'Anagram' fails on its
    // capital, '[1]' because the list must hold text, and the slayer task because its reasons lack
    // afk.
    const Case cases[] = {
        {"UPDATE guide SET checklist_json = '[{\"label\": \"x\", \"skills\": {}, \"quests\": []}]'",
         [](const auto& db) { db.fetchGuides(); }, "Content database contains invalid teaching JSON in guide row g1."},
        {"UPDATE guide SET gear_tiers_json = '[{\"tier\": \"Max\", \"itemSlugs\": []}]'",
         [](const auto& db) { db.fetchGuides(); }, "Content database contains invalid teaching JSON in guide row g1."},
        {"UPDATE guide SET wiki_url = ''", [](const auto& db) { db.fetchGuides(); },
         "Invalid wiki URL in guide row g1: "},
        {"INSERT INTO clue_step VALUES ('c1', 'Anagram', 'hard', 't', 's', 'l', '[]', '[]', 'https://w/c')",
         [](const auto& db) { db.fetchClueSteps(); }, "Content database contains unsupported clue kind: Anagram"},
        {"INSERT INTO clue_step VALUES ('c1', 'emote', 'hard', 't', 's', 'l', '[1]', '[]', 'https://w/c')",
         [](const auto& db) { db.fetchClueSteps(); },
         "Content database contains invalid teaching JSON in clue_step row c1."},
        {"INSERT INTO clue_step VALUES ('c1', 'emote', 'hard', 't', 's', 'l', '[]', '[]', '')",
         [](const auto& db) { db.fetchClueSteps(); }, "Invalid wiki URL in clue_step row c1: "},
        {"INSERT INTO slayer_master VALUES ('duradel', 'Duradel', '100 combat', 'duradel')",
         [](const auto& db) { db.fetchSlayerMasters(); }, "Invalid wiki URL in slayer_master row duradel: duradel"},
        {"INSERT INTO slayer_task VALUES ('t', 'Task', 1, '{\"xp\": 1, \"gp\": 1, \"bossing\": 1, \"afk\": 1}',"
         " '{\"xp\": \"a\", \"gp\": \"b\", \"bossing\": \"c\"}', 'https://w/t')",
         [](const auto& db) { db.fetchSlayerTasks(); },
         "Content database contains invalid teaching JSON in slayer_task row t."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // The guide row is loaded for each case because the UPDATE statements need a row to
        // change. The cases that insert into other tables do not use it.
        ContentPackFixture pack(guideRow);
        pack.execute(c.rows);
        const auto db = pack.open();
        expectGameDatabaseError([&] { c.call(db); }, c.text);
    }
}

// The rows go in as the exact reverse of the expected order. Kinds sort first: anagram,
// coordinate, cryptic, emote. Within coordinate, step 4 with the text 'a' precedes step 3 with
// 'Z', so that text is compared without case, although the kinds use byte order.
TEST(TeachingContent, ClueStepsGroupByKindInByteOrder) {
    ContentPackFixture pack(
        "INSERT INTO clue_step VALUES ('1', 'emote', 'easy', 'a', 's', 'l', '[]', '[]', 'https://w/1'),"
        " ('2', 'cryptic', 'easy', 'b', 's', 'l', '[\"Spade\"]', '[\"spade\"]', 'https://w/2'),"
        " ('3', 'coordinate', 'easy', 'Z', 's', 'l', '[]', '[]', 'https://w/3'),"
        " ('4', 'coordinate', 'easy', 'a', 's', 'l', '[]', '[]', 'https://w/4'),"
        " ('5', 'anagram', 'easy', 'x', 's', 'l', '[]', '[]', 'https://w/5')");
    std::vector<std::string> ids;
    for (const auto& step : pack.open().fetchClueSteps()) {
        ids.push_back(step.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
}

TEST(TeachingContent, SlayerTasksCarryTheirMastersAndMastersSortByBytes) {
    ContentPackFixture pack(
        "INSERT INTO slayer_master VALUES ('turael', 'turael', 'none', 'https://w/t'),"
        " ('nieve', 'Nieve', '85 combat', 'https://w/n');"
        "INSERT INTO slayer_task VALUES ('gargoyles', 'Gargoyles', 75, '{\"xp\": 3, \"gp\": 4, \"bossing\": 1,"
        " \"afk\": 2}', '{\"xp\": \"a\", \"gp\": \"b\", \"bossing\": \"c\", \"afk\": \"d\"}', 'https://w/g');"
        "INSERT INTO slayer_task_master VALUES ('gargoyles', 'vannaka', 5), ('gargoyles', 'duradel', 8);");
    const auto db = pack.open();
    const auto masters = db.fetchSlayerMasters();
    ASSERT_EQ(masters.size(), 2U);
    EXPECT_EQ(masters[0].slug, "nieve");
    const auto tasks = db.fetchSlayerTasks();
    ASSERT_EQ(tasks.size(), 1U);
    // The masters come from the link table alone: neither vannaka nor duradel has a slayer_master
    // row in this pack. Duradel is inserted last and still comes first.
    EXPECT_EQ(tasks[0].masters, (std::vector<GameSlayerTaskMaster>{{"duradel", 8}, {"vannaka", 5}}));
    // Four different scores are used so that two swapped fields would show up.
    EXPECT_EQ(tasks[0].scores, (GameSlayerTaskScores{3, 4, 1, 2}));
    EXPECT_EQ(tasks[0].because.afk, "d");
}

// Every key required, nothing coerced, unknown keys ignored; a fault fails the whole table.
TEST(TeachingContent, JSONColumnsDecodeStrictly) {
    // A valid task to start from. Both this row and the guide are loaded in each case, and the
    // case then changes one column of one of them.
    constexpr const char* taskRow =
        "INSERT INTO slayer_task VALUES ('t1', 'Task', 1, '{\"xp\": 1, \"gp\": 2, \"bossing\": 3, \"afk\": 4}',"
        " '{\"xp\": \"a\", \"gp\": \"b\", \"bossing\": \"c\", \"afk\": \"d\"}', 'https://w/t');";
    struct Case {
        const char* change;
        bool guides;  // else the slayer tasks
        std::optional<std::string> error;
    };
    const std::string guideError = "Content database contains invalid teaching JSON in guide row g1.";
    const std::string taskError = "Content database contains invalid teaching JSON in slayer_task row t1.";
    // The two cases without an error show what is tolerated: an empty skills object and the extra
    // key "fun". The rest must fail. The text "90" is not turned into a number, 4.5 is not
    // rounded, a number is not accepted as text, and "item_slugs" is no substitute for
    // "itemSlugs". A null in the inventory is allowed, but the number 3 is not.
    const Case cases[] = {
        {"UPDATE guide SET checklist_json = '[{\"label\": \"x\", \"skills\": {}, \"quests\": [], \"itemSlugs\": []}]'",
         true, std::nullopt},
        {"UPDATE guide SET checklist_json = '[{\"label\": \"x\", \"quests\": [], \"itemSlugs\": []}]'", true,
         guideError},
        {"UPDATE guide SET checklist_json = '[{\"label\": \"x\", \"skills\": {\"Ranged\": \"90\"}, \"quests\": [],"
         " \"itemSlugs\": []}]'",
         true, guideError},
        {"UPDATE guide SET checklist_json = '[{\"label\": \"x\", \"skills\": {}, \"quests\": [], \"item_slugs\": []}]'",
         true, guideError},
        {"UPDATE guide SET checklist_json = '[{\"label\": \"x\", \"skills\": {}, \"quests\": \"ds2\", \"itemSlugs\": "
         "[]}]'",
         true, guideError},
        {"UPDATE guide SET gear_tiers_json = '[{\"tier\": \"Budget\", \"itemSlugs\": []}]'", true, guideError},
        {"UPDATE guide SET inventory_json = '[\"shark\", 3]'", true, guideError},
        {"UPDATE guide SET five_things_json = 'not json'", true, guideError},
        {"UPDATE slayer_task SET scores_json = '{\"xp\": 1, \"gp\": 2, \"bossing\": 3, \"afk\": 4, \"fun\": 9}'", false,
         std::nullopt},
        {"UPDATE slayer_task SET scores_json = '{\"xp\": 1, \"gp\": 2, \"bossing\": 3}'", false, taskError},
        {"UPDATE slayer_task SET scores_json = '{\"xp\": 1, \"gp\": 2, \"bossing\": 3, \"afk\": 4.5}'", false,
         taskError},
        {"UPDATE slayer_task SET because_json = '{\"xp\": \"a\", \"gp\": \"b\", \"bossing\": \"c\", \"afk\": 4}'",
         false, taskError},
        {"UPDATE slayer_task SET source_url = ''", false, "Invalid wiki URL in slayer_task row t1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ContentPackFixture pack(std::string(guideRow) + taskRow);
        pack.execute(c.change);
        const auto db = pack.open();
        // Wrapped in a lambda so the same read can be handed to the error check or called inside
        // EXPECT_NO_THROW.
        const auto read = [&] {
            if (c.guides) {
                db.fetchGuides();
            } else {
                db.fetchSlayerTasks();
            }
        };
        // No error text means that the changed row must still load.
        if (c.error) {
            expectGameDatabaseError(read, *c.error);
        } else {
            EXPECT_NO_THROW(read());
        }
    }
}

// The position in the list is the slot number, so nulls must keep their places. The second brew
// stays at index 3 behind two empty slots, and restore stays at index 27, the last of the 28
// slots.
TEST(TeachingContent, AFullInventoryKeepsItsEmptySlotsInPlace) {
    ContentPackFixture pack(guideRow);
    pack.execute(
        "UPDATE guide SET inventory_json = '[\"brew\", null, null, \"brew\", null, null, null, null, null, null,"
        " null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,"
        " \"restore\"]'");
    const auto inventory = pack.open().fetchGuides().at(0).inventory;
    ASSERT_EQ(inventory.size(), 28U);
    EXPECT_EQ(inventory[0], "brew");
    EXPECT_EQ(inventory[1], std::nullopt);
    EXPECT_EQ(inventory[3], "brew");
    EXPECT_EQ(inventory[27], "restore");
}

}  // namespace
}  // namespace orvane
