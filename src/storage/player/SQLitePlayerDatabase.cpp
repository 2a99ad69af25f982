/*
 * Keeps one player's store in a SQLite file: it copies and migrates the file on opening, then
 * carries out the reads and writes. Opening decides whether the copy is taken before migration or
 * on a background task while writes are held back. After that, a call usually prepares ids, parsed
 * payloads and slugs first, then passes a closure to the queue's read, write or writeInGroup,
 * where a row helper runs the SQL on the connection it is handed. Shared state is small: the
 * queue, the future of the start-up copy, and the task name map, which is swapped under a mutex.
 */
#include "storage/player/SQLitePlayerDatabase.h"

#include <future>

#include "events/AttemptEventParser.h"
#include "events/EventSlug.h"
#include "events/PlayerEventParser.h"
#include "foundation/AppPaths.h"
#include "foundation/RandomUuid.h"
#include "storage/player/AttemptMistakeRebuild.h"
#include "storage/player/AttemptRows.h"
#include "storage/player/AuditReportRows.h"
#include "storage/player/DeathAttemptRows.h"
#include "storage/player/DeathAttemptSuggestionMatcher.h"
#include "storage/player/DeathRows.h"
#include "storage/player/EventIngest.h"
#include "storage/player/EventRows.h"
#include "storage/player/FactRows.h"
#include "storage/player/FirstRow.h"
#include "storage/player/HiscoreSnapshotRows.h"
#include "storage/player/LootRows.h"
#include "storage/player/LootSessionStatRows.h"
#include "storage/player/PersonalBestRows.h"
#include "storage/player/PlayerDatabaseBackups.h"
#include "storage/player/PlayerDatabaseDamage.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerDatabaseMigrations.h"
#include "storage/player/PlayerRecordExport.h"
#include "storage/player/PlayerRecordImport.h"
#include "storage/player/ProfileRows.h"
#include "storage/player/SessionLabelRows.h"
#include "storage/player/SessionRows.h"
#include "storage/player/SettingRows.h"
#include "storage/player/SimResultRows.h"
#include "storage/player/WikiHistoryRows.h"
#include "storage/sqlite/Savepoint.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {

namespace fs = std::filesystem;
using sqlite::Connection;

// Puts the database and its backups in the same data folder: a folder of /data gives
// /data/player.db and /data/Backups. When AppPaths finds no folder this throws before anything is
// created on disk. The override is handed to AppPaths and not used directly, so the choice of
// folder stays in one place.
std::unique_ptr<SQLitePlayerDatabase> SQLitePlayerDatabase::openDefault(
    Instant now, const std::optional<fs::path>& dataDirectoryOverride) {
    const auto folder = AppPaths::dataDirectory(dataDirectoryOverride);
    if (!folder) {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    }
    return std::make_unique<SQLitePlayerDatabase>(*folder / "player.db", *folder / "Backups", now);
}

