/*
 * Checks that stored data survives schema migrations. Each test builds a database file that stops
 * at a named older migration, fills it with rows through SQL, then opens it with the real store,
 * which runs the migrations that remain. A second, plain connection to the same file then reads
 * rows, indexes and query plans. Because the later migrations run too, the expectations describe
 * the newest schema and not the state right after the migration a test is named for.
 */
#include "storage/player/PlayerDatabaseMigrations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "storage/player/PlayerStoreFixture.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

using orvane::testing::column;
using orvane::testing::kProfileRow;
using orvane::testing::migrateFixture;
using orvane::testing::TempDirectory;

const Instant kNow = Instant(std::chrono::milliseconds(1738332187123));

class PlayerDatabaseMigrationsTest : public ::testing::Test {
protected:
    // Opens the fixture with the store (running the remaining migrations) and
    // hands back a plain connection on it.
    sqlite::Connection& openStore() {
        // Call this after migrateFixture has built the old file. The store comes first because its
        // constructor migrates; the plain connection must see the finished schema.
        store = std::make_unique<SQLitePlayerDatabase>(file(), dir / "Backups", kNow);
        connection = std::make_unique<sqlite::Connection>(file(), sqlite::Connection::Mode::ReadWriteCreate);
        // SQLite keeps foreign key enforcement per connection, so the store's own setting does not
        // carry over to this one.
        connection->setForeignKeysEnabled(true);
        return *connection;
    }
    std::filesystem::path file() const { return dir / "player.db"; }

    // Destruction runs from the bottom up: the connection and the store close the file before the
    // directory goes.
    TempDirectory dir;
    std::unique_ptr<SQLitePlayerDatabase> store;
    std::unique_ptr<sqlite::Connection> connection;
};

TEST_F(PlayerDatabaseMigrationsTest, ProfileArchiveAddsTheMissingColumnWithZero) {
    // An early "v1" made profile without `archived`.
    migrateFixture(file(), "v4-phase1b", R"SQL(
        PRAGMA foreign_keys = OFF;
        CREATE TABLE profile_old (id TEXT PRIMARY KEY, name TEXT NOT NULL, rsn TEXT,
            account_type TEXT NOT NULL DEFAULT 'main', is_active INTEGER NOT NULL DEFAULT 0,
            created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
        DROP TABLE profile;
        ALTER TABLE profile_old RENAME TO profile;
        INSERT INTO profile (id, name, created_at, updated_at) VALUES ('p1', 'Main', 'a', 'b');
    )SQL");
    auto& db = openStore();
    EXPECT_EQ(column(db, "SELECT archived FROM profile"), (std::vector<std::string>{"0"}));
}

TEST_F(PlayerDatabaseMigrationsTest, ProfileArchiveLeavesACurrentTableAlone) {
    migrateFixture(file(), "v4-phase1b", kProfileRow);
    auto& db = openStore();
    // A count of 1 means the column was not added again; SQLite would reject a second column of
    // the same name.
    EXPECT_EQ(column(db, "SELECT COUNT(*) FROM pragma_table_info('profile') WHERE name = 'archived'"),
              (std::vector<std::string>{"1"}));
    // The migration is recorded even when the column is already there.
    EXPECT_EQ(column(db, "SELECT identifier FROM schema_migrations WHERE identifier = 'v5-profile-archive'").size(),
              1u);
}

TEST_F(PlayerDatabaseMigrationsTest, GearRebuildKeepsEventsAndWidensSources) {
    // The two rows differ in profile, source, payload and parse_error, so a rebuild that dropped
    // or swapped a column would show. The second has no profile, which must stay NULL.
    migrateFixture(file(), "v8-bank", std::string(kProfileRow) + R"SQL(
        INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, payload_json, parse_error)
        VALUES ('e1', 'p1', 'dink', 'x1', '2025-01-01T10:00:00.000Z', 'LOOT', 'Zezima', '{}', 0),
               ('e2', NULL, 'runelite_journal', 'x2', '2025-01-01T11:00:00.000Z', NULL, 'Other', '{"a":1}', 1);
    )SQL");
    {
        // Proves the starting point: the old table refuses the runelite_connect source. Without
        // this, the successful insert after the migration would not show that anything had
        // widened. The block closes the connection before the store opens the file.
        sqlite::Connection before(file(), sqlite::Connection::Mode::ReadWriteCreate);
        EXPECT_THROW(before.execute("INSERT INTO event (id, source, external_id, received_at, payload_json) "
                                    "VALUES ('e3', 'runelite_connect', 'x3', 't', '{}')"),
                     sqlite::SqliteError);
    }
    auto& db = openStore();
    // Joining text with NULL gives NULL in SQL, so a missing profile is shown as a dash to keep
    // the row readable.
    EXPECT_EQ(column(db,
                     "SELECT id || '|' || IFNULL(profile_id, '-') || '|' || source || '|' || payload_json || '|' || "
                     "parse_error FROM event ORDER BY id"),
              (std::vector<std::string>{"e1|p1|dink|{}|0", "e2|-|runelite_journal|{\"a\":1}|1"}));
    db.execute(
        "INSERT INTO event (id, source, external_id, received_at, payload_json) "
        "VALUES ('e3', 'runelite_connect', 'x3', 't', '{}')");
    // Dropping a table drops its indexes with it, so a rebuild has to create them again. The list
    // is exact: a new index on event must be added here. Names starting with sqlite_ belong to
    // SQLite's automatic indexes and are left out.
    EXPECT_EQ(column(db,
                     "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'event' "
                     "AND name NOT LIKE 'sqlite_%' ORDER BY name"),
              (std::vector<std::string>{"event_connect_external_id", "event_profile_received", "event_unmatched"}));
}

