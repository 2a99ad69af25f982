/*
 * Declares the store that answers both the general player interface and the mistake event
 * interface from one database file. Callers get plain records back; the methods reach SQLite
 * through a queue that serialises work on a single connection, so a sequence that must hold
 * together has to sit in one closure. The using declarations bring back the base class overloads
 * that overrides of the same name would otherwise hide. Some calls can block shortly after
 * opening, because a start-up copy may still be running: writes, the warnings, the latest backup
 * date and the destructor.
 */
#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <optional>

#include "events/PlayerEventDerivation.h"
#include "records/mistakes/MistakeBackfillSummary.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "storage/player/MistakeDerivation.h"
#include "storage/player/MistakeEventStore.h"
#include "storage/player/PlayerDatabase.h"
#include "storage/sqlite/DatabaseQueue.h"

namespace orvane {

// The one implementation of PlayerDatabase: player.db on one serialised
// connection. Opening backs up an existing file and migrates the schema.
// Not final: tests wrap single operations to make them fail.
class SQLitePlayerDatabase : public PlayerDatabase, public MistakeEventStore {
public:
    // Passed to both kinds of copy, through the connection and as a file. Being static and
    // constexpr, it can be used in the background task without capturing the store, which is still
    // under construction when that task starts.
    static constexpr std::size_t backupLimit = 20;

    // Opens "player.db" in the application data folder (see AppPaths), with
    // its backups in "Backups" beside it.
    static std::unique_ptr<SQLitePlayerDatabase> openDefault(
        Instant now, const std::optional<std::filesystem::path>& dataDirectoryOverride = std::nullopt);

    // Opens (creating or migrating) the store, copying an existing file to
    // the backups first; a store that needs no migration is copied while it
    // is already read, and its writes wait for the copy.
    SQLitePlayerDatabase(const std::filesystem::path& databaseURL, const std::filesystem::path& backupDirectoryURL,
                         Instant now);
    ~SQLitePlayerDatabase() override;
    // The store owns its connection, a mutex and the future of a running copy, and
    // mistakeEventStore hands out a pointer to this very object. A second copy of it would have no
    // sensible meaning.
    SQLitePlayerDatabase(const SQLitePlayerDatabase&) = delete;
    SQLitePlayerDatabase& operator=(const SQLitePlayerDatabase&) = delete;

    using PlayerDatabase::appendFact;
    using PlayerDatabase::archiveProfile;
    using PlayerDatabase::fetchAttempts;
    using PlayerDatabase::fetchDeathAttemptSuggestions;
    using PlayerDatabase::fetchPersonalBests;
    using PlayerDatabase::insertInferredAttemptFromDeath;
    using PlayerDatabase::insertManualAttempt;
    using PlayerDatabase::makeExport;
    using PlayerDatabase::renameProfile;
    using PlayerDatabase::saveHiscoresSnapshot;
    using PlayerDatabase::setActiveProfile;
    using PlayerDatabase::updateProfileAccountType;

    // The profile calls that change a row take updatedAt from the caller instead of reading the
    // clock, so one user action can stamp several changes with the same time.
    PlayerProfile createProfile(const PlayerProfile& profile) override;
    std::vector<PlayerProfile> fetchProfiles() override;
    void setActiveProfile(const std::string& id, Instant updatedAt) override;
    void renameProfile(const std::string& id, const std::string& name, Instant updatedAt) override;
    void updateProfileAccountType(const std::string& id, AccountType accountType, Instant updatedAt) override;
    void archiveProfile(const std::string& id, Instant updatedAt) override;

    std::optional<std::string> settingValue(const std::string& key) override;
    // Value first, then key: the reverse of what a reader might expect, and the compiler cannot
    // catch a swap of two strings.
    void setSettingValue(const std::string& value, const std::string& key) override;

    // The result can differ from what was fetched, because negative ranks and activity scores come
    // back empty. Use the returned snapshot when later code has to agree with the table.
    HiscoreSnapshot saveHiscoresSnapshot(const std::string& profileID, const HiscoresFetchResult& result,
                                         Instant fetchedAt) override;
    std::vector<HiscoreSnapshot> fetchHiscoreSnapshots(const std::string& profileID) override;

