/*
 * Checks the rules that money methods must keep inside a content pack. Most cases insert rows with
 * SQL into a fixture pack and compare the full list of problems from MoneyMethodContentRules. One
 * test then shows that buildContentPack throws when authored JSON breaks such a rule, and the last
 * reads the shipped methods back through the game database and checks each one's values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "MoneyMethodContentRules.h"
#include "PackBuild.h"
#include "records/money/MoneyMethodDerivedValues.h"
#include "support/ContentPackFixture.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using contentbuild::MoneyMethodContentRules;
using testing::ContentPackFixture;

// The INSERT names no columns, so the values must match the table's column count and order; a
// schema change has to be followed here. The sources argument is pasted in as raw SQL: NULL stands
// bare, while JSON text must bring its own single quotes, as in the PvM cases.
std::string moneyRow(const std::string& slug, const std::string& category, int low = 1, int high = 2,
                     const std::string& sources = "NULL") {
    return "INSERT INTO money_method VALUES ('" + slug + "', '" + slug + "', " + std::to_string(low) + ", " +
           std::to_string(high) + ", '" + category + "', 'low', '{\"skills\": {}, \"quests\": []}', 0, 'https://w/" +
           slug + "', NULL, " + sources + ");";
}

// Opens its own read-only connection to the fixture's file, so the rules see only what was stored
// there.
std::vector<std::string> moneyProblems(const ContentPackFixture& pack) {
    sqlite::Connection db(pack.file(), sqlite::Connection::Mode::ReadOnly);
    return MoneyMethodContentRules::problems(db);
}

TEST(MoneyMethodContentRules, RefusedPacksNameTheMethod) {
    // The io check needs to know that the items come from the public list. With these rows, item
    // 11 is found and item 12 is reported; in the last case, which leaves them out, item 12 passes
    // unchecked.
    const std::string itemsFromPublicData =
        "INSERT INTO source_attribution VALUES ('item', 'public', '-', NULL, NULL);"
        "INSERT INTO item (id, name, slug, members, wiki_url) VALUES (11, 'Eleven', 'eleven', 0, 'https://w/11');";
    // An empty list means the pack is accepted. A band of 5 to 5 is allowed, while 9 to 3 is not.
    // For categories, the later row "combat" is measured against the earlier "Combat". A PvM
    // method is refused both when its sources are NULL and when its npcNames array is empty.
    const struct {
        const char* name;
        std::string rows;
        std::vector<std::string> problems;
    } cases[] = {
        {"clean", moneyRow("a", "Combat") + moneyRow("b", "Combat", 5, 5) + itemsFromPublicData, {}},
        {"two detail rows",
         moneyRow("a", "Combat") + "INSERT INTO money_method_detail (method_slug, detail_kind) VALUES ('a', 'band');"
                                   "INSERT INTO money_method_detail (method_slug, detail_kind) VALUES ('a', 'io');",
         {"money method a: 2 detail rows, at most one allowed"}},
        {"categories differing in case",
         moneyRow("a", "Combat") + moneyRow("b", "combat"),
         {"money method b: category \"combat\" differs from \"Combat\" only in letter case"}},
        {"band upside down", moneyRow("a", "Skilling", 9, 3), {"money method a: gp_hr_low 9 is above gp_hr_high 3"}},
        {"PvM without NPCs",
         moneyRow("a", "pvm") + moneyRow("b", "pvm", 1, 2, "'{\"npcNames\": []}'") +
             moneyRow("c", "pvm", 1, 2, "'{\"npcNames\": [\"Vorkath\"]}'"),
         {"money method a: a PvM method names no NPC its loot comes from",
          "money method b: a PvM method names no NPC its loot comes from"}},
        {"io item missing from the items",
         moneyRow("a", "Skilling") + itemsFromPublicData +
             "INSERT INTO money_method_detail (method_slug, detail_kind, inputs_json, outputs_json) VALUES "
             "('a', 'io', '[{\"itemId\": 11, \"qtyPerHour\": 1}]', '[{\"itemId\": 12, \"qtyPerHour\": 1}]');",
         {"money method a: io item 12 is not in the item table"}},
        {"io items unchecked without the public item list",
         moneyRow("a", "Skilling") + "INSERT INTO money_method_detail (method_slug, detail_kind, outputs_json) VALUES "
                                     "('a', 'io', '[{\"itemId\": 12, \"qtyPerHour\": 1}]');",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary fixture lives until the end of this statement, so its file is still there
        // while the rules read it. Lists are compared in order, which is why method a comes before
        // b.
        EXPECT_EQ(moneyProblems(ContentPackFixture(c.rows)), c.problems);
    }
}

TEST(MoneyMethodContentRules, TheBuildRefusesAPackThatBreaksThem) {
    testing::TempDirectory folder;
    std::filesystem::copy(testing::contentFolder(), folder / "content");
    // The two methods differ in slug, name and page, but their categories differ only in the case
    // of one letter. The second is the one the build must name.
    std::ofstream(folder / "content" / "money-methods.json", std::ios::trunc) << R"({"methods": [
        {"slug": "one", "name": "One", "gp_hr_low": 1, "gp_hr_high": 2, "category": "Combat", "intensity": "low",
         "ironman_ok": true, "wiki_page": "One", "requirements": {"skills": {}, "quests": []}},
        {"slug": "two", "name": "Two", "gp_hr_low": 1, "gp_hr_high": 2, "category": "combat", "intensity": "low",
         "ironman_ok": true, "wiki_page": "Two", "requirements": {"skills": {}, "quests": []}}]})";
    try {
        contentbuild::buildContentPack(std::nullopt, folder / "content", folder / "game.db");
        ADD_FAILURE() << "the build took two spellings of one category";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("money method two: category"), std::string::npos) << error.what();
    }
}

TEST(MoneyMethodContentRules, TheShippedMethodsValueThemselves) {
    testing::TempDirectory folder;
    contentbuild::buildContentPack(std::nullopt, testing::contentFolder(), folder / "game.db");
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);
    for (const auto& method : db.fetchMoneyMethods()) {
        SCOPED_TRACE(method.slug);
        // An ASSERT, because the next line dereferences the detail. A method without one ends the
        // test there, and the methods after it are not checked.
        ASSERT_TRUE(method.detail.has_value());
        EXPECT_TRUE(isObservationPending(*method.detail));
        // Equal ends are accepted, in line with the band rule above.
        EXPECT_LE(method.gpHrLow, method.gpHrHigh);
    }
}

}  // namespace
}  // namespace orvane
