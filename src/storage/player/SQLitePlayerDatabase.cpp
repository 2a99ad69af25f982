#include "storage/player/SQLitePlayerDatabase.h"

#include <algorithm>
#include <future>
#include <limits>

#include "events/EventSlug.h"
#include "events/PlayerEventParser.h"
#include "foundation/AppPaths.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"
#include "storage/player/AttemptRows.h"
#include "storage/player/AuditReportRows.h"
#include "storage/player/BankSnapshotRows.h"
#include "storage/player/DeathAttemptRows.h"
#include "storage/player/DeathAttemptSuggestionMatcher.h"
#include "storage/player/DeathRows.h"
#include "storage/player/DpsLoadoutRows.h"
#include "storage/player/EventIngest.h"
#include "storage/player/EventRows.h"
#include "storage/player/FactRows.h"
#include "storage/player/GearSnapshotRows.h"
#include "storage/player/GoalRows.h"
#include "storage/player/GrowTimerRows.h"
#include "storage/player/HiscoreSnapshotRows.h"
#include "storage/player/InventorySnapshotRows.h"
#include "storage/player/LootRows.h"
#include "storage/player/LootSessionStatRows.h"
#include "storage/player/MistakeEventRows.h"
#include "storage/player/NoteRows.h"
#include "storage/player/PersonalBestRows.h"
#include "storage/player/PlayerDatabaseBackups.h"
#include "storage/player/PlayerDatabaseDamage.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerDatabaseMigrations.h"
#include "storage/player/PlayerRecordExport.h"
#include "storage/player/PlayerRecordImport.h"
#include "storage/player/PriceCacheRows.h"
#include "storage/player/ProfileRows.h"
#include "storage/player/RoutineRows.h"
#include "storage/player/SessionLabelRows.h"
#include "storage/player/SessionRows.h"
#include "storage/player/SettingRows.h"
#include "storage/player/SimResultRows.h"
#include "storage/player/WatchlistRows.h"
#include "storage/player/WikiHistoryRows.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {

namespace fs = std::filesystem;
using sqlite::Connection;

namespace {

template <typename T>
std::optional<T> first(std::vector<T> list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return std::move(list.front());
}

}  // namespace

std::unique_ptr<SQLitePlayerDatabase> SQLitePlayerDatabase::openDefault(
    Instant now, const std::optional<fs::path>& dataDirectoryOverride) {
    const auto folder = AppPaths::dataDirectory(dataDirectoryOverride);
    if (!folder) {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    }
    return std::make_unique<SQLitePlayerDatabase>(*folder / "player.db", *folder / "Backups", now);
}

SQLitePlayerDatabase::SQLitePlayerDatabase(const fs::path& databaseURL, const fs::path& backupDirectoryURL, Instant now)
    : backupDirectoryURL_(backupDirectoryURL) {
    fs::create_directories(databaseURL.parent_path());
    const bool existed = fs::exists(databaseURL);
    // Only a file left with a hot journal is copied through the connection,
    // which rolls the journal back first; a plain file copy costs a fraction
    // of reading the store through SQLite.
    const bool journalLeft = existed && PlayerDatabaseSupport::hasJournal(databaseURL);

    queue_ = std::make_unique<sqlite::DatabaseQueue>(
        databaseURL, [](sqlite::Connection& connection) { connection.setForeignKeysEnabled(true); }, "OrvaneRS.player");
    const auto migrator = PlayerDatabaseSupport::makeMigrator();

    bool migrationPending = true;
    if (existed && !journalLeft) {
        try {
            migrationPending = queue_->withConnection([&](sqlite::Connection& c) { return migrator.hasPending(c); });
        } catch (const sqlite::SqliteError& error) {
            // A damaged file is neither copied over the backups nor migrated:
            // the player is pointed at the newest intact backup instead.
            if (PlayerDatabaseSupport::meansDamaged(error)) {
                throw PlayerDatabaseSupport::damagedStore(databaseURL, backupDirectoryURL_, error.what());
            }
            // Any other unreadable file is still copied; the migration below then fails with this error.
        }
    }

    // Every copy is taken before any migration or write.
    if (journalLeft) {
        queue_->withConnection([&](sqlite::Connection& connection) {
            if (auto warning = PlayerDatabaseSupport::backUp(connection, backupDirectoryURL_, now, backupLimit)) {
                warnings_.push_back(*warning);
            }
        });
    } else if (existed && migrationPending) {
        if (auto warning = PlayerDatabaseSupport::backUpFile(databaseURL, backupDirectoryURL_, now, backupLimit)) {
            warnings_.push_back(*warning);
        }
    } else if (existed) {
        // A store that needs no migration is read while its copy is taken
        // (a year of play is a file of a hundred megabytes); writes wait for it.
        std::promise<void> copied;
        queue_->holdWritesUntil(copied.get_future().share());
        startupBackup_ = std::async(std::launch::async, [databaseURL, folder = backupDirectoryURL_, now,
                                                         copied = std::move(copied)]() mutable {
                             auto warning = PlayerDatabaseSupport::backUpFile(databaseURL, folder, now, backupLimit);
                             copied.set_value();
                             return warning;
                         }).share();
        return;
    }

    try {
        migrationsAppliedAtOpen_ =
            queue_->withConnection([&](sqlite::Connection& connection) { return migrator.migrate(connection); });
    } catch (const sqlite::SqliteError& error) {
        if (PlayerDatabaseSupport::meansDamaged(error)) {
            throw PlayerDatabaseSupport::damagedStore(databaseURL, backupDirectoryURL_, error.what());
        }
        throw;
    }
}

