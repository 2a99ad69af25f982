#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "storage/player/PlayerDatabaseWarning.h"

namespace orvane::sqlite {
class Connection;
}

namespace orvane::PlayerDatabaseSupport {

// "player-" + the instant in the stored timestamp form + ".db".
std::string backupFileName(Instant instant);

// The backups in a folder ("player-*.db", hidden entries skipped), newest first.
// Throws std::filesystem::filesystem_error when the folder cannot be listed.
std::vector<std::filesystem::path> sortedBackupURLs(const std::filesystem::path& folder);

// The newest modification time among the backups; nothing when there is none.
// Throws when the folder cannot be listed or a time cannot be read.
std::optional<Instant> latestBackupDate(const std::filesystem::path& folder);

// Whether a rollback journal lies beside the database: a plain copy of the
// file alone could then hold a half-written transaction.
bool hasJournal(const std::filesystem::path& database);

// Copies the database file, before anything opens it, into the backup folder
// under a name not yet taken (the time moves on by 1 ms until it is free),
// unless the newest backup already holds the same bytes; then keeps only the
// `limit` newest backups. Any failure ends the backup and becomes the one warning.
std::optional<PlayerDatabaseWarning> backUpFile(const std::filesystem::path& database,
                                                const std::filesystem::path& folder, Instant now, std::size_t limit);

// The same through an open connection, which first rolls back a hot journal;
// for a file left with one, where the plain copy would not do.
std::optional<PlayerDatabaseWarning> backUp(sqlite::Connection& source, const std::filesystem::path& folder,
                                            Instant now, std::size_t limit);

}  // namespace orvane::PlayerDatabaseSupport
