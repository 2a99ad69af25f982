/*
 * Makes and prunes dated copies of the player database in one folder, so that a migration can be
 * undone by hand. Both entry points create the folder, write a copy under a free name and only
 * then delete the oldest backups, so a failed copy costs no earlier backup. One copies the plain
 * file and the other goes through an open SQLite connection. Helpers report failure by throwing,
 * and one wrapper turns that into a returned warning.
 */
#include "storage/player/PlayerDatabaseBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "foundation/DatabaseDateCoding.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane::PlayerDatabaseSupport {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWarningPrefix = "player.db could not be backed up before migration: ";

bool isBackupName(const fs::path& path) {
    const std::string name = path.filename().string();
    // The suffix test looks at the last extension only, so "player-x.db" counts while
    // "player-x.db-journal", whose extension is ".db-journal", does not.
    return name.rfind("player-", 0) == 0 && path.extension() == ".db";
}

bool isHidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

// SQLite's online backup reads through the open connection, so a file left
// with a hot journal is rolled back before it is copied.
void copyDatabase(sqlite::Connection& source, const fs::path& destinationPath) {
    try {
        // Declared inside the try block so that unwinding closes this connection before the
        // handler deletes its file.
        sqlite::Connection destination(destinationPath, sqlite::Connection::Mode::ReadWriteCreate);
        sqlite3_backup* backup = sqlite3_backup_init(destination.handle(), "main", source.handle(), "main");
        if (backup == nullptr) {
            throw sqlite::SqliteError::fromConnection(destination.handle(), sqlite3_errcode(destination.handle()));
        }
        // A page count of -1 copies the whole database in one call. Success is SQLITE_DONE here,
        // not SQLITE_OK.
        const int stepResult = sqlite3_backup_step(backup, -1);
        // Finish runs before either result is looked at, because it frees the backup handle even
        // after a failed step.
        const int finishResult = sqlite3_backup_finish(backup);
        if (stepResult != SQLITE_DONE || finishResult != SQLITE_OK) {
            const int code = stepResult != SQLITE_DONE ? stepResult : finishResult;
            throw sqlite::SqliteError(code, sqlite3_errstr(code));
        }
    } catch (...) {
        // Only removes the half-written copy; the failure goes on to the caller.
        std::error_code ignored;
        fs::remove(destinationPath, ignored);
        throw;
    }
}

std::string describe(const fs::filesystem_error& error) {
    // Builds the text from the error code and first path instead of what(), giving for example
    // "Permission denied (/data/backups)".
    std::string text = error.code().message();
    if (!error.path1().empty()) {
        text += " (" + error.path1().string() + ")";
    }
    return text;
}

// Same size and same bytes; a changed store differs early, in the change
// counter of its header.
bool sameContents(const fs::path& a, const fs::path& b) {
    if (fs::file_size(a) != fs::file_size(b)) {
        return false;
    }
    std::ifstream left(a, std::ios::binary);
    std::ifstream right(b, std::ios::binary);
    if (!left || !right) {
        return false;
    }
    constexpr std::size_t kChunk = 1 << 20;
    std::vector<char> leftChunk(kChunk);
    std::vector<char> rightChunk(kChunk);
    // A 2.5 MiB pair takes three rounds of 1, 1 and 0.5 MiB; the short third read sets eof and
    // ends the loop. Comparing only gcount() bytes keeps leftovers of the previous round out of
    // the result.
    while (left && right) {
        left.read(leftChunk.data(), kChunk);
        right.read(rightChunk.data(), kChunk);
        if (left.gcount() != right.gcount() ||
            !std::equal(leftChunk.begin(), leftChunk.begin() + left.gcount(), rightChunk.begin())) {
            return false;
        }
    }
    // A read error also ends the loop but without eof, so it counts as different and leads to a
    // fresh backup.
    return left.eof() && right.eof();
}