SQLitePlayerDatabase::~SQLitePlayerDatabase() {
    // The copy outlives no store.
    if (startupBackup_.valid()) {
        startupBackup_.wait();
    }
}

void SQLitePlayerDatabase::releaseCacheMemory() { queue_->releaseCacheMemory(); }

std::vector<PlayerDatabaseWarning> SQLitePlayerDatabase::startupWarnings() const {
    auto warnings = warnings_;
    if (startupBackup_.valid()) {
        if (const auto& warning = startupBackup_.get()) {
            warnings.push_back(*warning);
        }
    }
    return warnings;
}

void SQLitePlayerDatabase::setCATaskNameMap(std::map<std::string, std::string> map) {
    auto names = std::make_shared<const PlayerEventDerivation::CATaskNameMap>(std::make_move_iterator(map.begin()),
                                                                              std::make_move_iterator(map.end()));
    std::lock_guard lock(caTaskNameMapMutex_);
    caTaskNameMap_ = std::move(names);
}

std::shared_ptr<const PlayerEventDerivation::CATaskNameMap> SQLitePlayerDatabase::caTaskNameMap() const {
    std::lock_guard lock(caTaskNameMapMutex_);
    return caTaskNameMap_;
}

std::optional<fs::path> SQLitePlayerDatabase::playerDatabaseFileURL() const { return databaseFileURL(); }

fs::path SQLitePlayerDatabase::databaseFileURL() const { return queue_->path(); }

std::optional<Instant> SQLitePlayerDatabase::latestBackupDate() const {
    if (startupBackup_.valid()) {
        startupBackup_.wait();
    }
    return PlayerDatabaseSupport::latestBackupDate(backupDirectoryURL_);
}

fs::path SQLitePlayerDatabase::backupDirectory() const { return backupDirectoryURL_; }

std::shared_ptr<sqlite::ChangeStream> SQLitePlayerDatabase::observeChanges() { return queue_->observeChanges(); }

RawPlayerEvent SQLitePlayerDatabase::ingestEvent(PlayerEventSource source, const std::string& payloadJSON,
                                                 Instant receivedAt) {
    return ingestEventWithOutcome(source, payloadJSON, receivedAt).event;
}

IngestedEvent SQLitePlayerDatabase::ingestEventWithOutcome(PlayerEventSource source, const std::string& payloadJSON,
                                                           Instant receivedAt) {
    const auto parsed = PlayerEventParser::parse(payloadJSON);
    const auto names = caTaskNameMap();
    const auto id = randomUuidText();
    // Posts that arrive together (several plug-ins, or a journal beside a
    // post) share a commit.
    auto committed = queue().writeInGroup([&](Connection& db) {
        return EventIngest::ingest(db, source, payloadJSON, parsed, receivedAt, id, *names,
                                   std::chrono::system_clock::now());
    });
    committed.value.committedChangeCount = committed.changeCount;
    return std::move(committed.value);
}

std::vector<RawPlayerEvent> SQLitePlayerDatabase::fetchRecentEvents(const std::optional<std::string>& profileID,
                                                                    std::int64_t limit) {
    return queue().read([&](Connection& db) { return EventRows::fetchRecent(db, profileID, limit); });
}

std::vector<UnmatchedRSNSummary> SQLitePlayerDatabase::fetchUnmatchedRSNSummaries(std::int64_t limit) {
    return queue().read([&](Connection& db) { return EventRows::fetchUnmatchedRSNSummaries(db, limit); });
}

std::int64_t SQLitePlayerDatabase::countUnmatchedRSNEvents(const std::set<std::string>& ignoredRSNs) {
    return queue().read([&](Connection& db) { return EventRows::countUnmatchedRSNEvents(db, ignoredRSNs); });
}

std::int64_t SQLitePlayerDatabase::rematchUnmatchedEvents(const std::string& normalizedRSN,
                                                          const std::string& profileID) {
    const auto names = caTaskNameMap();
    return queue().write([&](Connection& db) {
        return EventIngest::rematch(db, normalizedRSN, profileID, *names, std::chrono::system_clock::now());
    });
}

