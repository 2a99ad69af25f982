#include "storage/player/PlayerDatabaseMigrations.h"

#include "storage/player/PlayerDatabaseMigrationSteps.h"
#include "storage/sqlite/Connection.h"

// The schema of player.db is built only here and in the later steps of
// PlayerDatabaseMigrationSteps.h. A migration that has been recorded as
// applied never runs again, so the text of a shipped migration must not
// change: a new file and an upgraded one must end with one schema.
namespace orvane {

namespace {

using sqlite::Connection;

void v1(Connection& db) {
    db.execute(R"SQL(CREATE TABLE profile (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    rsn TEXT,
    account_type TEXT NOT NULL DEFAULT 'main' CHECK (account_type IN ('main','ironman','hardcore_ironman','ultimate_ironman','group_ironman','other')),
    is_active INTEGER NOT NULL DEFAULT 0,
    archived INTEGER NOT NULL DEFAULT 0,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
))SQL");
    db.execute(R"SQL(CREATE TABLE hiscore_snapshot (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    fetched_at TEXT NOT NULL,
    endpoint TEXT NOT NULL,
    raw_json TEXT NOT NULL
))SQL");
    db.execute(R"SQL(CREATE TABLE hiscore_skill (
    snapshot_id TEXT NOT NULL REFERENCES hiscore_snapshot(id),
    name TEXT NOT NULL,
    rank INTEGER,
    level INTEGER NOT NULL,
    xp INTEGER NOT NULL,
    PRIMARY KEY (snapshot_id, name)
))SQL");
    db.execute(R"SQL(CREATE TABLE hiscore_activity (
    -- DATA-03 requires unranked score -1 to persist as SQL NULL.
    snapshot_id TEXT NOT NULL REFERENCES hiscore_snapshot(id),
    name TEXT NOT NULL,
    rank INTEGER,
    score INTEGER,
    PRIMARY KEY (snapshot_id, name)
))SQL");
    db.execute(R"SQL(CREATE TABLE fact (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    entity_type TEXT NOT NULL,
    entity_key TEXT NOT NULL,
    fact_key TEXT NOT NULL,
    value_json TEXT NOT NULL,
    source TEXT NOT NULL CHECK (source IN ('public','synced','inferred','manual','unknown')),
    observed_at TEXT NOT NULL,
    pinned INTEGER NOT NULL DEFAULT 0
))SQL");
    db.execute("CREATE INDEX fact_lookup ON fact(profile_id, entity_type, entity_key, fact_key, observed_at)");
    db.execute(R"SQL(CREATE TABLE app_setting (
    key TEXT PRIMARY KEY,
    value_json TEXT NOT NULL
))SQL");
}

