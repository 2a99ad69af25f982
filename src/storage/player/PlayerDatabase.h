#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "storage/player/PlayerDatabaseWarning.h"
#include "storage/sqlite/ChangeStream.h"

namespace orvane {

// The player store as the rest of the application sees it. Operations are
// synchronous and thread-safe; the caller decides what runs off the main
// thread. Failing operations throw PlayerDatabaseError or sqlite::SqliteError.
class PlayerDatabase {
public:
    virtual ~PlayerDatabase() = default;

    // Problems met while opening that did not stop it. Never fails.
    virtual std::vector<PlayerDatabaseWarning> startupWarnings() const = 0;
    // Replaces the combat-achievement name-slug → task-id map. Never fails.
    virtual void setCATaskNameMap(std::map<std::string, std::string> map) = 0;

    // The file the store was opened on. Never fails.
    virtual std::optional<std::filesystem::path> playerDatabaseFileURL() const = 0;
    // The newest backup's modification time; fails when the folder is missing.
    virtual std::optional<Instant> latestBackupDate() const = 0;
    // The backup folder; it need not exist. Never fails.
    virtual std::filesystem::path backupDirectory() const = 0;

    // A stream holding the current change count, then one value after every
    // committed write that changed rows. Never fails.
    virtual std::shared_ptr<sqlite::ChangeStream> observeChanges() = 0;
};

}  // namespace orvane
