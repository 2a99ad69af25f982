/*
 * Checks when a content pack may be opened and how failures are reported. Opening rejects a
 * missing file, a missing or different schema version and a file that is not a database; missing
 * content tables show up later, at the fetch. Problems with the pack's contents raise
 * GameDatabaseError, while failures from SQLite surface as SqliteError. The last tests cover the
 * interface's defaults and concurrent reads on one shared object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "storage/sqlite/SqliteError.h"
#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;
using testing::expectGameDatabaseError;

TEST(SQLiteGameDatabaseOpening, MissingFileNamesThePath) {
    testing::TempDirectory folder;
    const auto path = folder / "absent.db";
    expectGameDatabaseError([&] { SQLiteGameDatabase(path, "5"); },
                            "Bundled game database was not found at " + path.string() + ".");
}

// Versions are compared as text and not as numbers, so '05' and '5 ' are refused although both
// would parse as 5. A NULL value is reported just like a missing row. The double space in one
// expected message is the stored trailing space.
TEST(SQLiteGameDatabaseOpening, SchemaVersionIsComparedAsExactText) {
    struct Case {
        const char* rowSQL;
        const char* expectedText;
    };
    const Case cases[] = {
        {"DELETE FROM meta", "The bundled game database has no schema_version metadata. Rebuild the content pack."},
        {"UPDATE meta SET value = NULL",
         "The bundled game database has no schema_version metadata. Rebuild the content pack."},
        {"UPDATE meta SET value = '4'",
         "Content database schema 4 is incompatible with this app (expected 5). Rebuild and sync game.db."},
        {"UPDATE meta SET value = '5 '",
         "Content database schema 5  is incompatible with this app (expected 5). Rebuild and sync game.db."},
        {"UPDATE meta SET value = '05'",
         "Content database schema 05 is incompatible with this app (expected 5). Rebuild and sync game.db."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowSQL);
        ContentPackFixture pack(c.rowSQL);
        expectGameDatabaseError([&] { pack.open(); }, c.expectedText);
    }
    // The unchanged pack opens, which shows that the failures above come from the edited row.
    ContentPackFixture current;
    EXPECT_NO_THROW(current.open());
}

TEST(SQLiteGameDatabaseOpening, IncompatibleSchemaCarriesBothVersions) {
    ContentPackFixture pack("UPDATE meta SET value = '4'");
    try {
        pack.open();
        // Without this the test would pass unchecked if open returned normally.
        FAIL();
    } catch (const GameDatabaseError& error) {
        // The expected version comes first and the version found second.
        EXPECT_EQ(error, GameDatabaseError::incompatibleSchema("5", "4"));
    }
}

TEST(SQLiteGameDatabaseOpening, PackWithoutMetaTableFailsWithTheAccessLayerError) {
    ContentPackFixture pack("DROP TABLE meta");
    EXPECT_THROW(pack.open(), sqlite::SqliteError);
}

TEST(SQLiteGameDatabaseOpening, FileThatIsNotADatabaseFailsWithTheAccessLayerError) {
    testing::TempDirectory folder;
    const auto path = folder / "game.db";
    { std::ofstream(path) << "not a database at all, just text that is long enough to be read"; }
    // The temporary stream is destroyed at the end of its statement, so the text is flushed and
    // closed before the constructor opens the file.
    EXPECT_THROW(SQLiteGameDatabase(path, "5"), sqlite::SqliteError);
}

// These tables may be absent: opening still succeeds and the fetches give empty results. With
// ge_tax gone, the missing exemption table causes no error.
TEST(SQLiteGameDatabaseOpening, OptionalTablesAbsentGiveEmptyResults) {
    ContentPackFixture pack(
        "DROP TABLE training_method; DROP TABLE spell; DROP TABLE ge_tax; DROP TABLE ca_task_name_map;"
        "DROP TABLE mistake_kind; DROP TABLE drill_scenario; DROP TABLE ge_tax_exempt_item;");
    const auto db = pack.open();
    EXPECT_TRUE(db.fetchTrainingMethods().empty());
    EXPECT_TRUE(db.fetchSpells().empty());
    EXPECT_FALSE(db.fetchGETaxRules().has_value());
    EXPECT_TRUE(db.fetchCATaskNameMap().empty());
    EXPECT_TRUE(db.fetchMistakeKinds().empty());
    EXPECT_TRUE(db.fetchDrillScenarios().empty());
}

// Opening does not check for these tables, so the error waits for the fetch that needs one, and
// fetchItems still works.
TEST(SQLiteGameDatabaseOpening, RequiredTableAbsentFailsWithTheAccessLayerError) {
    ContentPackFixture pack("DROP TABLE quest; DROP TABLE guide");
    const auto db = pack.open();
    EXPECT_THROW(db.fetchQuests(), sqlite::SqliteError);
    EXPECT_THROW(db.fetchGuides(), sqlite::SqliteError);
    EXPECT_NO_THROW(db.fetchItems());
}

// The bad link makes fetchItems throw midway, and the same object must still answer the next
// query.
TEST(SQLiteGameDatabaseOpening, ContentErrorLeavesTheDatabaseUsable) {
    ContentPackFixture pack(
        "INSERT INTO item VALUES (1, 'Apple', 'apple', 0, NULL, NULL, 'not a url', NULL);"
        "INSERT INTO boss VALUES ('zulrah', 'Zulrah', NULL, 725, 500, 'https://oldschool.runescape.wiki/w/Zulrah', "
        "NULL);");
    const auto db = pack.open();
    EXPECT_THROW(db.fetchItems(), GameDatabaseError);
    EXPECT_EQ(db.fetchBosses().size(), 1U);
}

TEST(SQLiteGameDatabaseOpening, DefaultsFilterUnverifiedAndLimitSearch) {
    std::string rows;
    // Sixty matching rows exceed the default limit, so a result of 50 shows the limit at work.
    for (int i = 0; i < 60; ++i) {
        rows += "INSERT INTO search_index (entity_type, entity_key, name) VALUES ('item_catalog', '" +
                std::to_string(i) + "', 'Rune item " + std::to_string(i) + "');";
    }
    rows +=
        "INSERT INTO monster_stats (slug, name, unverified) VALUES ('a', 'A', 1), ('b', 'B', 0), ('c', 'C', 1);"
        "INSERT INTO item_stats (item_id, slot, unverified) VALUES (1, 'head', 1), (2, 'head', NULL);";
    ContentPackFixture pack(rows);
    const auto db = pack.open();
    // C++ takes default arguments from the static type, so calling through the base reference
    // tests the interface's own defaults.
    const GameDatabase& content = db;
    EXPECT_EQ(content.search("rune").size(), 50U);
    EXPECT_EQ(content.search("rune"), content.search("rune", 50));
    const auto monsters = content.fetchVerifiedMonsterStats();
    ASSERT_EQ(monsters.size(), 1U);
    EXPECT_EQ(monsters[0].slug, "b");
    const auto items = content.fetchVerifiedItemStats();
    // Item 2 has a NULL unverified flag and is kept, so NULL counts as verified.
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].itemID, 2);
}

// Eight threads make 20 reads each on one const object, and a read counts only if it returns both
// rows, hence 160. The counter is atomic because the threads share it.
TEST(SQLiteGameDatabaseOpening, CallsFromSeveralThreadsAllComplete) {
    ContentPackFixture pack("INSERT INTO xp_table VALUES (1, 0), (2, 83)");
    const auto db = pack.open();
    std::vector<std::thread> threads;
    std::atomic<int> completed = 0;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            for (int j = 0; j < 20; ++j) {
                if (db.fetchXPTable().size() == 2) {
                    ++completed;
                }
            }
        });
    }
    // Joining comes before the check so the count is final, and destroying a thread that is still
    // joinable would terminate the program.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(completed, 160);
}

}  // namespace
}  // namespace orvane
