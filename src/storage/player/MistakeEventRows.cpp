/*
 * Maps mistake events to rows of `mistake_event` and back, and tells whether a list of events is
 * already stored. One column list drives the selects, the insert and the comparison, so their
 * orders have to agree. Writing turns each event into bound values; reading steps a prepared query
 * and decodes row by row, throwing on an id that is no UUID. The exact-match check goes the other
 * way and brings both sides to tagged text, so it needs no decoding. Nothing is kept between
 * calls.
 */
#include "storage/player/MistakeEventRows.h"

#include <algorithm>
#include <map>
#include <set>

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// The order is shared: `write` binds its eleven values in it, both `storedRow` overloads list
// their columns in it, and the comparison takes the first column as the id. A new column has to be
// added in all of these places and to the placeholders.
constexpr const char* kColumns =
    "id, profile_id, kind_id, attempt_id, sim_result_id, encounter_slug, wave, tick, at, evidence_json, "
    "detector_version";

// Columns are read by name, but the returned braces fill `MistakeEvent` by position, so their
// order follows the struct. Wave, tick, encounter and both source ids may be null and then stay
// empty.
MistakeEvent mistakeEvent(const sqlite::Statement& row) {
    // The id is checked before the instant, so a row bad in both names the id.
    const std::string idText = row.text("id");
    const auto id = Uuid::parse(idText);
    if (!id) {
        throw PlayerDatabaseError::invalidStoredValue("mistake_event id", idText);
    }
    const auto at = StoredValue::date(row, "at");
    return {*id,
            row.text("profile_id"),
            row.text("kind_id"),
            row.optionalText("attempt_id"),
            row.optionalText("sim_result_id"),
            row.optionalText("encounter_slug"),
            row.optionalInt64("wave"),
            row.optionalInt64("tick"),
            at,
            row.text("evidence_json"),
            row.int64("detector_version")};
}

// The arguments are bound in the order of the placeholders in `sql`. One row that cannot be
// decoded throws out of the whole fetch, so no partial list is returned.
template <typename... Args>
std::vector<MistakeEvent> fetch(sqlite::Connection& db, const std::string& sql, const Args&... args) {
    auto rows = db.prepare(sql);
    rows.bindAll(args...);
    std::vector<MistakeEvent> events;
    while (rows.step()) {
        events.push_back(mistakeEvent(rows));
    }
    return events;
}

// The condition is a column name pasted into the SQL, so it must be a literal from this code; only
// the value is bound. The change count belongs to the connection's latest write, so it is read
// right after the delete.
std::int64_t deleteWhere(sqlite::Connection& db, const std::string& condition, const auto& value) {
    db.prepare("DELETE FROM mistake_event WHERE " + condition + " = ?").bindAll(value).run();
    return db.changes();
}

// A row in stored form: each column tagged with its storage class, so that a
// number stored as text never equals the number.
using StoredRow = std::vector<std::optional<std::string>>;

// Null stays empty while an empty string becomes "t", so the two never compare equal.
std::optional<std::string> storedText(const std::optional<std::string>& value) {
    return value ? std::optional<std::string>("t" + *value) : std::nullopt;
}

// The number 5 becomes "i5", whereas the text "5" becomes "t5" in `storedText`.
std::optional<std::string> storedInteger(const std::optional<std::int64_t>& value) {
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on `"literal" + std::string`.
    return value ? std::optional<std::string>(std::string("i").append(std::to_string(*value))) : std::nullopt;
}

// Uses the same text forms for the id and the instant as `write` binds; if they drifted apart,
// unchanged events would look changed.
StoredRow storedRow(const MistakeEvent& event) {
    return {
        storedText(event.id.text()),    storedText(event.profileID),         storedText(event.kindID),
        storedText(event.attemptID),    storedText(event.simResultID),       storedText(event.encounterSlug),
        storedInteger(event.wave),      storedInteger(event.tick),           storedText(StoredValue::text(event.at)),
        storedText(event.evidenceJSON), storedInteger(event.detectorVersion)};
}

