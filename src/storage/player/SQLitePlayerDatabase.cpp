#include "storage/player/SQLitePlayerDatabase.h"

#include "foundation/AppPaths.h"
#include "storage/player/PlayerDatabaseBackups.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerDatabaseMigrations.h"

namespace orvane {

namespace fs = std::filesystem;

std::unique_ptr<SQLitePlayerDatabase> SQLitePlayerDatabase::openDefault(
    Instant now, const std::optional<fs::path>& dataDirectoryOverride) {
    const auto folder = AppPaths::dataDirectory(dataDirectoryOverride);
    if (!folder) {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    }
    return std::make_unique<SQLitePlayerDatabase>(*folder / "player.db", *folder / "Backups", now);
}

SQLitePlayerDatabase::SQLitePlayerDatabase(const fs::path& databaseURL, const fs::path& backupDirectoryURL,
                                           Instant now)
    : backupDirectoryURL_(backupDirectoryURL) {
    fs::create_directories(databaseURL.parent_path());
    const bool existed = fs::exists(databaseURL);

    queue_ = std::make_unique<sqlite::DatabaseQueue>(
        databaseURL, [](sqlite::Connection& connection) { connection.setForeignKeysEnabled(true); },
        "OrvaneRS.player");

    // The copy is taken from the open connection, before any migration runs.
    if (existed) {
        queue_->withConnection([&](sqlite::Connection& connection) {
            if (auto warning = PlayerDatabaseSupport::backUp(connection, backupDirectoryURL_, now, backupLimit)) {
                warnings_.push_back(*warning);
            }
        });
    }

    const auto migrator = PlayerDatabaseSupport::makeMigrator();
    migrationsAppliedAtOpen_ =
        queue_->withConnection([&](sqlite::Connection& connection) { return migrator.migrate(connection); });
}

std::vector<PlayerDatabaseWarning> SQLitePlayerDatabase::startupWarnings() const { return warnings_; }

void SQLitePlayerDatabase::setCATaskNameMap(std::map<std::string, std::string> map) {
    std::lock_guard lock(caTaskNameMapMutex_);
    caTaskNameMap_ = std::move(map);
}

std::map<std::string, std::string> SQLitePlayerDatabase::caTaskNameMap() const {
    std::lock_guard lock(caTaskNameMapMutex_);
    return caTaskNameMap_;
}

std::optional<fs::path> SQLitePlayerDatabase::playerDatabaseFileURL() const { return databaseFileURL(); }

fs::path SQLitePlayerDatabase::databaseFileURL() const { return queue_->path(); }

std::optional<Instant> SQLitePlayerDatabase::latestBackupDate() const {
    return PlayerDatabaseSupport::latestBackupDate(backupDirectoryURL_);
}

fs::path SQLitePlayerDatabase::backupDirectory() const { return backupDirectoryURL_; }

std::shared_ptr<sqlite::ChangeStream> SQLitePlayerDatabase::observeChanges() { return queue_->observeChanges(); }

}  // namespace orvane
