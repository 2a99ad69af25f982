/*
 * Opens real database files in a temporary folder and looks at the copies left in the backup
 * folder. Creating a file leaves no backup; opening an existing one adds a copy named after the
 * given instant, unless the newest copy already holds the same bytes, and trims the folder to the
 * 20 newest. The tests pass a fixed instant, so the file names are known in advance. Copies are
 * inspected after the store has gone out of scope, and their contents are read through a separate
 * read-only connection.
 */
#include "storage/player/PlayerDatabaseBackups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "foundation/DatabaseDateCoding.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using orvane::testing::TempDirectory;

// All openings use this one instant, which makes the names predictable and forces a clash when two
// copies are due.
const Instant kNow = Instant(std::chrono::milliseconds(1738332187123));

// A missing folder, or a plain file in its place, gives an empty set and no exception.
std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

void touch(const fs::path& path) { std::ofstream(path) << "x"; }

// Builds the expected name with the function of the code under test, so the tests fix the instants
// and not the format of the name.
std::string backupAt(std::int64_t millis) {
    return PlayerDatabaseSupport::backupFileName(Instant(std::chrono::milliseconds(millis)));
}

TEST(PlayerDatabaseBackups, OpeningAnExistingFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& backups)> prepare;
        int opens;  // openings of an existing file, all with the same `now`
        std::function<void(const fs::path& backups, const std::vector<PlayerDatabaseWarning>& warnings)> check;
        bool writesAfterEachOpen = false;  // the player uses the store, so the file changes
    };
    const Case cases[] = {
        {"same instant twice gives names 1 ms apart", [](const fs::path&) {}, 2,
         [](const fs::path& backups, const std::vector<PlayerDatabaseWarning>& warnings) {
             EXPECT_TRUE(warnings.empty());
             // The first opening takes the name for ...123. The second finds it in use and moves
             // on by one millisecond to ...124. The write after the first opening is what makes
             // the second copy due at all.
             EXPECT_EQ(entries(backups), (std::set<std::string>{backupAt(1738332187123), backupAt(1738332187124)}));
         },
         true},
        {"an unchanged file is not copied again", [](const fs::path&) {}, 3,
         [](const fs::path& backups, const std::vector<PlayerDatabaseWarning>& warnings) {
             EXPECT_TRUE(warnings.empty());
             EXPECT_EQ(entries(backups), (std::set<std::string>{backupAt(1738332187123)}));
         }},
        {"a newest backup of the same size but other bytes is no reason to skip",
         [](const fs::path& backups) {
             fs::create_directories(backups);
             // The planted file has the exact size of the database but is filled with the letter
             // x. A check that compared sizes alone would skip the copy.
             const auto size = fs::file_size(backups.parent_path() / "player.db");
             std::ofstream(backups / backupAt(1700000000000)) << std::string(size, 'x');
         },
         1,
         [](const fs::path& backups, const std::vector<PlayerDatabaseWarning>&) {
             EXPECT_EQ(entries(backups), (std::set<std::string>{backupAt(1700000000000), backupAt(1738332187123)}));
         }},
        {"25 backups leave the 20 newest; other files untouched",
         [](const fs::path& backups) {
             fs::create_directories(backups);
             // 24 old copies plus the one made by this opening make 25, so the five oldest, i = 0
             // to 4, have to go. The copy with i = 5 is the oldest one kept.
             for (int i = 0; i < 24; ++i) {
                 touch(backups / backupAt(1700000000000 + i * 1000));
             }
             touch(backups / "player-x.txt");
             touch(backups / ".player-hidden.db");
             touch(backups / "notes.db");
         },
         1,
         [](const fs::path& backups, const std::vector<PlayerDatabaseWarning>& warnings) {
             EXPECT_TRUE(warnings.empty());
             const auto kept = PlayerDatabaseSupport::sortedBackupURLs(backups);
             ASSERT_EQ(kept.size(), 20u);
             EXPECT_EQ(kept.front().filename(), backupAt(1738332187123));
             EXPECT_EQ(kept.back().filename(), backupAt(1700000000000 + 5 * 1000));
             const auto names = entries(backups);
             EXPECT_FALSE(names.contains(backupAt(1700000000000 + 4 * 1000)));
             EXPECT_TRUE(names.contains("player-x.txt"));
             EXPECT_TRUE(names.contains(".player-hidden.db"));
             EXPECT_TRUE(names.contains("notes.db"));
             // The 20 backups that were kept plus the three other files.
             EXPECT_EQ(names.size(), 23u);
         }},
        {"an unusable backup folder gives one warning and the open goes on",
         [](const fs::path& backups) { touch(backups); },  // a plain file where the folder should be
         1,
         [](const fs::path&, const std::vector<PlayerDatabaseWarning>& warnings) {
             ASSERT_EQ(warnings.size(), 1u);
             // With a start position of 0, rfind finds the text only at the very beginning, so
             // this checks the prefix. The reason that follows it is not compared.
             EXPECT_EQ(warnings[0].message.rfind("player.db could not be backed up before migration: ", 0), 0u)
                 << warnings[0].message;
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const auto backups = dir / "Backups";
        { SQLitePlayerDatabase created(dir / "player.db", backups, kNow); }
        // Runs after the database was created and closed, because one case reads the size of
        // player.db, and before the openings under test.
        c.prepare(backups);
        std::vector<PlayerDatabaseWarning> warnings;
        for (int i = 0; i < c.opens; ++i) {
            SQLitePlayerDatabase store(dir / "player.db", backups, kNow);
            // Overwritten each time, so the check sees the warnings of the last opening only.
            warnings = store.startupWarnings();
            EXPECT_TRUE(store.migrationsAppliedAtOpen().empty());
            if (c.writesAfterEachOpen) {
                // A new key for each opening, so the file differs from the copy just made.
                store.setSettingValue(std::to_string(i), "opened");
            }
        }
        c.check(backups, warnings);
    }
}

// The one text a query reads from the only backup in the folder.
std::string readFromOnlyBackup(const fs::path& folder, const char* sql) {
    const auto backups = PlayerDatabaseSupport::sortedBackupURLs(folder);
    EXPECT_EQ(backups.size(), 1u);
    // The expectation above does not end the function, so this return keeps the index below from
    // reaching into an empty list.
    if (backups.empty()) {
        return {};
    }
    sqlite::Connection copy(backups[0], sqlite::Connection::Mode::ReadOnly);
    auto statement = copy.prepare(sql);
    // A missing row gives a text of its own, so it cannot be mistaken for an empty value.
    return statement.step() ? statement.text(0) : "(no row)";
}

TEST(PlayerDatabaseBackups, BackupIsAReadableCopyOfTheData) {
    TempDirectory dir;
    {
        SQLitePlayerDatabase store(dir / "player.db", dir / "Backups", kNow);
        store.queue().write([](sqlite::Connection& db) {
            db.execute("INSERT INTO app_setting (key, value_json) VALUES ('k', '\"v\"')");
        });
    }
    { SQLitePlayerDatabase reopened(dir / "player.db", dir / "Backups", kNow); }
    // The first store created the file and so made no backup; the one copy comes from the
    // reopening and must hold the row written before it.
    EXPECT_EQ(readFromOnlyBackup(dir / "Backups", "SELECT value_json FROM app_setting WHERE key = 'k'"), "\"v\"");
}

// The copy of a store that needs no migration is taken while the store is
// already open; a write made at once waits for it, so the copy is the store
// as it was opened. Some megabytes make the copy outlast the first write.
TEST(PlayerDatabaseBackups, AWriteRightAfterOpeningWaitsForTheCopy) {
    TempDirectory dir;
    {
        SQLitePlayerDatabase store(dir / "player.db", dir / "Backups", kNow);
        // The row lives on the file's last page, which the copy reaches last.
        store.queue().write([](sqlite::Connection& db) {
            db.execute("CREATE TABLE filler (x); INSERT INTO filler VALUES (zeroblob(32000000))");
            db.execute("CREATE TABLE late (v); INSERT INTO late VALUES ('opened')");
        });
    }
    // Makes sure that the only copy found at the end is the one made by the next opening.
    fs::remove_all(dir / "Backups");
    {
        SQLitePlayerDatabase store(dir / "player.db", dir / "Backups", kNow);
        store.queue().write([](sqlite::Connection& db) { db.execute("UPDATE late SET v = 'written'"); });
        EXPECT_TRUE(store.migrationsAppliedAtOpen().empty());
        EXPECT_TRUE(store.startupWarnings().empty());
    }
    // The update reached the store but must not have reached the copy; "written" here would mean
    // that the write overtook it.
    EXPECT_EQ(readFromOnlyBackup(dir / "Backups", "SELECT v FROM late"), "opened");
}

// A file left with a hot journal (a crash mid-write) is copied as SQLite
// reads it, with the journal rolled back, not as the half-written file.
TEST(PlayerDatabaseBackups, AFileLeftWithAJournalIsCopiedRolledBack) {
    TempDirectory dir;
    { SQLitePlayerDatabase created(dir / "player.db", dir / "Backups", kNow); }
    fs::remove_all(dir / "Backups");
    {
        sqlite::Connection db(dir / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        // A cache of one page makes SQLite write changed pages to the file before the transaction
        // ends, so the file really is half-written while its journal holds the old pages.
        db.execute("PRAGMA cache_size = 1; BEGIN; INSERT INTO app_setting (key, value_json) VALUES ('k', '\"v\"')");
        // Copies of the file and its journal mid-transaction, as a crash leaves them.
        db.execute("CREATE TABLE filler (x); INSERT INTO filler VALUES (zeroblob(200000))");
        // Both copies must be taken before the ROLLBACK, which restores the file and finishes with
        // the journal. SQLite finds a journal by its name, the database's name plus "-journal", so
        // the two copies have to be named alike.
        fs::copy_file(dir / "player.db", dir / "crashed.db");
        fs::copy_file(dir / "player.db-journal", dir / "crashed.db-journal");
        db.execute("ROLLBACK");
    }
    // Without a journal next to the file there would be nothing to roll back and the test would
    // prove nothing, so it stops here.
    ASSERT_TRUE(PlayerDatabaseSupport::hasJournal(dir / "crashed.db"));
    { SQLitePlayerDatabase reopened(dir / "crashed.db", dir / "Backups", kNow); }
    // The row was inserted but not committed, so a copy with the journal rolled back has the table
    // without the row.
    EXPECT_EQ(readFromOnlyBackup(dir / "Backups", "SELECT COUNT(*) FROM app_setting WHERE key = 'k'"), "0");
}

}  // namespace
}  // namespace orvane