void v2Companion(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE goal (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    type TEXT NOT NULL CHECK (type IN ('skill_level','boss_kc','custom')),
    title TEXT NOT NULL,
    target_json TEXT NOT NULL,
    state TEXT NOT NULL DEFAULT 'active' CHECK (state IN ('active','paused','completed','archived')),
    sort INTEGER NOT NULL DEFAULT 0,
    created_at TEXT NOT NULL,
    completed_at TEXT
);
CREATE TABLE goal_milestone (
    id TEXT PRIMARY KEY,
    goal_id TEXT NOT NULL REFERENCES goal(id),
    title TEXT NOT NULL,
    done INTEGER NOT NULL DEFAULT 0,
    sort INTEGER NOT NULL
);
CREATE INDEX goal_profile_state ON goal(profile_id, state, sort);
)SQL");
    db.execute(R"SQL(
CREATE TABLE routine (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    title TEXT NOT NULL,
    emoji TEXT,
    cadence TEXT NOT NULL CHECK (cadence IN ('daily','weekly','manual')),
    weekly_reset_day INTEGER,
    template_slug TEXT,
    archived INTEGER NOT NULL DEFAULT 0,
    sort INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE routine_step (
    id TEXT PRIMARY KEY,
    routine_id TEXT NOT NULL REFERENCES routine(id),
    title TEXT NOT NULL,
    note TEXT,
    items_note TEXT,
    location_hint TEXT,
    sort INTEGER NOT NULL
);
CREATE TABLE routine_run (
    id TEXT PRIMARY KEY,
    routine_id TEXT NOT NULL REFERENCES routine(id),
    run_date TEXT NOT NULL,
    started_at TEXT NOT NULL,
    completed_at TEXT,
    UNIQUE (routine_id, run_date)
);
CREATE TABLE routine_run_step (
    run_id TEXT NOT NULL REFERENCES routine_run(id),
    step_id TEXT NOT NULL REFERENCES routine_step(id),
    done_at TEXT,
    PRIMARY KEY (run_id, step_id)
);
CREATE INDEX routine_profile ON routine(profile_id, archived, sort);
)SQL");
    db.execute(R"SQL(
CREATE TABLE grow_timer (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    kind TEXT NOT NULL,
    label TEXT NOT NULL,
    started_at TEXT NOT NULL,
    ready_at TEXT NOT NULL,
    notified INTEGER NOT NULL DEFAULT 0,
    dismissed INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX timer_profile_ready ON grow_timer(profile_id, dismissed, ready_at);
)SQL");
}

void v3Events(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE event (
    id TEXT PRIMARY KEY,
    profile_id TEXT REFERENCES profile(id),
    source TEXT NOT NULL CHECK (source IN ('dink','runelite_journal')),
    external_id TEXT NOT NULL,
    received_at TEXT NOT NULL,
    type TEXT,
    rsn TEXT,
    payload_json TEXT NOT NULL,
    parse_error INTEGER NOT NULL DEFAULT 0,
    UNIQUE (source, external_id)
);
CREATE INDEX event_profile_received ON event(profile_id, received_at DESC);
CREATE INDEX event_unmatched ON event(profile_id, rsn) WHERE profile_id IS NULL;
)SQL");
}

void v4Phase1b(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE note (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    entity_type TEXT,
    entity_key TEXT,
    title TEXT,
    body_md TEXT NOT NULL,
    pinned_today INTEGER NOT NULL DEFAULT 0,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);
CREATE INDEX note_profile ON note(profile_id, updated_at DESC);
CREATE INDEX note_entity ON note(profile_id, entity_type, entity_key);
CREATE TABLE audit_report (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    created_at TEXT NOT NULL,
    report_json TEXT NOT NULL
);
CREATE INDEX audit_report_profile ON audit_report(profile_id, created_at DESC);
CREATE TABLE wiki_history (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    page_title TEXT NOT NULL,
    page_url TEXT NOT NULL,
    viewed_at TEXT NOT NULL,
    pinned INTEGER NOT NULL DEFAULT 0,
    UNIQUE (profile_id, page_url)
);
CREATE INDEX wiki_history_profile ON wiki_history(profile_id, viewed_at DESC);
)SQL");
}

// Files made by an early "v1" lack profile.archived.
void v5ProfileArchive(Connection& db) {
    auto columns = db.prepare("PRAGMA table_info(profile)");
    while (columns.step()) {
        if (columns.text("name") == "archived") {
            return;
        }
    }
    db.execute("ALTER TABLE profile ADD COLUMN archived INTEGER NOT NULL DEFAULT 0");
}

void v6Phase2(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE session (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    started_at TEXT NOT NULL,
    ended_at TEXT,
    kind TEXT NOT NULL DEFAULT 'normal' CHECK (kind IN ('normal','learning','speed','slayer_task'))
);
CREATE INDEX session_profile_started ON session(profile_id, started_at DESC);
CREATE TABLE pb (
    profile_id TEXT NOT NULL,
    boss_slug TEXT NOT NULL,
    seconds REAL NOT NULL,
    at TEXT NOT NULL,
    PRIMARY KEY (profile_id, boss_slug, at)
);
CREATE INDEX pb_profile_boss ON pb(profile_id, boss_slug, seconds);
CREATE TABLE loot (
    id TEXT PRIMARY KEY,
    event_id TEXT NOT NULL,
    profile_id TEXT,
    session_id TEXT,
    npc_name TEXT,
    items_json TEXT NOT NULL,
    value_gp INTEGER,
    at TEXT NOT NULL
);
CREATE INDEX loot_profile_at ON loot(profile_id, at DESC);
CREATE INDEX loot_session ON loot(session_id);
CREATE TABLE death (
    id TEXT PRIMARY KEY,
    event_id TEXT NOT NULL,
    profile_id TEXT,
    session_id TEXT,
    killer TEXT,
    location TEXT,
    value_lost_gp INTEGER,
    at TEXT NOT NULL
);
CREATE INDEX death_profile_at ON death(profile_id, at DESC);
CREATE INDEX death_session ON death(session_id);
-- One row marks an event whose derived writes were made. Attaching an event
-- to a session is not marked: it can be repeated without harm.
CREATE TABLE derived_write (
    event_id TEXT PRIMARY KEY,
    derived_at TEXT NOT NULL
);
)SQL");
}