TEST_F(PlayerDatabaseMigrationsTest, ConnectEventIdentityKeepsTheEarliestCompanionEvent) {
    // For X, a and b tie on time, so a stays as the lower id; d stays too, being a dink event. For
    // Y, e is alone. For Z, c at 09:00 beats f at 10:00 although f was inserted first. That leaves
    // a, c, d and e.
    migrateFixture(file(), "v10-attempts", R"SQL(
        INSERT INTO event (id, source, external_id, received_at, payload_json) VALUES
            ('b', 'runelite_journal', 'X', '2025-01-01T10:00:00.000Z', '{}'),
            ('a', 'runelite_connect', 'X', '2025-01-01T10:00:00.000Z', '{}'),
            ('d', 'dink', 'X', '2025-01-01T08:00:00.000Z', '{}'),
            ('e', 'runelite_journal', 'Y', '2025-01-01T10:00:00.000Z', '{}'),
            ('f', 'runelite_journal', 'Z', '2025-01-01T10:00:00.000Z', '{}'),
            ('c', 'runelite_connect', 'Z', '2025-01-01T09:00:00.000Z', '{}');
    )SQL");
    auto& db = openStore();
    EXPECT_EQ(column(db, "SELECT id FROM event ORDER BY id"), (std::vector<std::string>{"a", "c", "d", "e"}));
    // The two runelite sources share one identity: Y is held by the journal event e, so a connect
    // event with the same external id is refused.
    EXPECT_THROW(db.execute("INSERT INTO event (id, source, external_id, received_at, payload_json) "
                            "VALUES ('h', 'runelite_connect', 'Y', 't', '{}')"),
                 sqlite::SqliteError);
    // A tie on receipt time keeps the lower id; dink events are unique per source only.
    db.execute(
        "INSERT INTO event (id, source, external_id, received_at, payload_json) VALUES ('i', 'dink', 'Y', 't', '{}')");
}

TEST_F(PlayerDatabaseMigrationsTest, SimResultV2MapsTrainersToLegacySlugs) {
    // The trainer value moves into scenario_slug with the prefix legacy-, so sol becomes
    // legacy-sol. The other values must come through unchanged, including a duration of 0 and both
    // ends of accuracy.
    migrateFixture(file(), "v13-sim-results", std::string(kProfileRow) + R"SQL(
        INSERT INTO sim_result (id, profile_id, trainer, mode, seed, duration_ms, accuracy, metrics_json, recorded_at)
        VALUES ('s1', 'p1', 'sol', 'standard', '42', 61000, 0.75, '{"hits":3}', '2025-01-01T10:00:00.000Z'),
               ('s2', 'p1', 'jad', 'hard', '7', 0, 1, '{}', '2025-01-02T10:00:00.000Z'),
               ('s3', 'p1', 'flick', 'easy', '1', 5, 0, '{}', '2025-01-03T10:00:00.000Z');
    )SQL");
    auto& db = openStore();
    // The accuracies 1 and 0 were inserted as integers but read back as 1.0 and 0.0, since the
    // column stores real numbers.
    EXPECT_EQ(column(db,
                     "SELECT id || '|' || profile_id || '|' || scenario_slug || '|' || mode || '|' || seed || '|' || "
                     "duration_ms || '|' || accuracy || '|' || metrics_json || '|' || recorded_at "
                     "FROM sim_result ORDER BY id"),
              (std::vector<std::string>{"s1|p1|legacy-sol|standard|42|61000|0.75|{\"hits\":3}|2025-01-01T10:00:00.000Z",
                                        "s2|p1|legacy-jad|hard|7|0|1.0|{}|2025-01-02T10:00:00.000Z",
                                        "s3|p1|legacy-flick|easy|1|5|0.0|{}|2025-01-03T10:00:00.000Z"}));
    EXPECT_EQ(column(db,
                     "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'sim_result' "
                     "AND name NOT LIKE 'sqlite_%'"),
              (std::vector<std::string>{"sim_result_profile_scenario_at"}));
}

