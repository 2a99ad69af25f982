/*
 * Opens player databases in temporary folders and checks what opening leaves behind: the
 * migrations applied, the resulting schema, the backup copy and the paths the store reports.
 * Stores opened inside braces are closed at the brace, so the file can then be read or opened
 * again. Opening a file that already exists makes a backup, while creating a new one does not, and
 * several tests build on that difference. The last test needs no database and pins the texts of
 * the errors.
 */
#include "storage/player/SQLitePlayerDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreFixture.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using orvane::testing::TempDirectory;

// Compared as a whole vector, so order counts as well as content: a new migration has to be added
// here at its place in the sequence.
const std::vector<std::string> kAllMigrations = {"v1",
                                                 "v2-companion",
                                                 "v3-events",
                                                 "v4-phase1b",
                                                 "v5-profile-archive",
                                                 "v6-phase2",
                                                 "v7-watchlist",
                                                 "v8-bank",
                                                 "v9-gear",
                                                 "v10-attempts",
                                                 "v11-connect-event-identity",
                                                 "v12-attempt-analysis",
                                                 "v13-sim-results",
                                                 "v14-sim-result-v2",
                                                 "v15-dps-loadout",
                                                 "v16-session-label",
                                                 "v17-inventory",
                                                 "v18-mistake-events",
                                                 "v19-ingest-indexes",
                                                 "v20-quarantined-fact-index",
                                                 "v21-hiscore-snapshot-index",
                                                 "v22-goal-milestone-per-goal-key",
                                                 "v23-loot-npc-index",
                                                 "v24-loot-npc-value-index",
                                                 "v25-fact-values-index",
                                                 "v26-session-event-count",
                                                 "v27-event-derivation-pending",
                                                 "v28-fact-integer-values-index"};

// This is 2025-01-31T14:03:07.123Z. The milliseconds matter, because the backup's file name is
// checked down to them.
const Instant kNow = Instant(std::chrono::milliseconds(1738332187123));

// Joins the stored CREATE statements in rowid order, so two schemas match only if their objects
// also sit in the same order. Rows with NULL sql are the indexes SQLite makes itself for UNIQUE
// and PRIMARY KEY constraints; they have no statement to compare.
std::string schemaDump(const fs::path& file) {
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadOnly);
    std::string dump;
    for (const auto& sql :
         orvane::testing::column(db, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid")) {
        dump += sql + ";\n";
    }
    return dump;
}

TEST(SQLitePlayerDatabaseOpening, FreshFolderCreatesAndMigratesWithoutBackup) {
    TempDirectory dir;
    const auto file = dir / "OrvaneRS/player.db";
    SQLitePlayerDatabase store(file, dir / "OrvaneRS/Backups", kNow);

    EXPECT_TRUE(fs::exists(file));
    // There was no earlier file to copy, so not even the backup folder may appear.
    EXPECT_FALSE(fs::exists(dir / "OrvaneRS/Backups"));
    EXPECT_TRUE(store.startupWarnings().empty());
    EXPECT_EQ(store.migrationsAppliedAtOpen(), kAllMigrations);
    // The store's own report is checked against what the migrator reads back from the database, so
    // the two cannot drift apart unnoticed.
    EXPECT_EQ(
        store.queue().withConnection([](sqlite::Connection& db) { return sqlite::Migrator::appliedIdentifiers(db); }),
        kAllMigrations);
    EXPECT_EQ(store.playerDatabaseFileURL(), file);
    EXPECT_EQ(store.backupDirectory(), dir / "OrvaneRS/Backups");
    // A backup folder that does not exist is an error, unlike one that exists but holds no backup,
    // which gives nullopt.
    EXPECT_THROW(store.latestBackupDate(), fs::filesystem_error);
}