void v7Watchlist(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE price_cache (
    item_id INTEGER PRIMARY KEY,
    high INTEGER,
    low INTEGER,
    high_time INTEGER,
    low_time INTEGER,
    fetched_at TEXT NOT NULL,
    timeseries_json TEXT
);
CREATE TABLE watchlist_item (
    profile_id TEXT NOT NULL REFERENCES profile(id),
    item_id INTEGER NOT NULL,
    alert_direction TEXT CHECK (alert_direction IN ('above','below')),
    alert_price INTEGER,
    added_at TEXT NOT NULL,
    PRIMARY KEY (profile_id, item_id)
);
CREATE INDEX watchlist_profile ON watchlist_item(profile_id, added_at DESC);
)SQL");
}

void v8Bank(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE bank_snapshot (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    event_id TEXT NOT NULL UNIQUE,
    captured_at TEXT NOT NULL,
    source TEXT NOT NULL,
    item_count INTEGER NOT NULL,
    priced_item_count INTEGER NOT NULL,
    unpriced_item_count INTEGER NOT NULL,
    total_gp INTEGER NOT NULL
);
CREATE INDEX bank_snapshot_profile_at ON bank_snapshot(profile_id, captured_at DESC);
CREATE TABLE bank_snapshot_item (
    snapshot_id TEXT NOT NULL REFERENCES bank_snapshot(id) ON DELETE CASCADE,
    item_id INTEGER NOT NULL,
    quantity INTEGER NOT NULL,
    unit_price_gp INTEGER,
    line_gp INTEGER,
    PRIMARY KEY (snapshot_id, item_id)
);
)SQL");
}

void v9Gear(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE event_v9 (
    id TEXT PRIMARY KEY,
    profile_id TEXT REFERENCES profile(id),
    source TEXT NOT NULL CHECK (source IN ('dink','runelite_journal','runelite_connect')),
    external_id TEXT NOT NULL,
    received_at TEXT NOT NULL,
    type TEXT,
    rsn TEXT,
    payload_json TEXT NOT NULL,
    parse_error INTEGER NOT NULL DEFAULT 0,
    UNIQUE (source, external_id)
);
INSERT INTO event_v9 (id, profile_id, source, external_id, received_at, type, rsn, payload_json, parse_error)
    SELECT id, profile_id, source, external_id, received_at, type, rsn, payload_json, parse_error FROM event;
DROP TABLE event;
ALTER TABLE event_v9 RENAME TO event;
CREATE INDEX event_profile_received ON event(profile_id, received_at DESC);
CREATE INDEX event_unmatched ON event(profile_id, rsn) WHERE profile_id IS NULL;
)SQL");
    db.execute(R"SQL(
CREATE TABLE gear_snapshot (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    event_id TEXT NOT NULL UNIQUE,
    captured_at TEXT NOT NULL,
    source TEXT NOT NULL,
    item_count INTEGER NOT NULL
);
CREATE INDEX gear_snapshot_profile_at ON gear_snapshot(profile_id, captured_at DESC);
CREATE TABLE gear_snapshot_item (
    snapshot_id TEXT NOT NULL REFERENCES gear_snapshot(id) ON DELETE CASCADE,
    slot INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    quantity INTEGER NOT NULL,
    PRIMARY KEY (snapshot_id, slot)
);
)SQL");
}

