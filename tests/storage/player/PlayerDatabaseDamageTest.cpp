/*
 * Damages real database files on disk and checks how opening the store reacts. The first test
 * opens a store twice to obtain a backup, overwrites part of the file, and expects the third open
 * to throw an error naming that backup while leaving the disk as it was. The second calls the
 * support functions directly, with a backup folder that mixes good and bad candidates.
 */
#include "storage/player/PlayerDatabaseDamage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

const Instant kFirstOpen = Instant(std::chrono::milliseconds(1'738'332'187'123));

// Binary mode keeps the comparison exact to the byte. A file that cannot be opened reads as an
// empty string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Damage as a player's disk leaves it: a file that is no database any more,
// and one whose first page past the header is overwritten.
TEST(PlayerDatabaseDamage, ADamagedStoreIsLeftAloneAndPointsAtTheNewestIntactBackup) {
    struct Case {
        const char* name;
        std::size_t from;
        std::size_t count;
    };
    // The first case overwrites bytes 0 to 4095. The second starts at 100 and also ends at 4095
    // (100 + 3996 = 4096), so SQLite's 100-byte header survives and the file still looks like a
    // database.
    for (const auto& c : {Case{"not a database any more", 0, 4096}, Case{"first page overwritten", 100, 3996}}) {
        SCOPED_TRACE(c.name);
        testing::TempDirectory folder;
        const auto database = folder / "player.db";
        const auto backups = folder / "Backups";
        { SQLitePlayerDatabase created(database, backups, kFirstOpen); }
        // The second open takes the one intact backup.
        { SQLitePlayerDatabase reopened(database, backups, kFirstOpen + std::chrono::hours(1)); }
        // Directory order is unspecified, so taking the first entry below is sound only while
        // there is exactly one.
        ASSERT_EQ(std::distance(fs::directory_iterator(backups), {}), 1);
        const auto intact = fs::directory_iterator(backups)->path();

        {
            // Opening for both input and output keeps the existing content; output alone would
            // truncate the file. The block closes the stream, so the damage is on disk before it
            // is read back.
            std::fstream file(database, std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(static_cast<std::streamoff>(c.from));
            file << std::string(c.count, '\xA5');
        }
        const auto damaged = bytesOf(database);
        try {
            SQLitePlayerDatabase opened(database, backups, kFirstOpen + std::chrono::hours(2));
            FAIL() << "a damaged store opened";
        } catch (const PlayerDatabaseError& error) {
            EXPECT_EQ(error.kind(), PlayerDatabaseError::Kind::damagedStore);
            const std::string text = error.what();
            EXPECT_NE(text.find("player.db is damaged (SQLite error"), std::string::npos) << text;
            EXPECT_NE(text.find(intact.filename().string() + " in " + backups.string()), std::string::npos) << text;
        }
        // Neither written to nor copied over the backups.
        EXPECT_EQ(bytesOf(database), damaged);
        EXPECT_FALSE(fs::exists(folder / "player.db-journal"));
        EXPECT_EQ(std::distance(fs::directory_iterator(backups), {}), 1);
    }
}

TEST(PlayerDatabaseDamage, TheNewestIntactBackupPassesOverDamagedOnesAndCopiesOfTheFile) {
    testing::TempDirectory folder;
    const auto database = folder / "player.db";
    const auto backups = folder / "Backups";
    { SQLitePlayerDatabase created(database, backups, kFirstOpen); }
    // A single open leaves no backup, so the folder may not exist yet.
    fs::create_directories(backups);
    // This copy must be made while the database is still intact. It is the oldest of the three
    // candidates and the only usable one.
    fs::copy_file(database, backups / "player-2025-01-01T00:00:00.000Z.db");
    std::ofstream(backups / "player-2025-02-01T00:00:00.000Z.db", std::ios::binary) << std::string(4096, 'x');
    std::ofstream(database, std::ios::binary | std::ios::trunc) << std::string(4096, 'y');
    // Taken after the database was overwritten, so the newest candidate is a byte-for-byte copy of
    // the damaged file.
    fs::copy_file(database, backups / "player-2025-03-01T00:00:00.000Z.db");

    EXPECT_EQ(PlayerDatabaseSupport::newestIntactBackup(database, backups),
              backups / "player-2025-01-01T00:00:00.000Z.db");
    // A backup folder that does not exist is reported in the message as having no intact backup.
    const std::string none = PlayerDatabaseSupport::damagedStore(database, folder / "NoBackups", "x").what();
    EXPECT_NE(none.find("No intact backup was found in " + (folder / "NoBackups").string()), std::string::npos);
}

}  // namespace
}  // namespace orvane