// Any schema change must be deliberate: regenerate the golden file with
// ORVANE_UPDATE_GOLDEN=1 and review the difference.
TEST(SQLitePlayerDatabaseOpening, SchemaMatchesGoldenDump) {
    TempDirectory dir;
    { SQLitePlayerDatabase store(dir / "player.db", dir / "Backups", kNow); }
    const std::string dump = schemaDump(dir / "player.db");
    const fs::path golden = fs::path(orvane::testing::testDataFolder()) / "storage/player/golden/player-schema.sql";
    // In update mode the file is written first and then read back below, so the comparison passes
    // in that run. The unnamed stream closes at the end of its statement, which flushes the text
    // before the file is opened for reading.
    if (std::getenv("ORVANE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden) << dump;
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << "missing " << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(dump, expected.str());
}

TEST(SQLitePlayerDatabaseOpening, UpgradedFileEndsWithTheSameSchemaAsANewOne) {
    TempDirectory dir;
    // The old file starts from the "v8-bank" fixture, so opening it has to bring it forward,
    // whereas the new file runs through all migrations from nothing. Both must end with the same
    // statements in the same order.
    orvane::testing::migrateFixture(dir / "old.db", "v8-bank");
    { SQLitePlayerDatabase upgraded(dir / "old.db", dir / "Backups", kNow); }
    { SQLitePlayerDatabase fresh(dir / "new.db", dir / "Backups", kNow); }
    EXPECT_EQ(schemaDump(dir / "old.db"), schemaDump(dir / "new.db"));
}

TEST(SQLitePlayerDatabaseOpening, LatestBackupDateIsTheNewestModificationTime) {
    TempDirectory dir;
    const auto backups = dir / "Backups";
    { SQLitePlayerDatabase first(dir / "player.db", backups, kNow); }
    SQLitePlayerDatabase store(dir / "player.db", backups, kNow);  // makes one backup
    // Stops the test if the backup failed, since the next line dereferences the first directory
    // entry and needs one to exist.
    ASSERT_TRUE(store.startupWarnings().empty()) << "the copy is taken";
    ASSERT_EQ(fs::directory_iterator(backups)->path().filename().string(), "player-2025-01-31T14:03:07.123Z.db");

    // A time far from kNow shows that the date comes from the file's modification time and not
    // from its name or the time of opening. The conversion is needed because last_write_time takes
    // file clock times.
    const auto written = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1000000000)));
    fs::last_write_time(*fs::directory_iterator(backups), written);
    EXPECT_EQ(store.latestBackupDate(), Instant(std::chrono::seconds(1000000000)));

    for (const auto& entry : fs::directory_iterator(backups)) {
        fs::remove(entry.path());
    }
    // The folder now holds a file with the right extension but not a backup's name, and it must
    // not count as one.
    std::ofstream(backups / "notes.db") << "x";
    EXPECT_EQ(store.latestBackupDate(), std::nullopt);
}

TEST(SQLitePlayerDatabaseOpening, OpenDefaultUsesTheDataFolder) {
    TempDirectory dir;
    auto store = SQLitePlayerDatabase::openDefault(kNow, dir.path());
    EXPECT_EQ(store->databaseFileURL(), dir / "player.db");
    EXPECT_EQ(store->backupDirectory(), dir / "Backups");
    EXPECT_EQ(PlayerDatabaseError::applicationDataDirectoryUnavailable().errorDescription(),
              "The application data directory is unavailable.");
}

TEST(SQLitePlayerDatabaseOpening, InfallibleOperationsSurviveARemovedFile) {
    TempDirectory dir;
    SQLitePlayerDatabase store(dir / "player.db", dir / "Backups", kNow);
    // The file goes while the store still has it open, so the calls below must work without
    // finding it at its path again.
    fs::remove(dir / "player.db");
    store.setCATaskNameMap({{"fight-caves-speed-runner", "42"}});
    EXPECT_EQ(store.caTaskNameMap()->at("fight-caves-speed-runner"), "42");
    EXPECT_TRUE(store.startupWarnings().empty());
    EXPECT_EQ(store.playerDatabaseFileURL(), dir / "player.db");
    EXPECT_NE(store.observeChanges(), nullptr);
}

TEST(PlayerDatabaseError, Descriptions) {
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(PlayerDatabaseError::invalidStoredDate("x").what(),
                 "player.db contains an invalid ISO-8601 timestamp: x");
    EXPECT_STREQ(PlayerDatabaseError::invalidAccountType("x").what(),
                 "player.db contains an unsupported account type: x");
    EXPECT_STREQ(PlayerDatabaseError::invalidFactSource("x").what(),
                 "player.db contains an unsupported fact source: x");
    EXPECT_STREQ(PlayerDatabaseError::invalidStoredValue("goal state", "x").what(),
                 "player.db contains an unsupported goal state: x");
    EXPECT_STREQ(PlayerDatabaseError::profileNotFound("p1").what(), "No profile exists with id p1.");
    // Two errors built separately are equal when kind and detail agree, and the same kind with
    // another id differs.
    EXPECT_EQ(PlayerDatabaseError::profileNotFound("p1"), PlayerDatabaseError::profileNotFound("p1"));
    EXPECT_FALSE(PlayerDatabaseError::profileNotFound("p1") == PlayerDatabaseError::profileNotFound("p2"));
}

}  // namespace
}  // namespace orvane
