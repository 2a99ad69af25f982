/*
 * Maps rows of the death table to records and back. Fetching passes each row through the shared
 * reader, while inserting builds the record in memory, writes the same values and returns it
 * without reading the row again.
 */
#include "storage/player/DeathRows.h"

#include <algorithm>

#include "foundation/RandomUuid.h"
#include "storage/player/StoredValue.h"

namespace orvane {

// Columns are looked up by name, so a query read through this must select all eight under these
// names.
DeathRecord DeathRows::read(const sqlite::Statement& row) {
    DeathRecord record;
    record.id = row.text("id");
    record.eventID = row.text("event_id");
    record.profileID = row.optionalText("profile_id");
    record.sessionID = row.optionalText("session_id");
    record.killer = row.optionalText("killer");
    record.location = row.optionalText("location");
    record.valueLostGP = row.optionalInt64("value_lost_gp");
    record.at = StoredValue::date(row, "at");
    return record;
}

std::vector<DeathRecord> DeathRows::fetch(sqlite::Connection& db, const std::string& profileID, std::int64_t limit) {
    auto rows = db.prepare(
        "SELECT id, event_id, profile_id, session_id, killer, location, value_lost_gp, at "
        "FROM death WHERE profile_id = ? ORDER BY at DESC, id DESC LIMIT ?");
    // SQLite takes a negative LIMIT as no limit, so -1 is raised to 0 and gives no rows instead of
    // all the profile's deaths.
    rows.bindAll(profileID, std::max<std::int64_t>(limit, 0));
    std::vector<DeathRecord> records;
    while (rows.step()) {
        records.push_back(read(rows));
    }
    return records;
}

DeathRecord DeathRows::insert(sqlite::Connection& db, const DerivedDeath& death, const RawPlayerEvent& event,
                              const std::optional<std::string>& sessionID) {
    DeathRecord record;
    record.id = randomUuidText();
    record.eventID = event.id;
    record.profileID = event.profileID;
    record.sessionID = sessionID;
    record.killer = death.killer;
    record.location = death.location;
    record.valueLostGP = death.valueLostGP;
    // The time goes to its stored text and back, so the returned record holds what a later read
    // would parse from the column.
    const auto at = StoredValue::text(event.receivedAt);
    record.at = StoredValue::parseDate(at);
    db.prepare(
          "INSERT INTO death (id, event_id, profile_id, session_id, killer, location, value_lost_gp, at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(record.id, event.id, event.profileID, sessionID, death.killer, death.location, death.valueLostGP, at)
        .run();
    return record;
}

}  // namespace orvane