TEST_F(PlayerDatabaseMigrationsTest, IngestIndexesKeepRowsAndServeTheIngestReads) {
    // Two facts share one key but differ in source and pin, and two attempts differ in outcome, so
    // each index has rows to tell apart.
    migrateFixture(file(), "v18-mistake-events", std::string(kProfileRow) + R"SQL(
        INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, pinned)
        VALUES ('f1', 'p1', 'boss', 'zulrah', 'kc', '5', 'synced', '2025-01-01T10:00:00.000Z', 0),
               ('f2', 'p1', 'boss', 'zulrah', 'kc', '6', 'manual', '2025-01-01T11:00:00.000Z', 1);
        INSERT INTO attempt (id, profile_id, encounter_slug, started_at, outcome, source)
        VALUES ('a1', 'p1', 'inferno', '2025-01-01T10:00:00.000Z', 'death', 'telemetry'),
               ('a2', 'p1', 'inferno', '2025-01-01T11:00:00.000Z', 'in_progress', 'telemetry');
    )SQL");
    auto& db = openStore();
    EXPECT_EQ(column(db, "SELECT id || '|' || value_json || '|' || source || '|' || pinned FROM fact ORDER BY id"),
              (std::vector<std::string>{"f1|5|synced|0", "f2|6|manual|1"}));
    EXPECT_EQ(column(db, "SELECT id || '|' || outcome FROM attempt ORDER BY id"),
              (std::vector<std::string>{"a1|death", "a2|in_progress"}));

    // Reads of the ingest path seek these indexes instead of walking history.
    const auto plan = [&](const std::string& sql) {
        // EXPLAIN QUERY PLAN returns one row per plan step. The steps are joined so that a check
        // can look for text anywhere in the plan.
        auto rows = db.prepare("EXPLAIN QUERY PLAN " + sql);
        std::string details;
        while (rows.step()) {
            details += rows.text("detail") + "\n";
        }
        return details;
    };
    // The newest row of the next pin of a source, then of the next source.
    for (const auto* bound : {"AND source = 'manual' AND pinned > 1 ", "AND source > 'manual' "}) {
        // Naming the index is not enough. The text fact_key=? AND source shows that the seek
        // continues past the four equal columns into source, and the absence of TEMP B-TREE shows
        // that the index order already meets the ORDER BY, with no separate sort. SQLite prints ?
        // for constants as well.
        EXPECT_THAT(plan(std::string("SELECT id FROM fact WHERE profile_id = 'p1' AND entity_type = 'boss' "
                                     "AND entity_key = 'zulrah' AND fact_key = 'kc' ") +
                         bound + "ORDER BY source, pinned, observed_at DESC, id DESC LIMIT 1"),
                    ::testing::AllOf(::testing::HasSubstr("fact_newest_per_source"),
                                     ::testing::HasSubstr("fact_key=? AND source"),
                                     ::testing::Not(::testing::HasSubstr("TEMP B-TREE"))))
            << bound;
    }
    EXPECT_THAT(plan("SELECT id FROM attempt WHERE profile_id = 'p1' AND encounter_slug = 'inferno' "
                     "AND outcome = 'in_progress' ORDER BY started_at DESC LIMIT 1"),
                ::testing::AllOf(::testing::HasSubstr("attempt_in_progress"),
                                 ::testing::Not(::testing::HasSubstr("TEMP B-TREE"))));
    // INDEXED BY makes the statement fail if it cannot use that index, so this read cannot quietly
    // fall back to a table scan. Only a2 is still in progress.
    EXPECT_EQ(column(db,
                     "SELECT id FROM attempt INDEXED BY attempt_in_progress WHERE profile_id = 'p1' "
                     "AND encounter_slug = 'inferno' AND outcome = 'in_progress'"),
              (std::vector<std::string>{"a2"}));
}