    // The returned observation is the one the append reports, so callers should go on with it and
    // not assume that it equals their argument. The monotonicity is optional and is passed through
    // unchanged.
    FactObservation appendFact(const FactObservation& observation,
                               std::optional<FactMonotonicity> monotonicity) override;
    // Narrowed to one entity by its key. The three queries below leave the key out and work across
    // the entities of a type.
    std::vector<FactObservation> fetchFacts(const std::string& profileID, const std::string& entityType,
                                            const std::string& entityKey, const std::string& factKey) override;
    std::vector<FactObservation> fetchFactsForEntityType(const std::string& profileID, const std::string& entityType,
                                                         const std::string& factKey) override;
    std::vector<FactObservation> fetchNewestIntegerFactsForEntityType(const std::string& profileID,
                                                                      const std::string& entityType,
                                                                      const std::string& factKey) override;
    std::map<std::string, std::int64_t> fetchHighestIntegerFactPerEntity(const std::string& profileID,
                                                                         const std::string& entityType,
                                                                         const std::string& factKey) override;
    std::vector<FactObservation> fetchCompletionFacts(const std::string& profileID,
                                                      const std::string& entityType) override;
    std::vector<FactObservation> fetchQuarantinedFacts(const std::string& profileID) override;
    void deleteFact(const std::string& id) override;
    // The accepted fact has a new id and the old row is removed, so an id kept from the
    // quarantined observation no longer finds anything.
    FactObservation acceptQuarantinedFact(const FactObservation& observation) override;

    // The same ingest as ingestEventWithOutcome, with everything but the stored event dropped.
    // Callers who need the committed change count should use the other one.
    RawPlayerEvent ingestEvent(PlayerEventSource source, const std::string& payloadJSON, Instant receivedAt) override;
    IngestedEvent ingestEventWithOutcome(PlayerEventSource source, const std::string& payloadJSON,
                                         Instant receivedAt) override;
    // Results line up with the payloads by index, and each entry holds either the stored event or
    // an error text. Check the entries even when the call returns normally, since a failed event
    // does not make it throw. An error that ends the whole transaction does throw, and then none
    // of the batch is stored.
    std::vector<BatchedIngest> ingestEventsWithOutcome(PlayerEventSource source,
                                                       const std::vector<std::string>& payloadsJSON,
                                                       Instant receivedAt) override;
    std::vector<RawPlayerEvent> fetchRecentEvents(const std::optional<std::string>& profileID,
                                                  std::int64_t limit) override;
    std::vector<UnmatchedRSNSummary> fetchUnmatchedRSNSummaries(std::int64_t limit) override;
    std::int64_t countUnmatchedRSNEvents(const std::set<std::string>& ignoredRSNs) override;
    std::int64_t rematchUnmatchedEvents(const std::string& normalizedRSN, const std::string& profileID) override;
    std::vector<RawPlayerEvent> fetchUncapturedSnapshotEvents(const std::string& profileID) override;
    std::vector<RawPlayerEvent> fetchEventsOfType(const std::string& profileID, PlayerEventSource source,
                                                  const std::string& type) override;
    std::vector<PlayerSessionSummary> fetchSessions(const std::string& profileID) override;
    void setSessionKind(const std::string& id, SessionKind kind) override;
    bool closeIdleSession(const std::string& profileID, Instant now) override;
    std::vector<LootRecord> fetchLoot(const std::string& profileID, std::int64_t limit) override;
    std::vector<DeathRecord> fetchDeaths(const std::string& profileID, std::int64_t limit) override;
    std::vector<PersonalBestRecord> fetchPersonalBests(const std::string& profileID,
                                                       const std::optional<std::string>& bossSlug) override;
    std::vector<CombatAttempt> fetchAttempts(const std::string& profileID,
                                             const std::optional<std::string>& encounterSlug) override;
    std::optional<AttemptDetail> fetchAttemptDetail(const std::string& id) override;
    CombatAttempt insertManualAttempt(const std::string& profileID, const std::string& encounterSlug,
                                      AttemptOutcome outcome, std::optional<std::int64_t> deepestWave,
                                      std::optional<std::int64_t> durationSeconds,
                                      const std::optional<std::string>& notes, Instant startedAt,
                                      const std::string& id) override;
    // Recomputes every session of a profile from all its events (imports and repairs).
    void rebuildSessions(const std::string& profileID, Instant now);