// Opening takes one of four routes. A new file is migrated with no copy. A file with a journal is
// copied through the connection, then migrated. A file without a journal but with migrations
// pending is copied as a file, then migrated. A file that is already current is copied on a
// background task, and the constructor returns at once. Whichever route is taken, the copy comes
// before the first write, so a backup holds the store as it was found.
SQLitePlayerDatabase::SQLitePlayerDatabase(const fs::path& databaseURL, const fs::path& backupDirectoryURL, Instant now)
    : backupDirectoryURL_(backupDirectoryURL) {
    // SQLite can create a missing database file but not the folders above it, so they have to
    // exist before the queue opens.
    fs::create_directories(databaseURL.parent_path());
    // Asked before the queue is built, because opening a connection can create the file, and a new
    // store would then look like an old one in need of a backup. The journal test below has to
    // come first for a similar reason: SQLite rolls a hot journal back on the first read.
    const bool existed = fs::exists(databaseURL);
    // Only a file left with a hot journal is copied through the connection,
    // which rolls the journal back first; a plain file copy costs a fraction
    // of reading the store through SQLite.
    const bool journalLeft = existed && PlayerDatabaseSupport::hasJournal(databaseURL);

    // SQLite leaves foreign key enforcement off by default and keeps the setting per connection,
    // so it is switched on in the connection's setup and not stored once in the file.
    queue_ = std::make_unique<sqlite::DatabaseQueue>(
        databaseURL, [](sqlite::Connection& connection) { connection.setForeignKeysEnabled(true); }, "OrvaneRS.player");
    const auto migrator = PlayerDatabaseSupport::makeMigrator();

    // Starts as true so that whatever skips or fails the check below still reaches the migrator: a
    // new file, a file with a journal, and a file whose check threw an error that does not mean
    // damage. A false value here needs a check that succeeded.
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
        // The copy runs inside the queue because it needs the open connection. A copy that reports
        // a problem yields a warning and not a failure, so opening goes on to the migration and
        // the player learns of it through startupWarnings.
        queue_->withConnection([&](sqlite::Connection& connection) {
            if (auto warning = PlayerDatabaseSupport::backUp(connection, backupDirectoryURL_, now, backupLimit)) {
                warnings_.push_back(*warning);
            }
        });
    } else if (existed && migrationPending) {
        // A plain file copy is enough here, since no journal was left, and it finishes before the
        // migrator changes the schema. As above, a returned warning is kept and does not stop the
        // opening.
        if (auto warning = PlayerDatabaseSupport::backUpFile(databaseURL, backupDirectoryURL_, now, backupLimit)) {
            warnings_.push_back(*warning);
        }
    } else if (existed) {
        // A store that needs no migration is read while its copy is taken
        // (a year of play is a file of a hundred megabytes); writes wait for it.
        std::promise<void> copied;
        // Writes are held before the task starts and before the constructor returns, so no caller
        // can slip a write in while the file is being copied, which could leave a backup mixing
        // old and new pages. The future also has to be taken from the promise before the promise
        // is moved into the task.
        queue_->holdWritesUntil(copied.get_future().share());
        // The task captures its own copies of the paths and the time, because the constructor's
        // reference parameters may be gone by the time it runs. The lambda is mutable because
        // set_value changes the captured promise. The result is shared so that startupWarnings can
        // read it repeatedly, while latestBackupDate and the destructor wait on the same state.
        startupBackup_ = std::async(std::launch::async, [databaseURL, folder = backupDirectoryURL_, now,
                                                         copied = std::move(copied)]() mutable {
                             auto warning = PlayerDatabaseSupport::backUpFile(databaseURL, folder, now, backupLimit);
                             // Releases the held writes as soon as the copy is finished. The
                             // warning travels separately through the task's own result, so a
                             // writer never has to look at it.
                             copied.set_value();
                             return warning;
                         }).share();
        // Nothing is pending on this route, so the migrator is skipped and
        // migrationsAppliedAtOpen_ stays empty. Code added after this point would not run for a
        // store that is already current.
        return;
    }

    // Damage can also show up here and not in the earlier check, because a new file or one with a
    // journal skips that check and a migration touches more of the file. It is turned into the
    // same damaged-store error that names the backup folder; other SQLite errors pass on
    // unchanged.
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

// Blocks for as long as a running start-up copy needs. The valid() test matters because the other
// three opening routes leave the future empty, and waiting on an empty future is undefined.
SQLitePlayerDatabase::~SQLitePlayerDatabase() {
    // The copy outlives no store.
    if (startupBackup_.valid()) {
        startupBackup_.wait();
    }
}

void SQLitePlayerDatabase::releaseCacheMemory() { queue_->releaseCacheMemory(); }

// Joins the warnings recorded during construction with the one the background copy may produce.
// The call blocks until that copy is done, so asking straight after opening a large store can take
// as long as the copy. It works on a copy of the list, so calling it twice does not add the
// warning twice.
std::vector<PlayerDatabaseWarning> SQLitePlayerDatabase::startupWarnings() const {
    auto warnings = warnings_;
    if (startupBackup_.valid()) {
        if (const auto& warning = startupBackup_.get()) {
            warnings.push_back(*warning);
        }
    }
    return warnings;
}

// Builds the whole new map before taking the lock, so readers wait for no more than a pointer
// swap. The stored map is const and is replaced, not edited: an ingest that already holds the
// previous pointer finishes with the previous names, and later ones see the new map.
void SQLitePlayerDatabase::setCATaskNameMap(std::map<std::string, std::string> map) {
    auto names = std::make_shared<const PlayerEventDerivation::CATaskNameMap>(std::make_move_iterator(map.begin()),
                                                                              std::make_move_iterator(map.end()));
    std::lock_guard lock(caTaskNameMapMutex_);
    caTaskNameMap_ = std::move(names);
}

