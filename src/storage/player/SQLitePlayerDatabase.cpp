#include "storage/player/SQLitePlayerDatabase.h"

#include "foundation/AppPaths.h"
#include "foundation/RandomUuid.h"
#include "storage/player/FactRows.h"
#include "storage/player/HiscoreSnapshotRows.h"
#include "storage/player/PlayerDatabaseBackups.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerDatabaseMigrations.h"
#include "storage/player/ProfileRows.h"
#include "storage/player/SettingRows.h"

namespace orvane {

namespace fs = std::filesystem;
using sqlite::Connection;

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

PlayerProfile SQLitePlayerDatabase::createProfile(const PlayerProfile& profile) {
    return queue().write([&](Connection& db) { return ProfileRows::create(db, profile); });
}

std::vector<PlayerProfile> SQLitePlayerDatabase::fetchProfiles() {
    return queue().read([](Connection& db) { return ProfileRows::fetchAll(db); });
}

void SQLitePlayerDatabase::setActiveProfile(const std::string& id, Instant updatedAt) {
    queue().write([&](Connection& db) { ProfileRows::setActive(db, id, updatedAt); });
}

void SQLitePlayerDatabase::renameProfile(const std::string& id, const std::string& name, Instant updatedAt) {
    queue().write([&](Connection& db) { ProfileRows::rename(db, id, name, updatedAt); });
}

void SQLitePlayerDatabase::updateProfileAccountType(const std::string& id, AccountType accountType,
                                                    Instant updatedAt) {
    queue().write([&](Connection& db) { ProfileRows::setAccountType(db, id, accountType, updatedAt); });
}

void SQLitePlayerDatabase::archiveProfile(const std::string& id, Instant updatedAt) {
    queue().write([&](Connection& db) { ProfileRows::archive(db, id, updatedAt); });
}

std::optional<std::string> SQLitePlayerDatabase::settingValue(const std::string& key) {
    return queue().read([&](Connection& db) { return SettingRows::value(db, key); });
}

void SQLitePlayerDatabase::setSettingValue(const std::string& value, const std::string& key) {
    queue().write([&](Connection& db) { SettingRows::set(db, key, value); });
}

HiscoreSnapshot SQLitePlayerDatabase::saveHiscoresSnapshot(const std::string& profileID,
                                                           const HiscoresFetchResult& result, Instant fetchedAt) {
    const HiscoreSnapshot snapshot{randomUuidText(),      profileID, fetchedAt, result.endpoint, result.rawJSON,
                                   result.payload.skills, result.payload.activities};
    queue().write([&](Connection& db) { HiscoreSnapshotRows::insert(db, snapshot); });
    return snapshot;
}

std::vector<HiscoreSnapshot> SQLitePlayerDatabase::fetchHiscoreSnapshots(const std::string& profileID) {
    return queue().read([&](Connection& db) { return HiscoreSnapshotRows::fetchForProfile(db, profileID); });
}

FactObservation SQLitePlayerDatabase::appendFact(const FactObservation& observation,
                                                 std::optional<FactMonotonicity> monotonicity) {
    return queue().write([&](Connection& db) { return FactRows::append(db, observation, monotonicity); });
}

std::vector<FactObservation> SQLitePlayerDatabase::fetchFacts(const std::string& profileID,
                                                              const std::string& entityType,
                                                              const std::string& entityKey,
                                                              const std::string& factKey) {
    return queue().read([&](Connection& db) { return FactRows::fetch(db, profileID, entityType, entityKey, factKey); });
}

std::vector<FactObservation> SQLitePlayerDatabase::fetchFactsForEntityType(const std::string& profileID,
                                                                           const std::string& entityType,
                                                                           const std::string& factKey) {
    return queue().read(
        [&](Connection& db) { return FactRows::fetchForEntityType(db, profileID, entityType, factKey); });
}

std::vector<FactObservation> SQLitePlayerDatabase::fetchCompletionFacts(const std::string& profileID,
                                                                        const std::string& entityType) {
    return fetchFactsForEntityType(profileID, entityType, "completed");
}

std::vector<FactObservation> SQLitePlayerDatabase::fetchQuarantinedFacts(const std::string& profileID) {
    return queue().read([&](Connection& db) { return FactRows::fetchQuarantined(db, profileID); });
}

void SQLitePlayerDatabase::deleteFact(const std::string& id) {
    queue().write([&](Connection& db) { FactRows::remove(db, id); });
}

FactObservation SQLitePlayerDatabase::acceptQuarantinedFact(const FactObservation& observation) {
    FactObservation accepted = observation;
    accepted.id = randomUuidText();
    accepted.factKey = FactObservation::plainFactKey(observation.factKey);
    accepted.source = FactSource::manual;
    accepted.observedAt = std::chrono::system_clock::now();
    accepted.pinned = true;
    queue().write([&](Connection& db) {
        FactRows::insert(db, accepted);
        FactRows::remove(db, observation.id);
    });
    return accepted;
}

}  // namespace orvane
