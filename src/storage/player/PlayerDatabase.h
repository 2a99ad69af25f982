#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "storage/player/FactMonotonicity.h"
#include "storage/player/FactObservation.h"
#include "storage/player/HiscoreSnapshot.h"
#include "storage/player/HiscoresFetchResult.h"
#include "storage/player/PlayerDatabaseWarning.h"
#include "storage/player/PlayerProfile.h"
#include "storage/player/ResolvedFact.h"
#include "storage/sqlite/ChangeStream.h"

namespace orvane {

// The player store as the rest of the application sees it. Operations are
// synchronous and thread-safe; the caller decides what runs off the main
// thread. Failing operations throw PlayerDatabaseError or sqlite::SqliteError.
// The non-virtual conveniences fill in the current time, a new id or a rule
// and call exactly one operation.
class PlayerDatabase {
public:
    virtual ~PlayerDatabase() = default;

    // Profiles. Activate, rename, retype and archive fail with profileNotFound
    // for a missing or archived id.
    virtual PlayerProfile createProfile(const PlayerProfile& profile) = 0;
    virtual std::vector<PlayerProfile> fetchProfiles() = 0;
    virtual void setActiveProfile(const std::string& id, Instant updatedAt) = 0;
    virtual void renameProfile(const std::string& id, const std::string& name, Instant updatedAt) = 0;
    virtual void updateProfileAccountType(const std::string& id, AccountType accountType, Instant updatedAt) = 0;
    virtual void archiveProfile(const std::string& id, Instant updatedAt) = 0;

    // Settings: JSON value texts by key, stored as given.
    virtual std::optional<std::string> settingValue(const std::string& key) = 0;
    virtual void setSettingValue(const std::string& value, const std::string& key) = 0;

    // Hiscores snapshots, newest first.
    virtual HiscoreSnapshot saveHiscoresSnapshot(const std::string& profileID, const HiscoresFetchResult& result,
                                                 Instant fetchedAt) = 0;
    virtual std::vector<HiscoreSnapshot> fetchHiscoreSnapshots(const std::string& profileID) = 0;

    // Facts. An observation that would move its fact backwards is stored
    // under the quarantined key; the returned value shows which.
    virtual FactObservation appendFact(const FactObservation& observation,
                                       std::optional<FactMonotonicity> monotonicity) = 0;
    virtual std::vector<FactObservation> fetchFacts(const std::string& profileID, const std::string& entityType,
                                                    const std::string& entityKey, const std::string& factKey) = 0;
    virtual std::vector<FactObservation> fetchFactsForEntityType(const std::string& profileID,
                                                                 const std::string& entityType,
                                                                 const std::string& factKey) = 0;
    virtual std::vector<FactObservation> fetchCompletionFacts(const std::string& profileID,
                                                              const std::string& entityType) = 0;
    virtual std::vector<FactObservation> fetchQuarantinedFacts(const std::string& profileID) = 0;
    virtual void deleteFact(const std::string& id) = 0;
    // Stores a pinned manual copy under the plain key and deletes the given row.
    virtual FactObservation acceptQuarantinedFact(const FactObservation& observation) = 0;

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

    // Conveniences.
    void setActiveProfile(const std::string& id);
    void renameProfile(const std::string& id, const std::string& name);
    void updateProfileAccountType(const std::string& id, AccountType accountType);
    void archiveProfile(const std::string& id);
    HiscoreSnapshot saveHiscoresSnapshot(const std::string& profileID, const HiscoresFetchResult& result);
    FactObservation appendFact(const FactObservation& observation);
    // A manual "completed" observation under the false-to-true rule.
    FactObservation setCompletionFact(const std::string& profileID, const std::string& entityType,
                                      const std::string& entityKey, bool completed, Instant observedAt);
    // A manual "owned" observation of an "unlock" entity; never quarantined.
    FactObservation setUnlockOwned(const std::string& profileID, const std::string& entityKey, bool owned,
                                   Instant observedAt);
    std::optional<ResolvedFact> resolvedFact(const std::string& profileID, const std::string& entityType,
                                             const std::string& entityKey, const std::string& factKey);
    // Entity key → resolved "completed" fact.
    std::map<std::string, ResolvedFact> fetchResolvedCompletionFacts(const std::string& profileID,
                                                                     const std::string& entityType);
    // Unlock entity key → resolved "owned" fact.
    std::map<std::string, ResolvedFact> fetchUnlockFacts(const std::string& profileID);
};

}  // namespace orvane