// The lock covers copying the pointer, not using the map. The returned pointer keeps its map alive
// even if setCATaskNameMap replaces it a moment later.
std::shared_ptr<const PlayerEventDerivation::CATaskNameMap> SQLitePlayerDatabase::caTaskNameMap() const {
    std::lock_guard lock(caTaskNameMapMutex_);
    return caTaskNameMap_;
}

std::optional<fs::path> SQLitePlayerDatabase::playerDatabaseFileURL() const { return databaseFileURL(); }

fs::path SQLitePlayerDatabase::databaseFileURL() const { return queue_->path(); }

// Waits for a running start-up copy before looking in the folder, so that the answer can take that
// copy into account. Like startupWarnings, it can therefore block shortly after opening.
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

// Parsing, fetching the names and making the id happen before the queue is entered, which keeps
// the time spent on the shared connection short. The names pointer is held in a local variable so
// that the map outlives the closure that dereferences it.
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
    // The change count belongs to the commit and is not known while the closure runs, so it is
    // filled in afterwards. Because a commit may be shared, the number describes the group's
    // commit and not necessarily this event alone.
    committed.value.committedChangeCount = committed.changeCount;
    return std::move(committed.value);
}

// Stores the event and refreshes the mistakes of the attempts it files within the same group
// write. The event has priority: if the rederiving fails but the transaction survives, the event
// stays stored and the failure is returned as text in rederiveFailure. An error from the ingest
// itself lies outside that protection and leaves the closure.
MistakeEventStore::RederivingIngest SQLitePlayerDatabase::ingestEventRederivingMistakes(
    PlayerEventSource source, const std::string& payloadJSON, Instant receivedAt,
    const std::vector<MistakeKindDef>& kinds, const MistakeDerivation& derivation) {
    const auto parsed = PlayerEventParser::parse(payloadJSON);
    const auto names = caTaskNameMap();
    const auto id = randomUuidText();
    auto committed = queue().writeInGroup([&](Connection& db) {
        RederivingIngest stored{EventIngest::ingest(db, source, payloadJSON, parsed, receivedAt, id, *names,
                                                    std::chrono::system_clock::now()),
                                {},
                                std::nullopt};
        const auto& event = stored.ingested.event;
        // An event without a profile is not parsed for an attempt at all, and one that gives no
        // attempt signal has nothing to rederive. Both return here with an empty attempt list and
        // no failure, which a caller can tell apart from a rederive that failed.
        const auto signal = event.profileID ? AttemptEventParser::parse(event.payloadJSON, event.receivedAt)
                                            : std::nullopt;
        if (!signal) {
            return stored;
        }
        // Opened after the ingest, so rolling back to it undoes the mistake rows and leaves the
        // event. Opening it earlier would make a failed derivation discard the event as well.
        sqlite::Savepoint savepoint(db, "post_mistakes");
        try {
            stored.attemptIDs = AttemptMistakeRebuild::attemptsFiling(db, {signal->eventID});
            AttemptMistakeRebuild::rederive(db, stored.attemptIDs, kinds, derivation);
            savepoint.release();
        } catch (const std::exception& error) {
            // Some SQLite errors end the whole transaction, and the savepoint goes with it.
            // Rolling back to it would then be meaningless, and returning normally would report an
            // event that was not kept.
            if (!db.inTransaction()) {
                // SQLite gave up the whole transaction: the event is not stored either.
                throw;
            }
            savepoint.rollback();
            // The ids may have been filled in before the rederive threw. They are cleared so that
            // the result does not name attempts whose mistakes were rolled back.
            stored.attemptIDs.clear();
            stored.rederiveFailure = error.what();
        }
        return stored;
    });
    committed.value.ingested.committedChangeCount = committed.changeCount;
    return std::move(committed.value);
}

