#include "storage/player/PlayerDatabaseMigrationSteps.h"

// The schema steps "v11" … "v18" of player.db. A shipped migration's text
// never changes.
namespace orvane::PlayerDatabaseSupport::migrations {

using sqlite::Connection;

// Of each group of companion events sharing an external id, across both
// companion sources, only the earliest received (lowest id on a tie) stays.
void v11ConnectEventIdentity(Connection& db) {
    db.execute(R"SQL(
DELETE FROM event
WHERE source IN ('runelite_journal', 'runelite_connect')
  AND EXISTS (
    SELECT 1 FROM event AS keeper
    WHERE keeper.source IN ('runelite_journal', 'runelite_connect')
      AND keeper.external_id = event.external_id
      AND (keeper.received_at < event.received_at
           OR (keeper.received_at = event.received_at AND keeper.id < event.id))
  );
CREATE UNIQUE INDEX event_connect_external_id ON event(external_id) WHERE source IN ('runelite_journal', 'runelite_connect');
)SQL");
}

void v12AttemptAnalysis(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE attempt_supply (
    id TEXT PRIMARY KEY,
    attempt_id TEXT NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,
    event_id TEXT NOT NULL,
    item_id INTEGER,
    item_name TEXT,
    quantity INTEGER NOT NULL CHECK (quantity > 0),
    wave INTEGER
);
CREATE INDEX attempt_supply_attempt ON attempt_supply(attempt_id, wave, id);
CREATE TABLE attempt_prayer_impact (
    id TEXT PRIMARY KEY,
    attempt_id TEXT NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,
    event_id TEXT NOT NULL,
    ordinal INTEGER NOT NULL,
    occurred_at TEXT NOT NULL,
    wave INTEGER,
    source TEXT NOT NULL,
    attack_style TEXT,
    expected_prayer TEXT,
    active_prayer TEXT,
    correct INTEGER NOT NULL CHECK (correct IN (0, 1)),
    UNIQUE (event_id, ordinal)
);
CREATE INDEX attempt_prayer_impact_attempt ON attempt_prayer_impact(attempt_id, occurred_at, ordinal, id);
CREATE TABLE attempt_death_hit (
    id TEXT PRIMARY KEY,
    attempt_id TEXT NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,
    event_id TEXT NOT NULL,
    ordinal INTEGER NOT NULL,
    occurred_at TEXT NOT NULL,
    wave INTEGER,
    source TEXT NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    attack_style TEXT,
    expected_prayer TEXT,
    active_prayer TEXT,
    correct INTEGER CHECK (correct IN (0, 1)),
    UNIQUE (event_id, ordinal)
);
CREATE INDEX attempt_death_hit_attempt ON attempt_death_hit(attempt_id, ordinal, id);
)SQL");
}

void v13SimResults(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE sim_result (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    trainer TEXT NOT NULL CHECK (trainer IN ('jad','sol','flick')),
    mode TEXT NOT NULL,
    seed TEXT NOT NULL,
    duration_ms INTEGER NOT NULL CHECK (duration_ms >= 0),
    accuracy REAL NOT NULL CHECK (accuracy >= 0 AND accuracy <= 1),
    metrics_json TEXT NOT NULL,
    recorded_at TEXT NOT NULL
);
CREATE INDEX sim_result_profile_trainer_at ON sim_result(profile_id, trainer, recorded_at DESC);
)SQL");
}

// Trainer results are found again under "legacy-" + the trainer.
void v14SimResultV2(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE sim_result_v2 (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    scenario_slug TEXT NOT NULL,
    mode TEXT NOT NULL,
    seed TEXT NOT NULL,
    duration_ms INTEGER NOT NULL CHECK (duration_ms >= 0),
    accuracy REAL NOT NULL CHECK (accuracy >= 0 AND accuracy <= 1),
    metrics_json TEXT NOT NULL,
    recorded_at TEXT NOT NULL
);
INSERT INTO sim_result_v2 (id, profile_id, scenario_slug, mode, seed, duration_ms, accuracy, metrics_json, recorded_at)
    SELECT id, profile_id, 'legacy-' || trainer, mode, seed, duration_ms, accuracy, metrics_json, recorded_at
    FROM sim_result;
DROP TABLE sim_result;
ALTER TABLE sim_result_v2 RENAME TO sim_result;
CREATE INDEX sim_result_profile_scenario_at ON sim_result(profile_id, scenario_slug, recorded_at DESC);
)SQL");
}

void v15DpsLoadout(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE dps_loadout (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    name TEXT NOT NULL,
    style TEXT NOT NULL,
    levels_json TEXT NOT NULL,
    loadout_json TEXT NOT NULL,
    prayer TEXT,
    potion TEXT,
    spell TEXT,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);
CREATE INDEX dps_loadout_profile_updated ON dps_loadout(profile_id, updated_at DESC, name COLLATE NOCASE);
)SQL");
}

void v16SessionLabel(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE session_label (
    session_id TEXT PRIMARY KEY REFERENCES session(id) ON DELETE CASCADE,
    method_slug TEXT,
    note TEXT
);
CREATE INDEX session_label_method ON session_label(method_slug);
)SQL");
}

void v17Inventory(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE inventory_snapshot (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    event_id TEXT NOT NULL UNIQUE,
    captured_at TEXT NOT NULL,
    source TEXT NOT NULL,
    item_count INTEGER NOT NULL
);
CREATE INDEX inventory_snapshot_profile_at ON inventory_snapshot(profile_id, captured_at DESC);
CREATE TABLE inventory_snapshot_item (
    snapshot_id TEXT NOT NULL REFERENCES inventory_snapshot(id) ON DELETE CASCADE,
    item_id INTEGER NOT NULL,
    quantity INTEGER NOT NULL,
    PRIMARY KEY (snapshot_id, item_id)
);
)SQL");
}

void v18MistakeEvents(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE mistake_event (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profile(id),
    kind_id TEXT NOT NULL,
    attempt_id TEXT,
    sim_result_id TEXT,
    encounter_slug TEXT,
    wave INTEGER,
    tick INTEGER,
    at TEXT NOT NULL,
    evidence_json TEXT NOT NULL,
    detector_version INTEGER NOT NULL
);
CREATE INDEX mistake_event_profile_kind ON mistake_event(profile_id, kind_id, at DESC);
CREATE INDEX mistake_event_attempt ON mistake_event(attempt_id);
CREATE INDEX mistake_event_sim_result ON mistake_event(sim_result_id);
CREATE INDEX mistake_event_detector_version ON mistake_event(detector_version);
)SQL");
}

}  // namespace orvane::PlayerDatabaseSupport::migrations