// Reads each value by its actual storage class instead of through `mistakeEvent`, so a malformed
// id or date gives a difference and not an exception.
StoredRow storedRow(const sqlite::Statement& row) {
    StoredRow values;
    for (int index = 0; index < row.columnCount(); ++index) {
        switch (row.type(index)) {
            case sqlite::Statement::ColumnType::null:
                values.emplace_back();
                break;
            case sqlite::Statement::ColumnType::integer:
                values.push_back(std::string("i").append(std::to_string(row.int64(index))));
                break;
            case sqlite::Statement::ColumnType::text:
                values.push_back(std::string("t").append(row.text(index)));
                break;
            default:
                // Never written by the store; any such row differs.
                values.push_back("x");
                break;
        }
    }
    return values;
}

}  // namespace

void MistakeEventRows::write(sqlite::Connection& db, const std::vector<MistakeEvent>& events, bool orReplace) {
    if (events.empty()) {
        return;
    }
    // One statement for the whole list: a rebuild writes tens of thousands.
    auto insert = db.prepare(std::string(orReplace ? "INSERT OR REPLACE" : "INSERT") + " INTO mistake_event (" +
                             kColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& event : events) {
        // The statement is reused, and SQLite takes new bindings only after a statement that has
        // run is reset.
        insert.reset();
        insert
            .bindAll(event.id.text(), event.profileID, event.kindID, event.attemptID, event.simResultID,
                     event.encounterSlug, event.wave, event.tick, StoredValue::text(event.at), event.evidenceJSON,
                     event.detectorVersion)
            .run();
    }
}

void MistakeEventRows::writeReplacement(sqlite::Connection& db, const std::vector<MistakeEvent>& events) {
    std::set<Uuid> later;
    std::vector<std::size_t> lastOfEachID;
    lastOfEachID.reserve(events.size());
    // Walks backwards so that the first sighting of an id is its last event. The test runs before
    // the decrement, so the unsigned index still visits 0 and then stops.
    for (std::size_t index = events.size(); index-- > 0;) {
        if (later.insert(events[index].id).second) {
            lastOfEachID.push_back(index);
        }
    }
    // No id was repeated, so the list is written as it came, without a copy.
    if (lastOfEachID.size() == events.size()) {
        write(db, events, false);
        return;
    }
    std::vector<MistakeEvent> kept;
    // The indices were gathered from the back, so reversing them restores list order. For ids A,
    // B, A the indices are 2 and 1, and the events at 1 and 2 are written: B, then the later A.
    for (auto index = lastOfEachID.rbegin(); index != lastOfEachID.rend(); ++index) {
        kept.push_back(events[*index]);
    }
    write(db, kept, false);
}

std::vector<MistakeEvent> MistakeEventRows::fetchForProfile(sqlite::Connection& db, const std::string& profileID,
                                                            const std::optional<std::string>& kindID,
                                                            std::int64_t limit) {
    // SQLite takes a negative LIMIT as no limit at all, so 0 and -5 both become 1 here.
    const std::int64_t bounded = std::max<std::int64_t>(1, limit);
    const std::string select = std::string("SELECT ") + kColumns + " FROM mistake_event WHERE profile_id = ? ";
    if (kindID) {
        return fetch(db, select + "AND kind_id = ? ORDER BY at DESC, id DESC LIMIT ?", profileID, *kindID, bounded);
    }
    return fetch(db, select + "ORDER BY at DESC, id DESC LIMIT ?", profileID, bounded);
}

std::vector<MistakeEventCount> MistakeEventRows::countForProfile(sqlite::Connection& db,
                                                                const std::string& profileID) {
    // GROUP BY treats nulls as equal, so a kind's events with neither attempt nor practice result
    // share one count. SQLite sorts nulls first, which puts that group ahead of the kind's others.
    auto rows = db.prepare(
        "SELECT kind_id, attempt_id, sim_result_id, COUNT(*) AS events FROM mistake_event "
        "WHERE profile_id = ? "
        "GROUP BY kind_id, attempt_id, sim_result_id ORDER BY kind_id, attempt_id, sim_result_id");
    rows.bindAll(profileID);
    std::vector<MistakeEventCount> counts;
    while (rows.step()) {
        counts.push_back({rows.text("kind_id"), rows.optionalText("attempt_id"), rows.optionalText("sim_result_id"),
                          rows.int64("events")});
    }
    return counts;
}