    PlayerGoal createGoal(const PlayerGoal& goal) override;
    std::vector<PlayerGoal> fetchGoals(const std::string& profileID) override;
    void toggleGoalMilestone(const std::string& goalID, const std::string& milestoneID) override;
    void setGoalMilestoneDone(const std::string& goalID, const std::string& milestoneID) override;
    void setGoalState(const std::string& id, GoalState state, const std::optional<Instant>& completedAt) override;
    PlayerRoutine createRoutine(const PlayerRoutine& routine) override;
    void replaceRoutine(const PlayerRoutine& routine) override;
    void deleteRoutine(const std::string& id) override;
    std::vector<PlayerRoutine> fetchRoutines(const std::string& profileID, const std::string& runDate) override;
    std::vector<RoutineRunHistory> fetchRoutineHistory(const std::string& routineID) override;
    void toggleRoutineStep(const std::string& routineID, const std::string& stepID, const std::string& runDate,
                           Instant completedAt) override;
    GrowTimer createGrowTimer(const GrowTimer& timer) override;
    std::vector<GrowTimer> fetchActiveGrowTimers(const std::string& profileID) override;
    void markGrowTimerNotified(const std::string& id) override;
    void dismissGrowTimer(const std::string& id) override;
    std::vector<WatchlistItem> fetchWatchlist(const std::string& profileID) override;
    void addWatchlistItem(const WatchlistItem& item) override;
    void removeWatchlistItem(const std::string& profileID, std::int64_t itemID) override;
    void updateWatchlistAlert(const std::string& profileID, std::int64_t itemID,
                              const std::optional<WatchlistAlertDirection>& direction,
                              const std::optional<std::int64_t>& price) override;
    std::map<std::int64_t, CachedPrice> fetchPriceCache(const std::vector<std::int64_t>& itemIDs) override;
    std::optional<Instant> latestPriceCacheFetchedAt(const std::vector<std::int64_t>& itemIDs) override;
    void upsertPriceCache(const std::vector<CachedPrice>& prices) override;
    bool bankSnapshotExists(const std::string& eventID) override;
    void insertBankSnapshot(const BankSnapshot& snapshot, const std::vector<BankPricedLine>& lines) override;
    void updateBankSnapshotValuation(const BankSnapshot& snapshot, const std::vector<BankPricedLine>& lines) override;
    std::vector<BankSnapshot> fetchBankSnapshots(const std::string& profileID, std::int64_t limit) override;
    // The two overloads are told apart by the number of arguments; this one adds an optional
    // instant between the profile and the limit. An empty instant still has to be written out.
    std::vector<BankSnapshot> fetchBankSnapshots(const std::string& profileID, const std::optional<Instant>& since,
                                                 std::int64_t limit) override;
    std::optional<BankSnapshot> fetchLatestBankSnapshot(const std::string& profileID) override;
    std::vector<BankPricedLine> fetchBankSnapshotItems(const std::string& snapshotID) override;
    bool inventorySnapshotExists(const std::string& eventID) override;
    void insertInventorySnapshot(const InventorySnapshot& snapshot,
                                 const std::vector<InventoryItemLine>& items) override;
    std::vector<InventorySnapshot> fetchInventorySnapshots(const std::string& profileID, std::int64_t limit) override;
    std::optional<InventorySnapshot> fetchLatestInventorySnapshot(const std::string& profileID) override;
    std::vector<InventoryItemLine> fetchInventorySnapshotItems(const std::string& snapshotID) override;
    bool gearSnapshotExists(const std::string& eventID) override;
    void insertGearSnapshot(const GearSnapshot& snapshot, const std::vector<GearSnapshotItem>& items) override;
    void insertCaptures(const std::vector<InventoryCapture>& inventories,
                        const std::vector<GearCapture>& gear) override;
    std::vector<GearSnapshot> fetchGearSnapshots(const std::string& profileID, std::int64_t limit) override;
    std::optional<GearSnapshot> fetchLatestGearSnapshot(const std::string& profileID) override;
    std::vector<GearSnapshotItem> fetchGearSnapshotItems(const std::string& snapshotID) override;
    DpsLoadoutPreset saveDpsLoadout(const DpsLoadoutPreset& preset) override;
    std::vector<DpsLoadoutPreset> fetchDpsLoadouts(const std::string& profileID) override;
    std::optional<DpsLoadoutPreset> fetchDpsLoadout(const std::string& id) override;
    DpsLoadoutPreset renameDpsLoadout(const std::string& id, const std::string& name, Instant updatedAt) override;
    void deleteDpsLoadout(const std::string& id) override;
    void setSessionLabel(const SessionLabel& label) override;
    std::optional<SessionLabel> fetchSessionLabel(const std::string& sessionID) override;
    std::vector<SessionLabel> fetchSessionLabels(const std::string& methodSlug) override;
    std::vector<MethodSessionStat> lootSessionStats(const std::string& profileID,
                                                    const std::vector<std::string>& npcNames,
                                                    const std::optional<std::string>& methodSlug) override;
    // One read and one clock value serve the whole list of methods, which is the reason to prefer
    // this over repeated calls to lootSessionStats.
    std::vector<std::vector<MethodSessionStat>> lootSessionStatsForMethods(
        const std::string& profileID, const std::vector<MethodLootQuery>& methods) override;
    // The limit restricts how many unlinked deaths are examined, so the number of suggestions is
    // not directly set by it.
    std::vector<DeathAttemptSuggestion> fetchDeathAttemptSuggestions(const std::string& profileID,
                                                                     const EncounterCatalog& catalog,
                                                                     std::int64_t limit) override;
    // The slug may be given in a form that is not yet normalised. The result is optional, so
    // callers must be ready for no attempt to come back even when nothing was thrown.
    std::optional<CombatAttempt> insertInferredAttemptFromDeath(const std::string& profileID,
                                                                const std::string& deathEventID,
                                                                const std::string& encounterSlug, Instant occurredAt,
                                                                const std::string& id) override;
    SimResult saveSimResult(const SimResult& result) override;
    std::vector<SimResult> fetchSimResults(const std::string& profileID, const std::optional<std::string>& scenarioSlug,
                                           std::int64_t limit) override;
    // Both overloads take an optional in second place, so a bare std::nullopt is ambiguous between
    // them. Pass a typed empty optional, such as std::optional<std::string>{}, when no filter is
    // wanted.
    std::vector<SimResult> fetchSimResults(const std::string& profileID,
                                           const std::optional<CombatTrainerKind>& trainer,
                                           std::int64_t limit) override;
    PlayerNote createNote(const PlayerNote& note) override;
    PlayerNote updateNote(const PlayerNote& note) override;
    void deleteNote(const std::string& id) override;
    std::vector<PlayerNote> fetchNotes(const std::string& profileID) override;
    std::vector<PlayerNote> fetchNotes(const std::string& profileID, const std::string& entityType,
                                       const std::string& entityKey) override;
    StoredAuditReport saveAuditReport(const StoredAuditReport& report) override;
    std::vector<StoredAuditReport> fetchAuditReports(const std::string& profileID) override;
    std::optional<StoredAuditReport> fetchLatestAuditReport(const std::string& profileID) override;
    // Returns the stored row, whose id is chosen by the write. Writing and reading back are two
    // separate trips through the queue, so the entry reflects the table at the time of the second
    // one.
    WikiHistoryEntry recordWikiPageView(const std::string& profileID, const std::string& pageTitle,
                                        const std::string& pageURL, Instant viewedAt) override;
    std::vector<WikiHistoryEntry> fetchWikiHistory(const std::string& profileID) override;
    void setWikiPagePinned(const std::string& id, bool pinned) override;
    PlayerDataExportEnvelope makeExport(const std::string& appVersion, Instant exportedAt) override;
    PlayerProfileImportResult importProfileExport(const PlayerProfileExport& entry,
                                                  const PlayerProfileImportMode& mode) override;
    // Plans share a single write, and the results keep their order. Use this instead of repeated
    // single imports when profiles should arrive together or not at all.
    std::vector<PlayerProfileImportResult> importProfileExports(const std::vector<PlayerImportPlan>& plans) override;