std::vector<RawPlayerEvent> SQLitePlayerDatabase::fetchEventsOfType(const std::string& profileID,
                                                                    PlayerEventSource source, const std::string& type) {
    return queue().read([&](Connection& db) { return EventRows::fetchOfType(db, profileID, source, type); });
}

std::vector<RawPlayerEvent> SQLitePlayerDatabase::fetchUncapturedSnapshotEvents(const std::string& profileID) {
    return queue().read([&](Connection& db) { return EventRows::fetchUncapturedSnapshotEvents(db, profileID); });
}

std::vector<PlayerSessionSummary> SQLitePlayerDatabase::fetchSessions(const std::string& profileID) {
    return queue().read([&](Connection& db) { return SessionRows::fetch(db, profileID); });
}

void SQLitePlayerDatabase::setSessionKind(const std::string& id, SessionKind kind) {
    queue().write([&](Connection& db) { SessionRows::setKind(db, id, kind); });
}

void SQLitePlayerDatabase::rebuildSessions(const std::string& profileID, Instant now) {
    queue().write([&](Connection& db) { SessionRows::rebuild(db, profileID, now); });
}

std::vector<LootRecord> SQLitePlayerDatabase::fetchLoot(const std::string& profileID, std::int64_t limit) {
    return queue().read([&](Connection& db) { return LootRows::fetch(db, profileID, limit); });
}

std::vector<DeathRecord> SQLitePlayerDatabase::fetchDeaths(const std::string& profileID, std::int64_t limit) {
    return queue().read([&](Connection& db) { return DeathRows::fetch(db, profileID, limit); });
}

std::vector<PersonalBestRecord> SQLitePlayerDatabase::fetchPersonalBests(const std::string& profileID,
                                                                         const std::optional<std::string>& bossSlug) {
    return queue().read([&](Connection& db) { return PersonalBestRows::fetch(db, profileID, bossSlug); });
}

std::vector<CombatAttempt> SQLitePlayerDatabase::fetchAttempts(const std::string& profileID,
                                                               const std::optional<std::string>& encounterSlug) {
    return queue().read([&](Connection& db) { return AttemptRows::fetch(db, profileID, encounterSlug); });
}

std::optional<AttemptDetail> SQLitePlayerDatabase::fetchAttemptDetail(const std::string& id) {
    return queue().read([&](Connection& db) { return AttemptRows::fetchDetail(db, id); });
}

CombatAttempt SQLitePlayerDatabase::insertManualAttempt(const std::string& profileID, const std::string& encounterSlug,
                                                        AttemptOutcome outcome, std::optional<std::int64_t> deepestWave,
                                                        std::optional<std::int64_t> durationSeconds,
                                                        const std::optional<std::string>& notes, Instant startedAt,
                                                        const std::string& id) {
    return queue().write([&](Connection& db) {
        return AttemptRows::insertManual(db, profileID, encounterSlug, outcome, deepestWave, durationSeconds, notes,
                                         startedAt, id);
    });
}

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

