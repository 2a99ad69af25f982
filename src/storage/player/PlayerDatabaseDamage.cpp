/*
 * Recognises a damaged player database and words the error that tells the user how to go back to a
 * backup. The search walks the backups from newest to oldest, skips those identical to the damaged
 * file and has SQLite check the rest until one passes. Nothing here restores or changes a file;
 * the result is only a description.
 */
#include "storage/player/PlayerDatabaseDamage.h"

#include <sqlite3.h>

#include <fstream>
#include <vector>

#include "storage/player/PlayerDatabaseBackups.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"
#include "storage/sqlite/Statement.h"

namespace orvane::PlayerDatabaseSupport {

namespace fs = std::filesystem;

namespace {

bool sameBytes(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // With the error_code overload a failed size is the largest possible value, which differs from
    // any real size. If both fail the values match, and the error test gives false.
    if (fs::file_size(a, error) != fs::file_size(b, error) || error) {
        return false;
    }
    std::ifstream left(a, std::ios::binary);
    std::ifstream right(b, std::ios::binary);
    std::vector<char> leftChunk(1 << 16);
    std::vector<char> rightChunk(1 << 16);
    while (left && right) {
        left.read(leftChunk.data(), static_cast<std::streamsize>(leftChunk.size()));
        right.read(rightChunk.data(), static_cast<std::streamsize>(rightChunk.size()));
        if (left.gcount() != right.gcount() ||
            !std::equal(leftChunk.begin(), leftChunk.begin() + left.gcount(), rightChunk.begin())) {
            return false;
        }
    }
    return true;
}

bool readsWhole(const fs::path& backup) {
    try {
        sqlite::Connection connection(backup, sqlite::Connection::Mode::ReadOnly);
        // quick_check(1) stops at the first problem and gives the single row "ok" for a sound
        // file. A file SQLite refuses to open or read throws instead and counts as not whole.
        auto check = connection.prepare("PRAGMA quick_check(1)");
        return check.step() && check.text(0) == "ok";
    } catch (const sqlite::SqliteError&) {
        return false;
    }
}

}  // namespace

bool meansDamaged(const sqlite::SqliteError& error) {
    // Extended SQLite codes keep the primary code in the low byte, for example 267 & 255 = 11.
    // Other failures, such as a busy or full disk, are not taken as damage.
    return error.primaryCode() == SQLITE_CORRUPT || error.primaryCode() == SQLITE_NOTADB;
}

std::optional<fs::path> newestIntactBackup(const fs::path& database, const fs::path& backupFolder,
                                           std::size_t limit) {
    std::vector<fs::path> backups;
    try {
        backups = sortedBackupURLs(backupFolder);
    } catch (const fs::filesystem_error&) {
        // A folder that cannot be listed is treated as having no backup, so damagedStore can still
        // build its message.
        return std::nullopt;
    }
    std::size_t checked = 0;
    for (const auto& backup : backups) {
        if (checked == limit) {
            break;
        }
        // Skipped before counting: with a limit of 5 and two such copies in front, the search can
        // reach the seventh file.
        if (sameBytes(backup, database)) {
            continue;
        }
        ++checked;
        if (readsWhole(backup)) {
            return backup;
        }
    }
    return std::nullopt;
}

PlayerDatabaseError damagedStore(const fs::path& database, const fs::path& backupFolder,
                                 const std::string& sqliteText) {
    std::string description = database.filename().string() + " is damaged (" + sqliteText +
                              ") and was left as it is; nothing was written to it. ";
    if (const auto backup = newestIntactBackup(database, backupFolder)) {
        description += "The newest intact backup is " + backup->filename().string() + " in " +
                       backupFolder.string() + ". To go back to it, quit, move " + database.string() +
                       " aside and copy that backup in its place.";
    } else {
        description += "No intact backup was found in " + backupFolder.string() + ".";
    }
    return PlayerDatabaseError::damagedStore(database.string(), description);
}

}  // namespace orvane::PlayerDatabaseSupport