    // May block until the start-up copy has finished, since its warning is not known earlier. A
    // caller that must not stall, such as a user interface thread, should not ask right after
    // opening.
    std::vector<PlayerDatabaseWarning> startupWarnings() const override;
    void releaseCacheMemory() override;
    // Taken by value so that the strings can be moved into the shared map. The new names serve
    // ingests and rematches that begin afterwards; events already stored are not derived again by
    // this call.
    void setCATaskNameMap(std::map<std::string, std::string> map) override;
    // Optional because the interface asks for it. This store has a file, so the value is filled in
    // here; databaseFileURL gives the same path without the wrapper.
    std::optional<std::filesystem::path> playerDatabaseFileURL() const override;
    // Waits for a start-up copy that is still running, then reads the answer from the backup
    // folder and not from a value kept in memory.
    std::optional<Instant> latestBackupDate() const override;
    std::filesystem::path backupDirectory() const override;
    std::shared_ptr<sqlite::ChangeStream> observeChanges() override;
    // Hands out a plain pointer to this object. It carries no ownership and is valid for as long
    // as the store lives.
    MistakeEventStore* mistakeEventStore() override { return this; }

    // Mistake events: offered by this store only, outside the interface. Both
    // writes take the list in one transaction, all or nothing; an empty list
    // touches nothing. save fails on a stored id, upsert replaces that row.
    void saveMistakeEvents(const std::vector<MistakeEvent>& events);
    void upsertMistakeEvents(const std::vector<MistakeEvent>& events);
    // Newest first, ties by id descending; a limit below 1 reads one.
    std::vector<MistakeEvent> fetchMistakeEvents(const std::string& profileID, const std::optional<std::string>& kindID,
                                                 std::int64_t limit) override;
    std::vector<MistakeEventCount> fetchMistakeEventCounts(const std::string& profileID) override;
    // Oldest first, ties by id.
    std::vector<MistakeEvent> fetchMistakeEventsForAttempt(const std::string& attemptID) override;
    std::vector<MistakeEvent> fetchMistakeEventsForSimResult(const std::string& simResultID) override;
    // Each returns the number of rows deleted.
    std::int64_t deleteMistakeEventsForProfile(const std::string& profileID);
    std::int64_t deleteMistakeEventsForAttempt(const std::string& attemptID);
    std::int64_t deleteMistakeEventsForSimResult(const std::string& simResultID);
    std::int64_t deleteMistakeEventsWithDetectorVersion(std::int64_t detectorVersion);
    // Derives the events of one profile (not looked up) or of every profile
    // afresh from its attempts and practice results and replaces the stored
    // ones, one write transaction per profile. A profile whose events come out
    // the same is not written, so observers hear nothing of it. The
    // derivation must not call back into this store.
    MistakeBackfillSummary rebuildMistakeEvents(const std::optional<std::string>& profileID,
                                                const std::vector<MistakeKindDef>& kinds,
                                                const MistakeDerivation& derivation) override;
    MistakeBackfillSummary rebuildMistakeEventsForAttempts(const std::vector<std::string>& attemptIDs,
                                                           const std::vector<MistakeKindDef>& kinds,
                                                           const MistakeDerivation& derivation) override;
    std::vector<std::string> attemptIDsForTelemetryEvents(const std::vector<std::string>& telemetryEventIDs) override;
    // The derivation runs inside the write, on the serialised connection, so the rule given for
    // rebuildMistakeEvents holds here too: it must not call back into this store. If it throws,
    // the event is normally still stored and the error text is returned, so callers should look at
    // rederiveFailure.
    RederivingIngest ingestEventRederivingMistakes(PlayerEventSource source, const std::string& payloadJSON,
                                                   Instant receivedAt, const std::vector<MistakeKindDef>& kinds,
                                                   const MistakeDerivation& derivation) override;

