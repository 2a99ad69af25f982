#pragma once

#include <mutex>

#include "storage/player/PlayerDatabase.h"
#include "storage/sqlite/DatabaseQueue.h"

namespace orvane {

// The one implementation of PlayerDatabase: player.db on one serialised
// connection. Opening backs up an existing file and migrates the schema.
class SQLitePlayerDatabase final : public PlayerDatabase {
public:
    static constexpr std::size_t backupLimit = 20;

    // Opens "player.db" in the application data folder (see AppPaths), with
    // its backups in "Backups" beside it.
    static std::unique_ptr<SQLitePlayerDatabase> openDefault(
        Instant now, const std::optional<std::filesystem::path>& dataDirectoryOverride = std::nullopt);

    SQLitePlayerDatabase(const std::filesystem::path& databaseURL, const std::filesystem::path& backupDirectoryURL,
                         Instant now);

    std::vector<PlayerDatabaseWarning> startupWarnings() const override;
    void setCATaskNameMap(std::map<std::string, std::string> map) override;
    std::optional<std::filesystem::path> playerDatabaseFileURL() const override;
    std::optional<Instant> latestBackupDate() const override;
    std::filesystem::path backupDirectory() const override;
    std::shared_ptr<sqlite::ChangeStream> observeChanges() override;

    std::filesystem::path databaseFileURL() const;
    // The migrations this opening applied, in order (empty when already current).
    const std::vector<std::string>& migrationsAppliedAtOpen() const { return migrationsAppliedAtOpen_; }
    std::map<std::string, std::string> caTaskNameMap() const;

    // The serialised connection, for the store's own operations and tests.
    sqlite::DatabaseQueue& queue() { return *queue_; }

private:
    std::unique_ptr<sqlite::DatabaseQueue> queue_;
    std::vector<PlayerDatabaseWarning> warnings_;
    std::filesystem::path backupDirectoryURL_;
    mutable std::mutex caTaskNameMapMutex_;
    std::map<std::string, std::string> caTaskNameMap_;
    std::vector<std::string> migrationsAppliedAtOpen_;
};

}  // namespace orvane