fs::path freeBackupPath(const fs::path& folder, Instant now) {
    auto candidate = now;
    auto destination = folder / backupFileName(candidate);
    // If the names for now and now + 1 ms are both taken, the third try uses now + 2 ms.
    while (fs::exists(destination)) {
        candidate += std::chrono::milliseconds(1);
        destination = folder / backupFileName(candidate);
    }
    return destination;
}

void keepNewest(const fs::path& folder, std::size_t limit) {
    const auto backups = sortedBackupURLs(folder);
    // The list is newest first, so with a limit of 3 and five backups, indexes 3 and 4 are
    // removed. With no more backups than the limit, nothing is.
    for (std::size_t i = limit; i < backups.size(); ++i) {
        fs::remove(backups[i]);
    }
}

template <typename Copy>
std::optional<PlayerDatabaseWarning> warningOf(Copy&& copy) {
    // The specific handlers must stay above std::exception, which would otherwise catch filesystem
    // errors first and lose their shorter text.
    try {
        copy();
    } catch (const fs::filesystem_error& error) {
        return PlayerDatabaseWarning{kWarningPrefix + describe(error)};
    } catch (const sqlite::SqliteError& error) {
        return PlayerDatabaseWarning{kWarningPrefix + error.message()};
    } catch (const std::exception& error) {
        return PlayerDatabaseWarning{kWarningPrefix + std::string(error.what())};
    }
    return std::nullopt;
}

}  // namespace

std::string backupFileName(Instant instant) { return "player-" + DatabaseDateCoding::string(instant) + ".db"; }

std::vector<fs::path> sortedBackupURLs(const fs::path& folder) {
    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (!isHidden(path) && isBackupName(path)) {
            backups.push_back(path);
        }
    }
    // Descending order of the names as text; pruning and the comparison with the newest backup
    // both rely on it.
    std::sort(backups.begin(), backups.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() > b.filename().string(); });
    return backups;
}

std::optional<Instant> latestBackupDate(const fs::path& folder) {
    std::optional<Instant> latest;
    for (const auto& path : sortedBackupURLs(folder)) {
        // File times use their own clock, so they are converted to system time and then cut to the
        // precision of Instant before comparing. Every backup is looked at, since name order need
        // not match modification order.
        const auto modified = std::chrono::file_clock::to_sys(fs::last_write_time(path));
        const auto instant = std::chrono::time_point_cast<Instant::duration>(modified);
        if (!latest || instant > *latest) {
            latest = instant;
        }
    }
    return latest;
}

bool hasJournal(const fs::path& database) {
    std::error_code error;
    const auto journal = fs::path(database.string() + "-journal");
    // An empty journal holds nothing to roll back and does not count.
    return fs::exists(journal, error) && fs::file_size(journal, error) > 0;
}

std::optional<PlayerDatabaseWarning> backUpFile(const fs::path& database, const fs::path& folder, Instant now,
                                                std::size_t limit) {
    return warningOf([&] {
        // Must come before the listing, which throws when the folder does not exist.
        fs::create_directories(folder);
        const auto backups = sortedBackupURLs(folder);
        // An unchanged store needs no second copy of the same bytes.
        if (backups.empty() || !sameContents(database, backups.front())) {
            const auto destination = freeBackupPath(folder, now);
            try {
                fs::copy_file(database, destination);
            } catch (...) {
                std::error_code ignored;
                fs::remove(destination, ignored);
                throw;
            }
        }
        // Runs even when the copy was skipped, so a lowered limit still takes effect.
        keepNewest(folder, limit);
    });
}

std::optional<PlayerDatabaseWarning> backUp(sqlite::Connection& source, const fs::path& folder, Instant now,
                                            std::size_t limit) {
    return warningOf([&] {
        fs::create_directories(folder);
        // Unlike backUpFile, this writes a new copy each time without comparing it to the newest
        // backup.
        copyDatabase(source, freeBackupPath(folder, now));
        keepNewest(folder, limit);
    });
}

}  // namespace orvane::PlayerDatabaseSupport
