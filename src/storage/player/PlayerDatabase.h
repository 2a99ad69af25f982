#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/EncounterCatalog.h"
#include "events/RawPlayerEvent.h"
#include "events/UnmatchedRSNSummary.h"
#include "foundation/Instant.h"
#include "records/attempts/AttemptDetail.h"
#include "records/attempts/CombatAttempt.h"
#include "records/audit/StoredAuditReport.h"
#include "records/captures/BankPricedLine.h"
#include "records/captures/BankSnapshot.h"
#include "records/captures/CapturedSnapshots.h"
#include "records/captures/GearSnapshot.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/captures/InventoryItemLine.h"
#include "records/captures/InventorySnapshot.h"
#include "records/dps/DpsLoadoutPreset.h"
#include "records/events/PlayerEventSource.h"
#include "records/export/PlayerDataExportEnvelope.h"
#include "records/export/PlayerImportPlan.h"
#include "records/export/PlayerProfileImportResult.h"
#include "records/facts/FactMonotonicity.h"
#include "records/facts/FactObservation.h"
#include "records/facts/ResolvedFact.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/hiscores/HiscoresFetchResult.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/loot/PersonalBestRecord.h"
#include "records/mistakes/DeathAttemptSuggestion.h"
#include "records/money/MethodLootQuery.h"
#include "records/money/MethodSessionStat.h"
#include "records/money/SessionLabel.h"
#include "records/notes/PlayerNote.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/WatchlistItem.h"
#include "records/profiles/PlayerProfile.h"
#include "records/routines/PlayerRoutine.h"
#include "records/routines/RoutineRunHistory.h"
#include "records/sessions/PlayerSessionSummary.h"
#include "records/sessions/SessionKind.h"
#include "records/timers/GrowTimer.h"
#include "records/wiki/WikiHistoryEntry.h"
#include "sim/CombatTrainerKind.h"
#include "sim/SimResult.h"
#include "storage/player/IngestedEvent.h"
#include "storage/player/MistakeEventStore.h"
#include "storage/player/PlayerDatabaseWarning.h"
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
    // For each entity key of a type, its newest observation of one fact key
    // whose value is an integer, by entity key: folds where the newest
    // reading decides read one row per entity, not its history.
    virtual std::vector<FactObservation> fetchNewestIntegerFactsForEntityType(const std::string& profileID,
                                                                              const std::string& entityType,
                                                                              const std::string& factKey) = 0;
    // For each entity key of a type, the highest integer value of its
    // observations of one fact key, never below 0 (entities with none left
    // out): each boss's kill count, one seek per boss however many kills.
    virtual std::map<std::string, std::int64_t> fetchHighestIntegerFactPerEntity(const std::string& profileID,
                                                                                 const std::string& entityType,
                                                                                 const std::string& factKey) = 0;
    virtual std::vector<FactObservation> fetchCompletionFacts(const std::string& profileID,
                                                              const std::string& entityType) = 0;
    virtual std::vector<FactObservation> fetchQuarantinedFacts(const std::string& profileID) = 0;
    virtual void deleteFact(const std::string& id) = 0;
    // Stores a pinned manual copy under the plain key and deletes the given row.
    virtual FactObservation acceptQuarantinedFact(const FactObservation& observation) = 0;

    // Plug-in events. Ingest stores an event once per identity (Dink ids on
    // their own, journal and Connect ids together) and returns the stored row;
    // sessions, facts, personal bests, loot, deaths and attempts follow from it.
    virtual RawPlayerEvent ingestEvent(PlayerEventSource source, const std::string& payloadJSON,
                                       Instant receivedAt) = 0;
    // The same ingest, also telling whether the event was new.
    virtual IngestedEvent ingestEventWithOutcome(PlayerEventSource source, const std::string& payloadJSON,
                                                 Instant receivedAt) = 0;
    // Many events stored in one transaction, in order, each as the ingest
    // above would store it; one that fails is undone alone and says why.
    // Throws when the transaction as a whole fails: then none was stored.
    virtual std::vector<BatchedIngest> ingestEventsWithOutcome(PlayerEventSource source,
                                                               const std::vector<std::string>& payloadsJSON,
                                                               Instant receivedAt) = 0;
    virtual std::vector<RawPlayerEvent> fetchRecentEvents(const std::optional<std::string>& profileID,
                                                          std::int64_t limit) = 0;
    virtual std::vector<UnmatchedRSNSummary> fetchUnmatchedRSNSummaries(std::int64_t limit) = 0;
    // Unmatched Dink events whose normalised RSN is not among the given ones.
    virtual std::int64_t countUnmatchedRSNEvents(const std::set<std::string>& ignoredRSNs) = 0;
    // Attaches unmatched Dink events (and unmatched companion gear and
    // inventory captures) to the profile and applies what they imply; returns how many.
    virtual std::int64_t rematchUnmatchedEvents(const std::string& normalizedRSN, const std::string& profileID) = 0;
    // The profile's readable "EQUIPMENT_CHANGED" and "INVENTORY_SNAPSHOT"
    // events that no snapshot was taken from yet, oldest first.
    virtual std::vector<RawPlayerEvent> fetchUncapturedSnapshotEvents(const std::string& profileID) = 0;
    // The profile's readable events of one source and type, oldest first.
    virtual std::vector<RawPlayerEvent> fetchEventsOfType(const std::string& profileID, PlayerEventSource source,
                                                          const std::string& type) = 0;

    // Sessions, latest start first; a kind change to an unknown id changes nothing.
    virtual std::vector<PlayerSessionSummary> fetchSessions(const std::string& profileID) = 0;
    virtual void setSessionKind(const std::string& id, SessionKind kind) = 0;
    // Closes the profile's open session at its last event once `now` is more
    // than the session gap past it, as the next event's rebuild would; true
    // when it closed one. Without it a player who stopped stays "in progress".
    virtual bool closeIdleSession(const std::string& profileID, Instant now) = 0;

    // What events implied, newest first; a negative limit counts as 0.
    virtual std::vector<LootRecord> fetchLoot(const std::string& profileID, std::int64_t limit) = 0;
    virtual std::vector<DeathRecord> fetchDeaths(const std::string& profileID, std::int64_t limit) = 0;
    virtual std::vector<PersonalBestRecord> fetchPersonalBests(const std::string& profileID,
                                                               const std::optional<std::string>& bossSlug) = 0;

    // Combat attempts, newest start first; the slug is compared as stored.
    virtual std::vector<CombatAttempt> fetchAttempts(const std::string& profileID,
                                                     const std::optional<std::string>& encounterSlug) = 0;
    virtual std::optional<AttemptDetail> fetchAttemptDetail(const std::string& id) = 0;
    // For a finished attempt startedAt is its end; a duration moves the start back.
    virtual CombatAttempt insertManualAttempt(const std::string& profileID, const std::string& encounterSlug,
                                              AttemptOutcome outcome, std::optional<std::int64_t> deepestWave,
                                              std::optional<std::int64_t> durationSeconds,
                                              const std::optional<std::string>& notes, Instant startedAt,
                                              const std::string& id) = 0;

    // Goals: archived goals are hidden from fetchGoals; ticking the last open
    // milestone completes the goal, unticking re-activates it.
    virtual PlayerGoal createGoal(const PlayerGoal& goal) = 0;
    virtual std::vector<PlayerGoal> fetchGoals(const std::string& profileID) = 0;
    virtual void toggleGoalMilestone(const std::string& goalID, const std::string& milestoneID) = 0;
    // Sets one milestone done. Only an active goal whose last open milestone
    // this was becomes completed; a paused or completed goal keeps its state
    // and completion time.
    virtual void setGoalMilestoneDone(const std::string& goalID, const std::string& milestoneID) = 0;
    virtual void setGoalState(const std::string& id, GoalState state, const std::optional<Instant>& completedAt) = 0;

    // Routines, read for a game-day key (a weekly routine with a reset day for
    // the key of its latest reset day).
    virtual PlayerRoutine createRoutine(const PlayerRoutine& routine) = 0;
    // Also settles the completion of the run named by the routine's
    // `currentRunKey`, since added or dropped steps change it.
    virtual void replaceRoutine(const PlayerRoutine& routine) = 0;
    virtual void deleteRoutine(const std::string& id) = 0;
    virtual std::vector<PlayerRoutine> fetchRoutines(const std::string& profileID, const std::string& runDate) = 0;
    virtual std::vector<RoutineRunHistory> fetchRoutineHistory(const std::string& routineID) = 0;
    virtual void toggleRoutineStep(const std::string& routineID, const std::string& stepID, const std::string& runDate,
                                   Instant completedAt) = 0;

    // Grow timers.
    virtual GrowTimer createGrowTimer(const GrowTimer& timer) = 0;
    virtual std::vector<GrowTimer> fetchActiveGrowTimers(const std::string& profileID) = 0;
    virtual void markGrowTimerNotified(const std::string& id) = 0;
    virtual void dismissGrowTimer(const std::string& id) = 0;

    // Watchlist and the price cache shared by every profile. Empty id or price
    // lists never reach the database.
    virtual std::vector<WatchlistItem> fetchWatchlist(const std::string& profileID) = 0;
    virtual void addWatchlistItem(const WatchlistItem& item) = 0;
    virtual void removeWatchlistItem(const std::string& profileID, std::int64_t itemID) = 0;
    virtual void updateWatchlistAlert(const std::string& profileID, std::int64_t itemID,
                                      const std::optional<WatchlistAlertDirection>& direction,
                                      const std::optional<std::int64_t>& price) = 0;
    virtual std::map<std::int64_t, CachedPrice> fetchPriceCache(const std::vector<std::int64_t>& itemIDs) = 0;
    virtual std::optional<Instant> latestPriceCacheFetchedAt(const std::vector<std::int64_t>& itemIDs) = 0;
    virtual void upsertPriceCache(const std::vector<CachedPrice>& prices) = 0;

    // Captures from plug-in events: at most one of each kind per event id; a
    // repeat insert changes nothing.
    virtual bool bankSnapshotExists(const std::string& eventID) = 0;
    virtual void insertBankSnapshot(const BankSnapshot& snapshot, const std::vector<BankPricedLine>& lines) = 0;
    // Writes a stored snapshot's counts, total and line prices again (after
    // lines that had no price found one); an unknown id changes nothing.
    virtual void updateBankSnapshotValuation(const BankSnapshot& snapshot,
                                             const std::vector<BankPricedLine>& lines) = 0;
    virtual std::vector<BankSnapshot> fetchBankSnapshots(const std::string& profileID, std::int64_t limit) = 0;
    virtual std::vector<BankSnapshot> fetchBankSnapshots(const std::string& profileID,
                                                         const std::optional<Instant>& since, std::int64_t limit) = 0;
    virtual std::optional<BankSnapshot> fetchLatestBankSnapshot(const std::string& profileID) = 0;
    virtual std::vector<BankPricedLine> fetchBankSnapshotItems(const std::string& snapshotID) = 0;
    virtual bool inventorySnapshotExists(const std::string& eventID) = 0;
    virtual void insertInventorySnapshot(const InventorySnapshot& snapshot,
                                         const std::vector<InventoryItemLine>& items) = 0;
    virtual std::vector<InventorySnapshot> fetchInventorySnapshots(const std::string& profileID,
                                                                   std::int64_t limit) = 0;
    virtual std::optional<InventorySnapshot> fetchLatestInventorySnapshot(const std::string& profileID) = 0;
    virtual std::vector<InventoryItemLine> fetchInventorySnapshotItems(const std::string& snapshotID) = 0;
    virtual bool gearSnapshotExists(const std::string& eventID) = 0;
    virtual void insertGearSnapshot(const GearSnapshot& snapshot, const std::vector<GearSnapshotItem>& items) = 0;
    // Inventory and gear captures stored in one transaction, each as its own
    // insert would store it; throws (storing none) when any fails.
    virtual void insertCaptures(const std::vector<InventoryCapture>& inventories,
                                const std::vector<GearCapture>& gear) = 0;
    virtual std::vector<GearSnapshot> fetchGearSnapshots(const std::string& profileID, std::int64_t limit) = 0;
    virtual std::optional<GearSnapshot> fetchLatestGearSnapshot(const std::string& profileID) = 0;
    virtual std::vector<GearSnapshotItem> fetchGearSnapshotItems(const std::string& snapshotID) = 0;

    // DPS loadout presets. Renaming trims the name and fails on a blank one
    // ("dps_loadout name") or an unknown id ("dps_loadout id").
    virtual DpsLoadoutPreset saveDpsLoadout(const DpsLoadoutPreset& preset) = 0;
    virtual std::vector<DpsLoadoutPreset> fetchDpsLoadouts(const std::string& profileID) = 0;
    virtual std::optional<DpsLoadoutPreset> fetchDpsLoadout(const std::string& id) = 0;
    virtual DpsLoadoutPreset renameDpsLoadout(const std::string& id, const std::string& name, Instant updatedAt) = 0;
    virtual void deleteDpsLoadout(const std::string& id) = 0;

    // Session labels: one per session, gone with the session. A label with
    // neither method nor note clears it.
    virtual void setSessionLabel(const SessionLabel& label) = 0;
    virtual std::optional<SessionLabel> fetchSessionLabel(const std::string& sessionID) = 0;
    // Labels of every profile carrying the method, by session id.
    virtual std::vector<SessionLabel> fetchSessionLabels(const std::string& methodSlug) = 0;
    // The profile's sessions tagged with the method or holding loot of one of
    // the NPCs (names trimmed, compared exactly), earliest first.
    virtual std::vector<MethodSessionStat> lootSessionStats(const std::string& profileID,
                                                            const std::vector<std::string>& npcNames,
                                                            const std::optional<std::string>& methodSlug) = 0;
    // The same for several methods at once, in their order.
    virtual std::vector<std::vector<MethodSessionStat>> lootSessionStatsForMethods(
        const std::string& profileID, const std::vector<MethodLootQuery>& methods) = 0;

    // Deaths not yet linked to an attempt whose region belongs to an
    // encounter, newest first. The limit applies to the deaths read, before
    // matching, so fewer suggestions may come back.
    virtual std::vector<DeathAttemptSuggestion> fetchDeathAttemptSuggestions(const std::string& profileID,
                                                                             const EncounterCatalog& catalog,
                                                                             std::int64_t limit) = 0;
    // A finished "inferred" attempt with outcome death, linked to the death so
    // it is never offered again; none when already linked or not a stored
    // death of the profile. The slug is stored in slug form.
    virtual std::optional<CombatAttempt> insertInferredAttemptFromDeath(const std::string& profileID,
                                                                        const std::string& deathEventID,
                                                                        const std::string& encounterSlug,
                                                                        Instant occurredAt, const std::string& id) = 0;

    // Practice results, newest first; a limit below 1 reads one. A repeated id fails.
    virtual SimResult saveSimResult(const SimResult& result) = 0;
    virtual std::vector<SimResult> fetchSimResults(const std::string& profileID,
                                                   const std::optional<std::string>& scenarioSlug,
                                                   std::int64_t limit) = 0;
    // A trainer's results under its legacy slug; every result without a trainer.
    virtual std::vector<SimResult> fetchSimResults(const std::string& profileID,
                                                   const std::optional<CombatTrainerKind>& trainer,
                                                   std::int64_t limit) = 0;

    // Notes, audit reports and wiki history.
    virtual PlayerNote createNote(const PlayerNote& note) = 0;
    virtual PlayerNote updateNote(const PlayerNote& note) = 0;
    virtual void deleteNote(const std::string& id) = 0;
    virtual std::vector<PlayerNote> fetchNotes(const std::string& profileID) = 0;
    virtual std::vector<PlayerNote> fetchNotes(const std::string& profileID, const std::string& entityType,
                                               const std::string& entityKey) = 0;
    virtual StoredAuditReport saveAuditReport(const StoredAuditReport& report) = 0;
    virtual std::vector<StoredAuditReport> fetchAuditReports(const std::string& profileID) = 0;
    virtual std::optional<StoredAuditReport> fetchLatestAuditReport(const std::string& profileID) = 0;
    // A repeat view of the same URL text keeps the row's id and pin.
    virtual WikiHistoryEntry recordWikiPageView(const std::string& profileID, const std::string& pageTitle,
                                                const std::string& pageURL, Instant viewedAt) = 0;
    virtual std::vector<WikiHistoryEntry> fetchWikiHistory(const std::string& profileID) = 0;
    virtual void setWikiPagePinned(const std::string& id, bool pinned) = 0;

    // The player record export, read in one transaction.
    virtual PlayerDataExportEnvelope makeExport(const std::string& appVersion, Instant exportedAt) = 0;
    // Writes one exported profile entry in one transaction.
    virtual PlayerProfileImportResult importProfileExport(const PlayerProfileExport& entry,
                                                          const PlayerProfileImportMode& mode) = 0;
    // Writes the chosen entries of one file in one transaction: all of them or none.
    virtual std::vector<PlayerProfileImportResult> importProfileExports(const std::vector<PlayerImportPlan>& plans) = 0;

    // Problems met while opening that did not stop it. Never fails.
    virtual std::vector<PlayerDatabaseWarning> startupWarnings() const = 0;
    // Gives back the memory the connection keeps of pages read so far, for a
    // long idle stretch after a burst of reads. Never fails.
    virtual void releaseCacheMemory() = 0;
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
    // The store's mistake-event operations, or null when it keeps none.
    virtual MistakeEventStore* mistakeEventStore() { return nullptr; }

    // Conveniences.
    void setActiveProfile(const std::string& id);
    void renameProfile(const std::string& id, const std::string& name);
    void updateProfileAccountType(const std::string& id, AccountType accountType);
    void archiveProfile(const std::string& id);
    HiscoreSnapshot saveHiscoresSnapshot(const std::string& profileID, const HiscoresFetchResult& result);
    FactObservation appendFact(const FactObservation& observation);
    PlayerDataExportEnvelope makeExport(const std::string& appVersion);
    std::vector<PersonalBestRecord> fetchPersonalBests(const std::string& profileID);
    std::vector<CombatAttempt> fetchAttempts(const std::string& profileID);
    CombatAttempt insertManualAttempt(const std::string& profileID, const std::string& encounterSlug,
                                      AttemptOutcome outcome, std::optional<std::int64_t> deepestWave,
                                      std::optional<std::int64_t> durationSeconds,
                                      const std::optional<std::string>& notes);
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
    // At most 20.
    std::vector<DeathAttemptSuggestion> fetchDeathAttemptSuggestions(const std::string& profileID,
                                                                     const EncounterCatalog& catalog);
    std::optional<CombatAttempt> insertInferredAttemptFromDeath(const std::string& profileID,
                                                                const std::string& deathEventID,
                                                                const std::string& encounterSlug, Instant occurredAt);
};

}  // namespace orvane