TEST_F(PlayerDatabaseMigrationsTest, QuarantinedFactIndexServesTheQuarantineList) {
    migrateFixture(file(), "v19-ingest-indexes", std::string(kProfileRow) + R"SQL(
        INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, pinned)
        VALUES ('f1', 'p1', 'boss', 'zulrah', 'kc', '5', 'synced', '2025-01-01T10:00:00.000Z', 0),
               ('f2', 'p1', 'boss', 'zulrah', 'kc.quarantined', '3', 'synced', '2025-01-01T11:00:00.000Z', 0);
    )SQL");
    auto& db = openStore();
    // A pattern that starts with % has no fixed prefix to seek on, so an ordinary index on
    // fact_key could not narrow this search.
    auto plan = db.prepare(
        "EXPLAIN QUERY PLAN SELECT id FROM fact WHERE profile_id = 'p1' "
        "AND fact_key LIKE '%.quarantined' ORDER BY observed_at DESC, id");
    std::string details;
    while (plan.step()) {
        details += plan.text("detail") + "\n";
    }
    EXPECT_THAT(details, ::testing::HasSubstr("fact_quarantined"));
    // Reading through the index itself shows that it holds the quarantined row that existed before
    // the migration. The plain kc fact does not match.
    EXPECT_EQ(column(db,
                     "SELECT id FROM fact INDEXED BY fact_quarantined WHERE profile_id = 'p1' "
                     "AND fact_key LIKE '%.quarantined'"),
              (std::vector<std::string>{"f2"}));
}

// Sessions stored before counts were kept get them from their events: both
// ends for a closed session, from its start for the open one.
TEST_F(PlayerDatabaseMigrationsTest, SessionEventCountCountsTheStoredEvents) {
    // The closed session counts e1 and e2, which lie exactly on its start and end; e3 is an hour
    // late and e4 has no profile. The open session counts e5 at its start and e6 three days later,
    // as no end limits it. Nothing falls inside the empty session, which must get 0 and not NULL.
    migrateFixture(file(), "v25-fact-values-index", std::string(kProfileRow) + R"SQL(
        INSERT INTO session (id, profile_id, started_at, ended_at) VALUES
            ('closed', 'p1', '2025-01-01T10:00:00.000Z', '2025-01-01T11:00:00.000Z'),
            ('open', 'p1', '2025-01-02T10:00:00.000Z', NULL),
            ('empty', 'p1', '2025-01-03T10:00:00.000Z', '2025-01-03T11:00:00.000Z');
        INSERT INTO event (id, profile_id, source, external_id, received_at, payload_json) VALUES
            ('e1', 'p1', 'dink', 'x1', '2025-01-01T10:00:00.000Z', '{}'),
            ('e2', 'p1', 'dink', 'x2', '2025-01-01T11:00:00.000Z', '{}'),
            ('e3', 'p1', 'dink', 'x3', '2025-01-01T12:00:00.000Z', '{}'),
            ('e4', NULL, 'dink', 'x4', '2025-01-01T10:30:00.000Z', '{}'),
            ('e5', 'p1', 'dink', 'x5', '2025-01-02T10:00:00.000Z', '{}'),
            ('e6', 'p1', 'dink', 'x6', '2025-01-05T10:00:00.000Z', '{}');
    )SQL");
    auto& db = openStore();
    EXPECT_EQ(column(db, "SELECT id || '=' || event_count FROM session ORDER BY started_at"),
              (std::vector<std::string>{"closed=2", "open=2", "empty=0"}));
}

// The marker table's rows become the events' own mark: an event without a
// row (its derived writes failed) is still to be derived, and the table goes.
TEST_F(PlayerDatabaseMigrationsTest, DerivedMarkersMoveOntoTheirEvents) {
    // Two events have a marker row and one does not. The marker decides, not the profile:
    // unmatched belongs to no profile but has a row, so it ends at 0, while failed has a profile
    // but no row and ends at 1.
    migrateFixture(file(), "v26-session-event-count", std::string(kProfileRow) + R"SQL(
        INSERT INTO event (id, profile_id, source, external_id, received_at, payload_json) VALUES
            ('derived', 'p1', 'dink', 'x1', '2025-01-01T10:00:00.000Z', '{}'),
            ('failed', 'p1', 'dink', 'x2', '2025-01-01T11:00:00.000Z', '{}'),
            ('unmatched', NULL, 'dink', 'x3', '2025-01-01T12:00:00.000Z', '{}');
        INSERT INTO derived_write (event_id, derived_at) VALUES
            ('derived', '2025-01-01T10:00:00.000Z'), ('unmatched', '2025-01-01T12:00:00.000Z');
    )SQL");
    auto& db = openStore();
    EXPECT_EQ(column(db, "SELECT id || '=' || derivation_pending FROM event ORDER BY received_at"),
              (std::vector<std::string>{"derived=0", "failed=1", "unmatched=0"}));
    // An empty list means that no table of that name is left in the schema.
    EXPECT_EQ(column(db, "SELECT name FROM sqlite_schema WHERE name = 'derived_write'"), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvane
