/*
 * Spreads a snapshot over three tables: a header row, then a row per skill and per activity line,
 * tied to it by the snapshot id. fetchForProfile reads the headers and calls fetchSkills and
 * fetchActivities for each one. No column holds a line's position; the order is rebuilt from the
 * rowid, so insert has to write the lines in the order they should come back.
 */
#include "storage/player/HiscoreSnapshotRows.h"

#include "storage/player/StoredValue.h"

namespace orvane {

std::vector<HiscoreSnapshot> HiscoreSnapshotRows::fetchForProfile(sqlite::Connection& db,
                                                                  const std::string& profileID) {
    // The id settles ties between equal fetch times, so the order is the same on every read.
    auto rows = db.prepare(
        "SELECT id, profile_id, fetched_at, endpoint, raw_json FROM hiscore_snapshot "
        "WHERE profile_id = ? ORDER BY fetched_at DESC, id DESC");
    rows.bindAll(profileID);
    std::vector<HiscoreSnapshot> snapshots;
    while (rows.step()) {
        HiscoreSnapshot snapshot;
        snapshot.id = rows.text("id");
        snapshot.fetchedAt = StoredValue::date(rows, "fetched_at");
        // The line reads prepare statements of their own, so the outer query stays on its row and
        // the columns below can still be read. Each snapshot costs two more queries: ten snapshots
        // take 21 in all.
        snapshot.skills = fetchSkills(db, snapshot.id);
        snapshot.activities = fetchActivities(db, snapshot.id);
        snapshot.profileID = rows.text("profile_id");
        snapshot.endpoint = rows.text("endpoint");
        snapshot.rawJSON = rows.text("raw_json");
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

std::vector<HiscoreSkill> HiscoreSnapshotRows::fetchSkills(sqlite::Connection& db, const std::string& snapshotID) {
    // Without an ORDER BY, SQLite promises no row order. A new row normally gets a rowid above the
    // largest in the table, so this gives the insertion order.
    auto rows = db.prepare("SELECT name, rank, level, xp FROM hiscore_skill WHERE snapshot_id = ? ORDER BY rowid");
    rows.bindAll(snapshotID);
    std::vector<HiscoreSkill> skills;
    while (rows.step()) {
        // The rank is read as optional, so a line without one stays distinct from a line with rank
        // 0.
        skills.push_back({rows.text("name"), rows.optionalInt64("rank"), rows.int64("level"), rows.int64("xp")});
    }
    return skills;
}

std::vector<HiscoreActivity> HiscoreSnapshotRows::fetchActivities(sqlite::Connection& db,
                                                                  const std::string& snapshotID) {
    auto rows = db.prepare("SELECT name, rank, score FROM hiscore_activity WHERE snapshot_id = ? ORDER BY rowid");
    rows.bindAll(snapshotID);
    std::vector<HiscoreActivity> activities;
    while (rows.step()) {
        // Unlike a skill's level and xp, an activity's score may be absent too.
        activities.push_back({rows.text("name"), rows.optionalInt64("rank"), rows.optionalInt64("score")});
    }
    return activities;
}

void HiscoreSnapshotRows::insert(sqlite::Connection& db, const HiscoreSnapshot& snapshot) {
    db.prepare("INSERT INTO hiscore_snapshot (id, profile_id, fetched_at, endpoint, raw_json) VALUES (?, ?, ?, ?, ?)")
        .bindAll(snapshot.id, snapshot.profileID, StoredValue::text(snapshot.fetchedAt), snapshot.endpoint,
                 snapshot.rawJSON)
        .run();
    auto skill = db.prepare("INSERT INTO hiscore_skill (snapshot_id, name, rank, level, xp) VALUES (?, ?, ?, ?, ?)");
    for (const auto& line : snapshot.skills) {
        // The statement was stepped for the previous line and must be reset before it takes new
        // values. A snapshot with no lines skips both loops and stores its header alone.
        skill.reset();
        skill.bindAll(snapshot.id, line.name, line.rank, line.level, line.xp).run();
    }
    auto activity = db.prepare("INSERT INTO hiscore_activity (snapshot_id, name, rank, score) VALUES (?, ?, ?, ?)");
    for (const auto& line : snapshot.activities) {
        activity.reset();
        activity.bindAll(snapshot.id, line.name, line.rank, line.score).run();
    }
}

}  // namespace orvane
