#include "storage/player/PlayerDatabaseMigrationSteps.h"

// The schema steps of player.db from "v19" on; a new one goes at the end.
// A shipped migration's text never changes.
namespace orvane::PlayerDatabaseSupport::migrations {

using sqlite::Connection;

// Reads on the ingest path that must not grow with history: the newest
// observation of a fact per source and pin is one seek, and the open attempt
// of an encounter is found without walking its finished ones.
void v19IngestIndexes(Connection& db) {
    db.execute(R"SQL(
CREATE INDEX fact_newest_per_source
    ON fact(profile_id, entity_type, entity_key, fact_key, source, pinned, observed_at DESC, id DESC);
CREATE INDEX attempt_in_progress ON attempt(profile_id, encounter_slug, started_at DESC)
    WHERE outcome = 'in_progress';
)SQL");
}

// Every companion reload lists the profile's quarantined observations; a
// suffix match cannot seek an index, so the few such rows get their own.
void v20QuarantinedFactIndex(Connection& db) {
    db.execute(R"SQL(
CREATE INDEX fact_quarantined ON fact(profile_id, observed_at DESC) WHERE fact_key LIKE '%.quarantined';
)SQL");
}

// Start-up reads a profile's hiscores snapshots newest first; one is saved
// every few hours of play, so they too must be sought, not scanned.
void v21HiscoreSnapshotIndex(Connection& db) {
    db.execute(R"SQL(
CREATE INDEX hiscore_snapshot_profile_fetched ON hiscore_snapshot(profile_id, fetched_at DESC, id DESC);
)SQL");
}

// Goals made from one template carry that template's milestone ids, so an id
// is unique only within its goal; keyed store-wide, the second such goal (or
// the same template on another profile) could not be stored.
void v22GoalMilestonePerGoalKey(Connection& db) {
    db.execute(R"SQL(
CREATE TABLE goal_milestone_per_goal (
    id TEXT NOT NULL,
    goal_id TEXT NOT NULL REFERENCES goal(id),
    title TEXT NOT NULL,
    done INTEGER NOT NULL DEFAULT 0,
    sort INTEGER NOT NULL,
    PRIMARY KEY (goal_id, id)
);
INSERT INTO goal_milestone_per_goal (id, goal_id, title, done, sort)
    SELECT id, goal_id, title, done, sort FROM goal_milestone;
DROP TABLE goal_milestone;
ALTER TABLE goal_milestone_per_goal RENAME TO goal_milestone;
)SQL");
}

// A money-making method's personal rates read its NPCs' loot: sought by name,
// not by walking the profile's whole loot once per method.
void v23LootNpcIndex(Connection& db) {
    db.execute(R"SQL(
CREATE INDEX loot_profile_npc ON loot(profile_id, npc_name, session_id);
)SQL");
}

// The loot value rides in the NPC index, so a method's session sums read
// the index alone: a favourite boss's thousands of drops are not each a
// second lookup into the loot table.
void v24LootNpcValueIndex(Connection& db) {
    db.execute(R"SQL(
DROP INDEX loot_profile_npc;
CREATE INDEX loot_profile_npc_value ON loot(profile_id, npc_name, session_id, value_gp);
)SQL");
}

// Boss kill counts fold from every stored value of one fact kind; with the
// values in the index, a year of kills is read without a table lookup each.
void v25FactValuesIndex(Connection& db) {
    db.execute(R"SQL(
CREATE INDEX fact_values ON fact(profile_id, entity_type, fact_key, entity_key, value_json);
)SQL");
}

// Each session keeps the number of its events, written whenever its span is;
// counting them on every read walks the whole history. Bounded at both ends
// where the session has an end, so each count is one index range.
void v26SessionEventCount(Connection& db) {
    db.execute(R"SQL(
ALTER TABLE session ADD COLUMN event_count INTEGER NOT NULL DEFAULT 0;
UPDATE session SET event_count = CASE WHEN ended_at IS NULL
    THEN (SELECT COUNT(*) FROM event e WHERE e.profile_id = session.profile_id AND e.received_at >= session.started_at)
    ELSE (SELECT COUNT(*) FROM event e WHERE e.profile_id = session.profile_id AND e.received_at >= session.started_at
          AND e.received_at <= session.ended_at) END;
)SQL");
}

// Whether an event's derived writes were made is kept on the event itself:
// a marker table with its own key cost every post two more pages to write.
// Nearly every stored event was derived, so only the rest are rewritten.
void v27EventDerivationPending(Connection& db) {
    db.execute(R"SQL(
ALTER TABLE event ADD COLUMN derivation_pending INTEGER NOT NULL DEFAULT 0;
UPDATE event SET derivation_pending = 1 WHERE id NOT IN (SELECT event_id FROM derived_write);
DROP TABLE derived_write;
)SQL");
}

// Each boss's highest kill count is one seek once the index orders every
// entity's values as integers; reading them in text order walked a year of
// kills at each start. It replaces the text-ordered index, whose other
// readers need only its leading columns.
void v28FactIntegerValuesIndex(Connection& db) {
    db.execute(R"SQL(
DROP INDEX fact_values;
CREATE INDEX fact_integer_values ON fact(profile_id, entity_type, fact_key, entity_key, CAST(value_json AS INTEGER));
)SQL");
}

}  // namespace orvane::PlayerDatabaseSupport::migrations
