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

    using PlayerDatabase::appendFact;
    using PlayerDatabase::archiveProfile;
    using PlayerDatabase::renameProfile;
    using PlayerDatabase::saveHiscoresSnapshot;
    using PlayerDatabase::setActiveProfile;
    using PlayerDatabase::updateProfileAccountType;

    PlayerProfile createProfile(const PlayerProfile& profile) override;
    std::vector<PlayerProfile> fetchProfiles() override;
    void setActiveProfile(const std::string& id, Instant updatedAt) override;
    void renameProfile(const std::string& id, const std::string& name, Instant updatedAt) override;
    void updateProfileAccountType(const std::string& id, AccountType accountType, Instant updatedAt) override;
    void archiveProfile(const std::string& id, Instant updatedAt) override;

    std::optional<std::string> settingValue(const std::string& key) override;
    void setSettingValue(const std::string& value, const std::string& key) override;

    HiscoreSnapshot saveHiscoresSnapshot(const std::string& profileID, const HiscoresFetchResult& result,
                                         Instant fetchedAt) override;
    std::vector<HiscoreSnapshot> fetchHiscoreSnapshots(const std::string& profileID) override;

    FactObservation appendFact(const FactObservation& observation,
                               std::optional<FactMonotonicity> monotonicity) override;
    std::vector<FactObservation> fetchFacts(const std::string& profileID, const std::string& entityType,
                                            const std::string& entityKey, const std::string& factKey) override;
    std::vector<FactObservation> fetchFactsForEntityType(const std::string& profileID, const std::string& entityType,
                                                         const std::string& factKey) override;
    std::vector<FactObservation> fetchCompletionFacts(const std::string& profileID,
                                                      const std::string& entityType) override;
    std::vector<FactObservation> fetchQuarantinedFacts(const std::string& profileID) override;
    void deleteFact(const std::string& id) override;
    FactObservation acceptQuarantinedFact(const FactObservation& observation) override;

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