void v10Attempts(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE attempt (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    encounter_slug TEXT NOT NULL,
    started_at TEXT NOT NULL,
    ended_at TEXT,
    outcome TEXT NOT NULL DEFAULT 'in_progress' CHECK (outcome IN ('in_progress','completed','death','abandoned')),
    deepest_wave INTEGER,
    source TEXT NOT NULL
);
CREATE INDEX attempt_profile_encounter_at ON attempt(profile_id, encounter_slug, started_at DESC);
CREATE TABLE attempt_event (
    id TEXT PRIMARY KEY,
    attempt_id TEXT NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,
    event_id TEXT NOT NULL UNIQUE,
    type TEXT NOT NULL,
    occurred_at TEXT NOT NULL,
    payload_json TEXT NOT NULL
);
CREATE INDEX attempt_event_attempt_at ON attempt_event(attempt_id, occurred_at, id);
CREATE TABLE attempt_split (
    id TEXT PRIMARY KEY,
    attempt_id TEXT NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,
    event_id TEXT NOT NULL UNIQUE,
    ordinal INTEGER NOT NULL,
    label TEXT NOT NULL,
    elapsed_ms INTEGER
);
CREATE INDEX attempt_split_attempt_ordinal ON attempt_split(attempt_id, ordinal);
CREATE TABLE attempt_damage (
    id TEXT PRIMARY KEY,
    attempt_id TEXT NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,
    event_id TEXT NOT NULL,
    source TEXT NOT NULL,
    amount INTEGER NOT NULL
);
CREATE INDEX attempt_damage_attempt ON attempt_damage(attempt_id, amount DESC);
)SQL");
}

}  // namespace

sqlite::Migrator PlayerDatabaseSupport::makeMigrator() {
    using namespace PlayerDatabaseSupport::migrations;
    sqlite::Migrator migrator;
    migrator.registerMigration("v1", v1);
    migrator.registerMigration("v2-companion", v2Companion);
    migrator.registerMigration("v3-events", v3Events);
    migrator.registerMigration("v4-phase1b", v4Phase1b);
    migrator.registerMigration("v5-profile-archive", v5ProfileArchive);
    migrator.registerMigration("v6-phase2", v6Phase2);
    migrator.registerMigration("v7-watchlist", v7Watchlist);
    migrator.registerMigration("v8-bank", v8Bank);
    migrator.registerMigration("v9-gear", v9Gear);
    migrator.registerMigration("v10-attempts", v10Attempts);
    migrator.registerMigration("v11-connect-event-identity", v11ConnectEventIdentity);
    migrator.registerMigration("v12-attempt-analysis", v12AttemptAnalysis);
    migrator.registerMigration("v13-sim-results", v13SimResults);
    migrator.registerMigration("v14-sim-result-v2", v14SimResultV2);
    migrator.registerMigration("v15-dps-loadout", v15DpsLoadout);
    migrator.registerMigration("v16-session-label", v16SessionLabel);
    migrator.registerMigration("v17-inventory", v17Inventory);
    migrator.registerMigration("v18-mistake-events", v18MistakeEvents);
    migrator.registerMigration("v19-ingest-indexes", v19IngestIndexes);
    migrator.registerMigration("v20-quarantined-fact-index", v20QuarantinedFactIndex);
    migrator.registerMigration("v21-hiscore-snapshot-index", v21HiscoreSnapshotIndex);
    migrator.registerMigration("v22-goal-milestone-per-goal-key", v22GoalMilestonePerGoalKey);
    migrator.registerMigration("v23-loot-npc-index", v23LootNpcIndex);
    migrator.registerMigration("v24-loot-npc-value-index", v24LootNpcValueIndex);
    migrator.registerMigration("v25-fact-values-index", v25FactValuesIndex);
    migrator.registerMigration("v26-session-event-count", v26SessionEventCount);
    migrator.registerMigration("v27-event-derivation-pending", v27EventDerivationPending);
    migrator.registerMigration("v28-fact-integer-values-index", v28FactIntegerValuesIndex);
    return migrator;
}

}  // namespace orvane