    std::filesystem::path databaseFileURL() const;
    // The migrations this opening applied, in order (empty when already current).
    const std::vector<std::string>& migrationsAppliedAtOpen() const { return migrationsAppliedAtOpen_; }
    // Shared, not copied: every ingest reads it.
    std::shared_ptr<const PlayerEventDerivation::CATaskNameMap> caTaskNameMap() const;

    // The serialised connection, for the store's own operations and tests.
    sqlite::DatabaseQueue& queue() { return *queue_; }

private:
    // Held by pointer because the constructor has to look at the file and its journal before the
    // connection may open. As the first member it is destroyed last, after the future of the
    // start-up copy.
    std::unique_ptr<sqlite::DatabaseQueue> queue_;
    // Holds the warnings of copies taken within the constructor. The one from the background copy
    // stays in its future and is added when startupWarnings is asked.
    std::vector<PlayerDatabaseWarning> warnings_;
    // Kept after opening because the latest backup date is looked up in this folder on demand.
    std::filesystem::path backupDirectoryURL_;
    // The start-up copy taken while the store is read; its warning, if any.
    std::shared_future<std::optional<PlayerDatabaseWarning>> startupBackup_;
    // Guards the pointer below, not the map behind it, which is const and needs no lock. Mutable
    // so that the const getter can take it.
    mutable std::mutex caTaskNameMapMutex_;
    // Begins as an empty map and not as null, because ingests dereference the pointer without a
    // check. The setter keeps this rule by storing a newly made map each time, even for empty
    // input.
    std::shared_ptr<const PlayerEventDerivation::CATaskNameMap> caTaskNameMap_ =
        std::make_shared<const PlayerEventDerivation::CATaskNameMap>();
    // Written once the migrator has run. A store that was already current returns from the
    // constructor earlier and leaves this empty.
    std::vector<std::string> migrationsAppliedAtOpen_;
};

}  // namespace orvane
