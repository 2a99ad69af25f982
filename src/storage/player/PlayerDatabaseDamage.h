#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/player/PlayerDatabaseError.h"

namespace orvane::sqlite {
class SqliteError;
}

namespace orvane::PlayerDatabaseSupport {

// SQLite's word that the file is not a whole database: malformed (11) or not
// a database at all (26). Such a file is left as it is, never copied over the
// backups or written to.
bool meansDamaged(const sqlite::SqliteError& error);

// The newest backup SQLite reads as whole, passing over copies of the damaged
// file itself; at most `limit` backups are checked, newest first. Nothing
// when there is none or the folder cannot be listed.
std::optional<std::filesystem::path> newestIntactBackup(const std::filesystem::path& database,
                                                        const std::filesystem::path& backupFolder,
                                                        std::size_t limit = 5);

// The launch issue of a damaged store: what SQLite said, that the file was
// left alone, and the newest intact backup with its folder.
PlayerDatabaseError damagedStore(const std::filesystem::path& database, const std::filesystem::path& backupFolder,
                                 const std::string& sqliteText);

}  // namespace orvane::PlayerDatabaseSupport