std::vector<MistakeEvent> MistakeEventRows::fetchForAttempt(sqlite::Connection& db, const std::string& attemptID) {
    return fetch(db, std::string("SELECT ") + kColumns + " FROM mistake_event WHERE attempt_id = ? ORDER BY at, id",
                 attemptID);
}

std::vector<MistakeEvent> MistakeEventRows::fetchForSimResult(sqlite::Connection& db, const std::string& simResultID) {
    return fetch(db, std::string("SELECT ") + kColumns + " FROM mistake_event WHERE sim_result_id = ? ORDER BY at, id",
                 simResultID);
}

std::int64_t MistakeEventRows::deleteForProfile(sqlite::Connection& db, const std::string& profileID) {
    return deleteWhere(db, "profile_id", profileID);
}

std::int64_t MistakeEventRows::deleteForAttempt(sqlite::Connection& db, const std::string& attemptID) {
    return deleteWhere(db, "attempt_id", attemptID);
}

std::int64_t MistakeEventRows::deleteForSimResult(sqlite::Connection& db, const std::string& simResultID) {
    return deleteWhere(db, "sim_result_id", simResultID);
}

// Matches this one version exactly, across all profiles; older and newer versions stay.
std::int64_t MistakeEventRows::deleteWithDetectorVersion(sqlite::Connection& db, std::int64_t detectorVersion) {
    return deleteWhere(db, "detector_version", detectorVersion);
}

namespace {

bool mistakeRowsHoldExactly(sqlite::Connection& db, const char* column, const std::string& value,
                            const std::vector<MistakeEvent>& events) {
    // The count settles most changes without building every row's text.
    auto count = db.prepare(std::string("SELECT COUNT(*) FROM mistake_event WHERE ") + column + " = ?");
    count.bindAll(value);
    count.step();
    const auto storedCount = static_cast<std::size_t>(count.int64(0));
    // Repeated ids can only make the stored rows fewer than the events, never more. Three events
    // with ids A, B, A may match two rows, so a smaller count goes on to the full comparison.
    if (storedCount == 0 || storedCount > events.size()) {
        return storedCount == 0 && events.empty();
    }
    std::map<std::optional<std::string>, StoredRow> wanted;
    for (const auto& event : events) {
        auto row = storedRow(event);
        // Copied, not moved, because the row keeps its id as the first column for the comparison
        // below.
        auto id = row.front();
        // A later event with the same id takes the earlier one's place, as a replacing write would
        // do.
        wanted.insert_or_assign(std::move(id), std::move(row));
    }
    auto rows = db.prepare(std::string("SELECT ") + kColumns + " FROM mistake_event WHERE " + column + " = ?");
    rows.bindAll(value);
    std::size_t stored = 0;
    while (rows.step()) {
        auto row = storedRow(rows);
        const auto found = wanted.find(row.front());
        // An unknown id or a single differing column settles the answer, so the remaining rows are
        // not read.
        if (found == wanted.end() || found->second != row) {
            return false;
        }
        ++stored;
    }
    // Every row read so far matched, but a wanted event that has no row shows only in this count.
    return stored == wanted.size();
}

}  // namespace

bool MistakeEventRows::profileHoldsExactly(sqlite::Connection& db, const std::string& profileID,
                                           const std::vector<MistakeEvent>& events) {
    return mistakeRowsHoldExactly(db, "profile_id", profileID, events);
}

bool MistakeEventRows::attemptHoldsExactly(sqlite::Connection& db, const std::string& attemptID,
                                           const std::vector<MistakeEvent>& events) {
    return mistakeRowsHoldExactly(db, "attempt_id", attemptID, events);
}

}  // namespace orvane