void SQLitePlayerDatabase::updateProfileAccountType(const std::string& id, AccountType accountType, Instant updatedAt) {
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
    HiscoreSnapshot snapshot{randomUuidText(),         profileID,      fetchedAt,
                             result.endpoint,          result.rawJSON, result.payload.skills,
                             result.payload.activities};
    // The service's -1 means unranked: it is kept as NULL, never as a number.
    const auto unranked = [](std::optional<std::int64_t>& value) {
        if (value && *value < 0) {
            value.reset();
        }
    };
    for (auto& skill : snapshot.skills) {
        unranked(skill.rank);
    }
    for (auto& activity : snapshot.activities) {
        unranked(activity.rank);
        unranked(activity.score);
    }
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

std::vector<FactObservation> SQLitePlayerDatabase::fetchNewestIntegerFactsForEntityType(const std::string& profileID,
                                                                                        const std::string& entityType,
                                                                                        const std::string& factKey) {
    return queue().read(
        [&](Connection& db) { return FactRows::fetchNewestIntegerPerEntity(db, profileID, entityType, factKey); });
}

std::vector<FactObservation> SQLitePlayerDatabase::fetchFactsForEntityType(const std::string& profileID,
                                                                           const std::string& entityType,
                                                                           const std::string& factKey) {
    return queue().read(
        [&](Connection& db) { return FactRows::fetchForEntityType(db, profileID, entityType, factKey); });
}

std::map<std::string, std::int64_t> SQLitePlayerDatabase::fetchHighestIntegerFactPerEntity(
    const std::string& profileID, const std::string& entityType, const std::string& factKey) {
    return queue().read(
        [&](Connection& db) { return FactRows::fetchHighestIntegerPerEntity(db, profileID, entityType, factKey); });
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

PlayerGoal SQLitePlayerDatabase::createGoal(const PlayerGoal& goal) {
    queue().write([&](Connection& db) { GoalRows::insert(db, goal); });
    return goal;
}

std::vector<PlayerGoal> SQLitePlayerDatabase::fetchGoals(const std::string& profileID) {
    return queue().read([&](Connection& db) { return GoalRows::fetch(db, profileID, false); });
}

void SQLitePlayerDatabase::toggleGoalMilestone(const std::string& goalID, const std::string& milestoneID) {
    queue().write(
        [&](Connection& db) { GoalRows::toggleMilestone(db, goalID, milestoneID, std::chrono::system_clock::now()); });
}

void SQLitePlayerDatabase::setGoalMilestoneDone(const std::string& goalID, const std::string& milestoneID) {
    queue().write(
        [&](Connection& db) { GoalRows::setMilestoneDone(db, goalID, milestoneID, std::chrono::system_clock::now()); });
}

void SQLitePlayerDatabase::setGoalState(const std::string& id, GoalState state,
                                        const std::optional<Instant>& completedAt) {
    queue().write([&](Connection& db) { GoalRows::setState(db, id, state, completedAt); });
}

PlayerRoutine SQLitePlayerDatabase::createRoutine(const PlayerRoutine& routine) {
    queue().write([&](Connection& db) { RoutineRows::insert(db, routine); });
    return routine;
}

void SQLitePlayerDatabase::replaceRoutine(const PlayerRoutine& routine) {
    queue().write([&](Connection& db) { RoutineRows::replace(db, routine, std::chrono::system_clock::now()); });
}

void SQLitePlayerDatabase::deleteRoutine(const std::string& id) {
    queue().write([&](Connection& db) { RoutineRows::remove(db, id); });
}

std::vector<PlayerRoutine> SQLitePlayerDatabase::fetchRoutines(const std::string& profileID,
                                                               const std::string& runDate) {
    return queue().read([&](Connection& db) { return RoutineRows::fetchForRunDate(db, profileID, runDate); });
}

std::vector<RoutineRunHistory> SQLitePlayerDatabase::fetchRoutineHistory(const std::string& routineID) {
    return queue().read([&](Connection& db) { return RoutineRows::fetchRuns(db, routineID, true); });
}

void SQLitePlayerDatabase::toggleRoutineStep(const std::string& routineID, const std::string& stepID,
                                             const std::string& runDate, Instant completedAt) {
    const auto newRunID = randomUuidText();
    queue().write(
        [&](Connection& db) { RoutineRows::toggleStep(db, routineID, stepID, runDate, completedAt, newRunID); });
}

GrowTimer SQLitePlayerDatabase::createGrowTimer(const GrowTimer& timer) {
    queue().write([&](Connection& db) { GrowTimerRows::insert(db, timer); });
    return timer;
}

std::vector<GrowTimer> SQLitePlayerDatabase::fetchActiveGrowTimers(const std::string& profileID) {
    return queue().read([&](Connection& db) { return GrowTimerRows::fetch(db, profileID, false); });
}

void SQLitePlayerDatabase::markGrowTimerNotified(const std::string& id) {
    queue().write([&](Connection& db) { GrowTimerRows::markNotified(db, id); });
}

void SQLitePlayerDatabase::dismissGrowTimer(const std::string& id) {
    queue().write([&](Connection& db) { GrowTimerRows::dismiss(db, id); });
}

std::vector<WatchlistItem> SQLitePlayerDatabase::fetchWatchlist(const std::string& profileID) {
    return queue().read([&](Connection& db) { return WatchlistRows::fetch(db, profileID); });
}

void SQLitePlayerDatabase::addWatchlistItem(const WatchlistItem& item) {
    queue().write([&](Connection& db) { WatchlistRows::add(db, item); });
}

void SQLitePlayerDatabase::removeWatchlistItem(const std::string& profileID, std::int64_t itemID) {
    queue().write([&](Connection& db) { WatchlistRows::remove(db, profileID, itemID); });
}

void SQLitePlayerDatabase::updateWatchlistAlert(const std::string& profileID, std::int64_t itemID,
                                                const std::optional<WatchlistAlertDirection>& direction,
                                                const std::optional<std::int64_t>& price) {
    queue().write([&](Connection& db) { WatchlistRows::setAlert(db, profileID, itemID, direction, price); });
}

std::map<std::int64_t, CachedPrice> SQLitePlayerDatabase::fetchPriceCache(const std::vector<std::int64_t>& itemIDs) {
    if (itemIDs.empty()) {
        return {};
    }
    return queue().read([&](Connection& db) { return PriceCacheRows::fetch(db, itemIDs); });
}

std::optional<Instant> SQLitePlayerDatabase::latestPriceCacheFetchedAt(const std::vector<std::int64_t>& itemIDs) {
    if (itemIDs.empty()) {
        return std::nullopt;
    }
    return queue().read([&](Connection& db) { return PriceCacheRows::latestFetchedAt(db, itemIDs); });
}

void SQLitePlayerDatabase::upsertPriceCache(const std::vector<CachedPrice>& prices) {
    if (prices.empty()) {
        return;
    }
    queue().write([&](Connection& db) { PriceCacheRows::upsert(db, prices); });
}

bool SQLitePlayerDatabase::bankSnapshotExists(const std::string& eventID) {
    return queue().read([&](Connection& db) { return BankSnapshotRows::existsForEvent(db, eventID); });
}

void SQLitePlayerDatabase::insertBankSnapshot(const BankSnapshot& snapshot, const std::vector<BankPricedLine>& lines) {
    queue().write([&](Connection& db) { BankSnapshotRows::insert(db, snapshot, lines); });
}

void SQLitePlayerDatabase::updateBankSnapshotValuation(const BankSnapshot& snapshot,
                                                       const std::vector<BankPricedLine>& lines) {
    queue().write([&](Connection& db) { BankSnapshotRows::updateValuation(db, snapshot, lines); });
}

std::vector<BankSnapshot> SQLitePlayerDatabase::fetchBankSnapshots(const std::string& profileID, std::int64_t limit) {
    return fetchBankSnapshots(profileID, std::nullopt, limit);
}

std::vector<BankSnapshot> SQLitePlayerDatabase::fetchBankSnapshots(const std::string& profileID,
                                                                   const std::optional<Instant>& since,
                                                                   std::int64_t limit) {
    return queue().read([&](Connection& db) { return BankSnapshotRows::fetch(db, profileID, since, limit); });
}

std::optional<BankSnapshot> SQLitePlayerDatabase::fetchLatestBankSnapshot(const std::string& profileID) {
    return first(fetchBankSnapshots(profileID, 1));
}

std::vector<BankPricedLine> SQLitePlayerDatabase::fetchBankSnapshotItems(const std::string& snapshotID) {
    return queue().read([&](Connection& db) { return BankSnapshotRows::fetchLines(db, snapshotID); });
}

bool SQLitePlayerDatabase::inventorySnapshotExists(const std::string& eventID) {
    return queue().read([&](Connection& db) { return InventorySnapshotRows::existsForEvent(db, eventID); });
}

void SQLitePlayerDatabase::insertInventorySnapshot(const InventorySnapshot& snapshot,
                                                   const std::vector<InventoryItemLine>& items) {
    queue().write([&](Connection& db) { InventorySnapshotRows::insert(db, snapshot, items); });
}

std::vector<InventorySnapshot> SQLitePlayerDatabase::fetchInventorySnapshots(const std::string& profileID,
                                                                             std::int64_t limit) {
    return queue().read([&](Connection& db) { return InventorySnapshotRows::fetch(db, profileID, limit); });
}

std::optional<InventorySnapshot> SQLitePlayerDatabase::fetchLatestInventorySnapshot(const std::string& profileID) {
    return first(fetchInventorySnapshots(profileID, 1));
}

std::vector<InventoryItemLine> SQLitePlayerDatabase::fetchInventorySnapshotItems(const std::string& snapshotID) {
    return queue().read([&](Connection& db) { return InventorySnapshotRows::fetchItems(db, snapshotID); });
}

bool SQLitePlayerDatabase::gearSnapshotExists(const std::string& eventID) {
    return queue().read([&](Connection& db) { return GearSnapshotRows::existsForEvent(db, eventID); });
}

void SQLitePlayerDatabase::insertGearSnapshot(const GearSnapshot& snapshot,
                                              const std::vector<GearSnapshotItem>& items) {
    queue().write([&](Connection& db) { GearSnapshotRows::insert(db, snapshot, items); });
}

std::vector<GearSnapshot> SQLitePlayerDatabase::fetchGearSnapshots(const std::string& profileID, std::int64_t limit) {
    return queue().read([&](Connection& db) { return GearSnapshotRows::fetch(db, profileID, limit); });
}

std::optional<GearSnapshot> SQLitePlayerDatabase::fetchLatestGearSnapshot(const std::string& profileID) {
    return first(fetchGearSnapshots(profileID, 1));
}

std::vector<GearSnapshotItem> SQLitePlayerDatabase::fetchGearSnapshotItems(const std::string& snapshotID) {
    return queue().read([&](Connection& db) { return GearSnapshotRows::fetchItems(db, snapshotID); });
}

DpsLoadoutPreset SQLitePlayerDatabase::saveDpsLoadout(const DpsLoadoutPreset& preset) {
    queue().write([&](Connection& db) { DpsLoadoutRows::save(db, preset); });
    return preset;
}

std::vector<DpsLoadoutPreset> SQLitePlayerDatabase::fetchDpsLoadouts(const std::string& profileID) {
    return queue().read([&](Connection& db) { return DpsLoadoutRows::fetch(db, profileID); });
}

std::optional<DpsLoadoutPreset> SQLitePlayerDatabase::fetchDpsLoadout(const std::string& id) {
    return queue().read([&](Connection& db) { return DpsLoadoutRows::find(db, id); });
}

DpsLoadoutPreset SQLitePlayerDatabase::renameDpsLoadout(const std::string& id, const std::string& name,
                                                        Instant updatedAt) {
    const std::string trimmed(whitespace::trim(name));
    if (trimmed.empty()) {
        throw PlayerDatabaseError::invalidStoredValue("dps_loadout name", name);
    }
    return queue().write([&](Connection& db) { return DpsLoadoutRows::rename(db, id, trimmed, updatedAt); });
}

void SQLitePlayerDatabase::deleteDpsLoadout(const std::string& id) {
    queue().write([&](Connection& db) { DpsLoadoutRows::remove(db, id); });
}

PlayerNote SQLitePlayerDatabase::createNote(const PlayerNote& note) {
    queue().write([&](Connection& db) { NoteRows::insert(db, note); });
    return note;
}

PlayerNote SQLitePlayerDatabase::updateNote(const PlayerNote& note) {
    queue().write([&](Connection& db) { NoteRows::update(db, note); });
    return note;
}

void SQLitePlayerDatabase::deleteNote(const std::string& id) {
    queue().write([&](Connection& db) { NoteRows::remove(db, id); });
}

std::vector<PlayerNote> SQLitePlayerDatabase::fetchNotes(const std::string& profileID) {
    return queue().read([&](Connection& db) { return NoteRows::fetch(db, profileID, std::nullopt); });
}

std::vector<PlayerNote> SQLitePlayerDatabase::fetchNotes(const std::string& profileID, const std::string& entityType,
                                                         const std::string& entityKey) {
    return queue().read(
        [&](Connection& db) { return NoteRows::fetch(db, profileID, std::pair(entityType, entityKey)); });
}

StoredAuditReport SQLitePlayerDatabase::saveAuditReport(const StoredAuditReport& report) {
    queue().write([&](Connection& db) { AuditReportRows::insert(db, report); });
    return report;
}

std::vector<StoredAuditReport> SQLitePlayerDatabase::fetchAuditReports(const std::string& profileID) {
    return queue().read([&](Connection& db) { return AuditReportRows::fetch(db, profileID); });
}

std::optional<StoredAuditReport> SQLitePlayerDatabase::fetchLatestAuditReport(const std::string& profileID) {
    return first(queue().read([&](Connection& db) { return AuditReportRows::fetch(db, profileID, 1); }));
}

WikiHistoryEntry SQLitePlayerDatabase::recordWikiPageView(const std::string& profileID, const std::string& pageTitle,
                                                          const std::string& pageURL, Instant viewedAt) {
    const auto newID = randomUuidText();
    const auto id = queue().write([&](Connection& db) {
        return WikiHistoryRows::recordView(db, newID, profileID, pageTitle, pageURL, viewedAt);
    });
    const auto entry = queue().read([&](Connection& db) { return WikiHistoryRows::find(db, id); });
    if (!entry) {
        throw PlayerDatabaseError::invalidStoredValue("wiki history", id);
    }
    return *entry;
}

std::vector<WikiHistoryEntry> SQLitePlayerDatabase::fetchWikiHistory(const std::string& profileID) {
    return queue().read([&](Connection& db) { return WikiHistoryRows::fetch(db, profileID); });
}

void SQLitePlayerDatabase::setWikiPagePinned(const std::string& id, bool pinned) {
    queue().write([&](Connection& db) { WikiHistoryRows::setPinned(db, id, pinned); });
}

PlayerDataExportEnvelope SQLitePlayerDatabase::makeExport(const std::string& appVersion, Instant exportedAt) {
    return queue().read([&](Connection& db) { return PlayerRecordExport::read(db, appVersion, exportedAt); });
}

PlayerProfileImportResult SQLitePlayerDatabase::importProfileExport(const PlayerProfileExport& entry,
                                                                    const PlayerProfileImportMode& mode) {
    return importProfileExports({{entry, mode}}).front();
}

std::vector<PlayerProfileImportResult> SQLitePlayerDatabase::importProfileExports(
    const std::vector<PlayerImportPlan>& plans) {
    return queue().write([&](Connection& db) {
        std::vector<PlayerProfileImportResult> results;
        for (const auto& plan : plans) {
            results.push_back(PlayerRecordImport::write(db, plan, randomUuidText));
        }
        return results;
    });
}

void SQLitePlayerDatabase::setSessionLabel(const SessionLabel& label) {
    queue().write([&](Connection& db) { SessionLabelRows::set(db, label); });
}

std::optional<SessionLabel> SQLitePlayerDatabase::fetchSessionLabel(const std::string& sessionID) {
    return queue().read([&](Connection& db) { return SessionLabelRows::fetch(db, sessionID); });
}

std::vector<SessionLabel> SQLitePlayerDatabase::fetchSessionLabels(const std::string& methodSlug) {
    return queue().read([&](Connection& db) { return SessionLabelRows::fetchForMethod(db, methodSlug); });
}

std::vector<MethodSessionStat> SQLitePlayerDatabase::lootSessionStats(const std::string& profileID,
                                                                      const std::vector<std::string>& npcNames,
                                                                      const std::optional<std::string>& methodSlug) {
    return queue().read([&](Connection& db) {
        return LootSessionStatRows::stats(db, profileID, npcNames, methodSlug, std::chrono::system_clock::now());
    });
}

std::vector<std::vector<MethodSessionStat>> SQLitePlayerDatabase::lootSessionStatsForMethods(
    const std::string& profileID, const std::vector<MethodLootQuery>& methods) {
    return queue().read([&](Connection& db) {
        return LootSessionStatRows::statsForMethods(db, profileID, methods, std::chrono::system_clock::now());
    });
}

std::vector<DeathAttemptSuggestion> SQLitePlayerDatabase::fetchDeathAttemptSuggestions(const std::string& profileID,
                                                                                       const EncounterCatalog& catalog,
                                                                                       std::int64_t limit) {
    const auto deaths =
        queue().read([&](Connection& db) { return DeathAttemptRows::unlinkedDeaths(db, profileID, limit); });
    return DeathAttemptSuggestionMatcher::suggestions(deaths, catalog, {});
}

std::optional<CombatAttempt> SQLitePlayerDatabase::insertInferredAttemptFromDeath(const std::string& profileID,
                                                                                  const std::string& deathEventID,
                                                                                  const std::string& encounterSlug,
                                                                                  Instant occurredAt,
                                                                                  const std::string& id) {
    const auto slug = EventSlug::make(encounterSlug);
    const auto linkEventID = randomUuidText();
    return queue().write([&](Connection& db) {
        return DeathAttemptRows::insertInferred(db, profileID, deathEventID, slug, occurredAt, id, linkEventID);
    });
}

SimResult SQLitePlayerDatabase::saveSimResult(const SimResult& result) {
    queue().write([&](Connection& db) { SimResultRows::insert(db, result); });
    return result;
}

std::vector<SimResult> SQLitePlayerDatabase::fetchSimResults(const std::string& profileID,
                                                             const std::optional<std::string>& scenarioSlug,
                                                             std::int64_t limit) {
    return queue().read([&](Connection& db) { return SimResultRows::fetch(db, profileID, scenarioSlug, limit); });
}

std::vector<SimResult> SQLitePlayerDatabase::fetchSimResults(const std::string& profileID,
                                                             const std::optional<CombatTrainerKind>& trainer,
                                                             std::int64_t limit) {
    const auto slug = trainer ? std::optional(legacyScenarioSlug(*trainer)) : std::nullopt;
    return fetchSimResults(profileID, slug, limit);
}

void SQLitePlayerDatabase::saveMistakeEvents(const std::vector<MistakeEvent>& events) {
    if (events.empty()) {
        return;
    }
    queue().write([&](Connection& db) { MistakeEventRows::write(db, events, false); });
}

void SQLitePlayerDatabase::upsertMistakeEvents(const std::vector<MistakeEvent>& events) {
    if (events.empty()) {
        return;
    }
    queue().write([&](Connection& db) { MistakeEventRows::write(db, events, true); });
}

std::vector<MistakeEvent> SQLitePlayerDatabase::fetchMistakeEvents(const std::string& profileID,
                                                                   const std::optional<std::string>& kindID,
                                                                   std::int64_t limit) {
    return queue().read(
        [&](Connection& db) { return MistakeEventRows::fetchForProfile(db, profileID, kindID, limit); });
}

std::vector<MistakeEvent> SQLitePlayerDatabase::fetchMistakeEventsForAttempt(const std::string& attemptID) {
    return queue().read([&](Connection& db) { return MistakeEventRows::fetchForAttempt(db, attemptID); });
}

std::vector<MistakeEvent> SQLitePlayerDatabase::fetchMistakeEventsForSimResult(const std::string& simResultID) {
    return queue().read([&](Connection& db) { return MistakeEventRows::fetchForSimResult(db, simResultID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsForProfile(const std::string& profileID) {
    return queue().write([&](Connection& db) { return MistakeEventRows::deleteForProfile(db, profileID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsForAttempt(const std::string& attemptID) {
    return queue().write([&](Connection& db) { return MistakeEventRows::deleteForAttempt(db, attemptID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsForSimResult(const std::string& simResultID) {
    return queue().write([&](Connection& db) { return MistakeEventRows::deleteForSimResult(db, simResultID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsWithDetectorVersion(std::int64_t detectorVersion) {
    return queue().write(
        [&](Connection& db) { return MistakeEventRows::deleteWithDetectorVersion(db, detectorVersion); });
}

MistakeBackfillSummary SQLitePlayerDatabase::rebuildMistakeEvents(const std::optional<std::string>& profileID,
                                                                  const std::vector<MistakeKindDef>& kinds,
                                                                  const MistakeDerivation& derivation) {
    std::vector<std::string> profileIDs;
    if (profileID) {
        profileIDs.push_back(*profileID);
    } else {
        for (const auto& profile : fetchProfiles()) {
            profileIDs.push_back(profile.id);
        }
    }

    MistakeBackfillSummary summary;
    for (const auto& id : profileIDs) {
        // Reading, deriving and replacing share one write transaction: no
        // other write lands in between, observers never see the profile
        // without its events, and an unchanged result writes nothing at all,
        // so a rebuild started by a change notice does not start another.
        const auto profileSummary = queue().write([&](Connection& db) {
            MistakeBackfillSummary counts;
            std::vector<MistakeEvent> events;
            for (const auto& attempt : AttemptRows::fetch(db, id, std::nullopt)) {
                const auto detail = AttemptRows::fetchDetail(db, attempt.id);
                if (!detail) {
                    continue;
                }
                auto found = derivation.deriveMistakes(*detail, kinds);
                events.insert(events.end(), std::make_move_iterator(found.begin()),
                              std::make_move_iterator(found.end()));
                ++counts.attemptsProcessed;
            }
            const auto drills = SimResultRows::fetch(db, id, std::nullopt, std::numeric_limits<std::int64_t>::max());
            for (const auto& drill : drills) {
                auto found = derivation.deriveMistakes(drill, kinds);
                events.insert(events.end(), std::make_move_iterator(found.begin()),
                              std::make_move_iterator(found.end()));
            }
            counts.drillsProcessed = static_cast<std::int64_t>(drills.size());
            counts.eventsUpserted = static_cast<std::int64_t>(events.size());
            if (!MistakeEventRows::profileHoldsExactly(db, id, events)) {
                MistakeEventRows::deleteForProfile(db, id);
                MistakeEventRows::writeReplacement(db, events);
            }
            return counts;
        });
        summary.attemptsProcessed += profileSummary.attemptsProcessed;
        summary.drillsProcessed += profileSummary.drillsProcessed;
        summary.eventsUpserted += profileSummary.eventsUpserted;
    }
    return summary;
}

MistakeBackfillSummary SQLitePlayerDatabase::rebuildMistakeEventsForAttempts(const std::vector<std::string>& attemptIDs,
                                                                             const std::vector<MistakeKindDef>& kinds,
                                                                             const MistakeDerivation& derivation) {
    if (attemptIDs.empty()) {
        return {};
    }
    // One transaction for all of them, as the whole-profile rebuild does;
    // only attempts whose findings changed are rewritten.
    return queue().write([&](Connection& db) {
        MistakeBackfillSummary counts;
        for (const auto& attemptID : attemptIDs) {
            const auto detail = AttemptRows::fetchDetail(db, attemptID);
            std::vector<MistakeEvent> events;
            if (detail) {
                events = derivation.deriveMistakes(*detail, kinds);
                ++counts.attemptsProcessed;
                counts.eventsUpserted += static_cast<std::int64_t>(events.size());
            }
            if (!MistakeEventRows::attemptHoldsExactly(db, attemptID, events)) {
                MistakeEventRows::deleteForAttempt(db, attemptID);
                MistakeEventRows::writeReplacement(db, events);
            }
        }
        return counts;
    });
}

std::vector<std::string> SQLitePlayerDatabase::attemptIDsForTelemetryEvents(
    const std::vector<std::string>& telemetryEventIDs) {
    return queue().read([&](Connection& db) {
        std::vector<std::string> attemptIDs;
        auto lookup = db.prepare("SELECT attempt_id FROM attempt_event WHERE event_id = ?");
        for (const auto& eventID : telemetryEventIDs) {
            lookup.reset();
            lookup.bindAll(eventID);
            while (lookup.step()) {
                auto id = lookup.text(0);
                if (std::find(attemptIDs.begin(), attemptIDs.end(), id) == attemptIDs.end()) {
                    attemptIDs.push_back(std::move(id));
                }
            }
        }
        return attemptIDs;
    });
}

}  // namespace orvane