// Gives one outcome per payload, in the order given. If the second of three payloads fails,
// outcomes 0 and 2 hold stored events, outcome 1 holds the error text, and the commit carries the
// two that worked. All payloads are parsed before the write begins, and the name map is fetched
// once, so the whole batch is derived with the same names.
std::vector<BatchedIngest> SQLitePlayerDatabase::ingestEventsWithOutcome(PlayerEventSource source,
                                                                         const std::vector<std::string>& payloadsJSON,
                                                                         Instant receivedAt) {
    std::vector<ParsedPlayerEvent> parsed;
    parsed.reserve(payloadsJSON.size());
    for (const auto& payload : payloadsJSON) {
        parsed.push_back(PlayerEventParser::parse(payload));
    }
    const auto names = caTaskNameMap();
    // One commit for the batch: a disk sync per event made a long import
    // crawl. Each event has a savepoint, so one that fails leaves the rest.
    return queue().write([&](Connection& db) {
        std::vector<BatchedIngest> outcomes;
        outcomes.reserve(payloadsJSON.size());
        for (std::size_t i = 0; i < payloadsJSON.size(); ++i) {
            sqlite::Savepoint savepoint(db, "batched_ingest");
            try {
                auto stored = EventIngest::ingest(db, source, payloadsJSON[i], parsed[i], receivedAt, randomUuidText(),
                                                  *names, std::chrono::system_clock::now());
                savepoint.release();
                outcomes.push_back({std::move(stored), std::nullopt});
            } catch (const std::exception& error) {
                if (!db.inTransaction()) {
                    // SQLite gave up the whole transaction (a full disk, say).
                    throw;
                }
                // Undoes whatever the failed event had already written, so that no half-stored
                // event is committed with its neighbours. The loop then goes on with the next
                // payload.
                savepoint.rollback();
                outcomes.push_back({std::nullopt, std::string(error.what())});
            }
        }
        return outcomes;
    });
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

bool SQLitePlayerDatabase::closeIdleSession(const std::string& profileID, Instant now) {
    return queue().write([&](Connection& db) { return SessionRows::closeIdle(db, profileID, now); });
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

// The caller supplies both the id and the start time, unlike an ingest, where the id is made here.
// The encounter slug is passed on as given; insertInferredAttemptFromDeath, in contrast, runs its
// slug through EventSlug first.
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

// The value comes before the key here, while SettingRows::set takes the key first. Both are
// strings, so swapping them would still compile.
void SQLitePlayerDatabase::setSettingValue(const std::string& value, const std::string& key) {
    queue().write([&](Connection& db) { SettingRows::set(db, key, value); });
}

// Returns the cleaned snapshot that was written, not the raw numbers of the fetch. An activity
// fetched with rank -1 and score -1 comes back with both empty. The raw JSON is kept as received,
// so it can still show the -1.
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
    // For a skill just the rank is cleared, while an activity can lose both its rank and its
    // score. Any negative value counts as unranked; zero is kept as a number.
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

// Same query as fetchFactsForEntityType with the fact key fixed to "completed", so the text has to
// match the key under which completion facts are stored.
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

// Replaces a quarantined fact with a new row. The copy gets a fresh id, the plain form of its fact
// key, the manual source, the current time and a pin; its other fields are carried over. It is
// written with FactRows::insert and not append, so no monotonicity is passed along for a value the
// player has accepted.
FactObservation SQLitePlayerDatabase::acceptQuarantinedFact(const FactObservation& observation) {
    FactObservation accepted = observation;
    accepted.id = randomUuidText();
    accepted.factKey = FactObservation::plainFactKey(observation.factKey);
    accepted.source = FactSource::manual;
    accepted.observedAt = std::chrono::system_clock::now();
    accepted.pinned = true;
    // Both steps share one write, so a failure between them cannot leave the fact stored twice or
    // lost. The removal uses the id of the original observation, since the accepted copy has a new
    // one.
    queue().write([&](Connection& db) {
        FactRows::insert(db, accepted);
        FactRows::remove(db, observation.id);
    });
    return accepted;
}

StoredAuditReport SQLitePlayerDatabase::saveAuditReport(const StoredAuditReport& report) {
    queue().write([&](Connection& db) { AuditReportRows::insert(db, report); });
    return report;
}

std::vector<StoredAuditReport> SQLitePlayerDatabase::fetchAuditReports(const std::string& profileID) {
    return queue().read([&](Connection& db) { return AuditReportRows::fetch(db, profileID); });
}

// Asks for a single report and takes the first row, if there is one. The answer therefore rests on
// the row order of AuditReportRows::fetch.
std::optional<StoredAuditReport> SQLitePlayerDatabase::fetchLatestAuditReport(const std::string& profileID) {
    return firstRow(queue().read([&](Connection& db) { return AuditReportRows::fetch(db, profileID, 1); }));
}

// The new id is an offer: recordView returns the id to use, and the entry is looked up by that
// one. Using newID for the lookup would be wrong whenever the two differ.
WikiHistoryEntry SQLitePlayerDatabase::recordWikiPageView(const std::string& profileID, const std::string& pageTitle,
                                                          const std::string& pageURL, Instant viewedAt) {
    const auto newID = randomUuidText();
    const auto id = queue().write([&](Connection& db) {
        return WikiHistoryRows::recordView(db, newID, profileID, pageTitle, pageURL, viewedAt);
    });
    // Reading the entry back gives the caller the row as stored and not as assembled from the
    // arguments. A row that cannot be found after a write that succeeded is reported as an invalid
    // stored value.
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

// The whole export is gathered within one read on the serialised connection, so its parts describe
// the same state of the store. Splitting it into several reads would let a write fall between
// them.
PlayerDataExportEnvelope SQLitePlayerDatabase::makeExport(const std::string& appVersion, Instant exportedAt) {
    return queue().read([&](Connection& db) { return PlayerRecordExport::read(db, appVersion, exportedAt); });
}

// Runs the list version with one plan. Taking front() is sound because that function adds exactly
// one result per plan, or throws.
PlayerProfileImportResult SQLitePlayerDatabase::importProfileExport(const PlayerProfileExport& entry,
                                                                    const PlayerProfileImportMode& mode) {
    return importProfileExports({{entry, mode}}).front();
}

// All plans are written in one write and in the order given, so results[i] belongs to plans[i]. An
// error in a later plan ends the call without results for the earlier ones. An empty list gives an
// empty result.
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

// The clock is read inside the closure, so time spent waiting for the connection does not make the
// statistics older than the rows they are computed from.
std::vector<MethodSessionStat> SQLitePlayerDatabase::lootSessionStats(const std::string& profileID,
                                                                      const std::vector<std::string>& npcNames,
                                                                      const std::optional<std::string>& methodSlug) {
    return queue().read([&](Connection& db) {
        return LootSessionStatRows::stats(db, profileID, npcNames, methodSlug, std::chrono::system_clock::now());
    });
}

// Answers for several methods in one read with a single clock value, so the figures can be
// compared with each other. Calling lootSessionStats once per method would let writes and time
// pass between them.
std::vector<std::vector<MethodSessionStat>> SQLitePlayerDatabase::lootSessionStatsForMethods(
    const std::string& profileID, const std::vector<MethodLootQuery>& methods) {
    return queue().read([&](Connection& db) {
        return LootSessionStatRows::statsForMethods(db, profileID, methods, std::chrono::system_clock::now());
    });
}

// The connection is used just to load the unlinked deaths; matching them against the catalog
// happens after the read, when the queue is free again. The limit applies to the deaths loaded,
// not to the suggestions made from them.
std::vector<DeathAttemptSuggestion> SQLitePlayerDatabase::fetchDeathAttemptSuggestions(const std::string& profileID,
                                                                                       const EncounterCatalog& catalog,
                                                                                       std::int64_t limit) {
    const auto deaths =
        queue().read([&](Connection& db) { return DeathAttemptRows::unlinkedDeaths(db, profileID, limit); });
    return DeathAttemptSuggestionMatcher::suggestions(deaths, catalog, {});
}

// Normalises the encounter slug before it reaches the table. Besides the attempt id from the
// caller, a second id is made here for the link event, so the helper can write both within one
// write. An empty result passes through to the caller.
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

// Turns the trainer into its legacy scenario slug and hands over to the string version; the type
// of slug selects that overload. Without a trainer the slug is empty and is passed on that way.
std::vector<SimResult> SQLitePlayerDatabase::fetchSimResults(const std::string& profileID,
                                                             const std::optional<CombatTrainerKind>& trainer,
                                                             std::int64_t limit) {
    const auto slug = trainer ? std::optional(legacyScenarioSlug(*trainer)) : std::nullopt;
    return fetchSimResults(profileID, slug, limit);
}

}  // namespace orvane
