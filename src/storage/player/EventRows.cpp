/*
 * Maps rows of the `event` table to RawPlayerEvent and back, and works out which profile an event
 * belongs to. The reads that return whole events select the columns of kSelect and pass each row
 * through `read`, which looks columns up by name, so the two must change together. RSNs are
 * compared by the key from PlayerEventParser::normalizedRSN; SQL does not compute it, so those
 * methods fetch a broader set of rows and filter it here. An event stored without a profile can be
 * listed by name, counted, fetched by key and then given a profile through `setProfile`.
 */
#include "storage/player/EventRows.h"

#include <algorithm>
#include <tuple>

#include "events/PlayerEventParser.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

constexpr const char* kSelect =
    "SELECT id, profile_id, source, external_id, received_at, type, rsn, payload_json, parse_error FROM event ";

// Unmatched Dink events that carry a readable RSN.
constexpr const char* kUnmatchedNamed =
    "FROM event WHERE profile_id IS NULL AND source = ? AND rsn IS NOT NULL AND TRIM(rsn) <> '' ";

// One profile whose name matches an event's. A live profile beats an
// archived one, the active one beats the others, then the oldest wins by its
// creation instant (text order misleads when old rows lack the fraction).
struct EventProfileCandidate {
    std::string id;
    bool isActive = false;
    bool isArchived = false;
    Instant createdAt;
    // The profile's rowid, the last tie-breaker; rowids are unique, so two candidates never
    // compare as equal.
    std::int64_t position = 0;

    // Compares the tuples left to right, with false before true. A live inactive profile (false,
    // true, ...) therefore beats an archived active one (true, false, ...), because the archived
    // flag is looked at before the active one.
    bool precedes(const EventProfileCandidate& other) const {
        return std::tuple(isArchived, !isActive, createdAt, position) <
               std::tuple(other.isArchived, !other.isActive, other.createdAt, other.position);
    }
};

// Takes at most one row from a statement that is already bound; no row is an ordinary result, not
// an error.
std::optional<RawPlayerEvent> first(sqlite::Statement& rows) {
    if (!rows.step()) {
        return std::nullopt;
    }
    return EventRows::read(rows);
}

}  // namespace

RawPlayerEvent EventRows::read(const sqlite::Statement& row) {
    RawPlayerEvent event;
    event.id = row.text("id");
    event.profileID = row.optionalText("profile_id");
    const auto sourceText = row.text("source");
    const auto source = fromString<PlayerEventSource>(sourceText);
    // An unknown source throws rather than falling back to a default, so one such row makes the
    // whole fetch that meets it fail.
    if (!source) {
        throw PlayerDatabaseError::invalidStoredValue("event source", sourceText);
    }
    event.source = *source;
    event.externalID = row.text("external_id");
    event.receivedAt = StoredValue::date(row, "received_at");
    event.type = row.optionalText("type");
    event.rsn = row.optionalText("rsn");
    event.payloadJSON = row.text("payload_json");
    event.hasParseError = row.flag("parse_error");
    return event;
}

// Scans every profile, as the key is computed per row, and keeps the best match so far according
// to `precedes`.
std::optional<std::string> EventRows::matchProfileID(sqlite::Connection& db, const std::optional<std::string>& rsn) {
    if (!rsn) {
        return std::nullopt;
    }
    const auto key = PlayerEventParser::normalizedRSN(*rsn);
    // Insertion order breaks a tie of creation instants: an imported copy
    // carries its original's instant but was stored after it.
    auto rows = db.prepare("SELECT rowid AS position, id, rsn, name, is_active, archived, created_at FROM profile");
    std::optional<EventProfileCandidate> best;
    while (rows.step()) {
        // Only an absent RSN falls back to the name. A profile that has an RSN is never matched by
        // its name, even when the name would fit.
        const auto name = rows.optionalText("rsn").value_or(rows.text("name"));
        if (PlayerEventParser::normalizedRSN(name) != key) {
            continue;
        }
        // The values follow the field order of EventProfileCandidate. The two flags sit side by
        // side, so swapping them would still compile and silently change which profile wins.
        EventProfileCandidate candidate{rows.text("id"), rows.flag("is_active"), rows.flag("archived"),
                                        StoredValue::date(rows, "created_at"), rows.int64("position")};
        if (!best || candidate.precedes(*best)) {
            best = std::move(candidate);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->id;
}

// The returned row may carry another source than the one asked for: an event stored from the
// journal is found when the same external id arrives through Connect, and the other way round.
std::optional<RawPlayerEvent> EventRows::findStored(sqlite::Connection& db, PlayerEventSource source,
                                                    const std::string& externalID) {
    if (source == PlayerEventSource::dink) {
        auto rows = db.prepare(std::string(kSelect) + "WHERE source = ? AND external_id = ? LIMIT 1");
        rows.bindAll(toString(PlayerEventSource::dink), externalID);
        return first(rows);
    }
    // The source argument is not bound here; both companion sources are searched whichever of them
    // was passed.
    auto rows = db.prepare(std::string(kSelect) + "WHERE source IN (?, ?) AND external_id = ? LIMIT 1");
    rows.bindAll(toString(PlayerEventSource::runeLiteJournal), toString(PlayerEventSource::runeLiteConnect),
                 externalID);
    return first(rows);
}

std::optional<RawPlayerEvent> EventRows::fetchOne(sqlite::Connection& db, const std::string& id) {
    auto rows = db.prepare(std::string(kSelect) + "WHERE id = ?");
    rows.bindAll(id);
    return first(rows);
}

// Values are bound by position, so their order must match the column list. Source and time are
// written as the text forms that `read` turns back. No lookup for an existing event happens here;
// `findStored` does that.
void EventRows::insert(sqlite::Connection& db, const RawPlayerEvent& event) {
    db.prepare(
          "INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, payload_json, "
          "parse_error) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(event.id, event.profileID, toString(event.source), event.externalID,
                 StoredValue::text(event.receivedAt), event.type, event.rsn, event.payloadJSON, event.hasParseError)
        .run();
}

std::vector<RawPlayerEvent> EventRows::fetchRecent(sqlite::Connection& db, const std::optional<std::string>& profileID,
                                                   std::int64_t limit) {
    // The id settles the order of events received at the same instant, so the cut made by LIMIT is
    // stable between calls.
    auto rows = db.prepare(std::string(kSelect) + (profileID ? "WHERE profile_id = ? " : "") +
                           "ORDER BY received_at DESC, id DESC LIMIT ?");
    // The profile placeholder exists only when a profile is given, so the limit is parameter 2
    // with a profile and parameter 1 without.
    int index = 0;
    if (profileID) {
        rows.bind(++index, *profileID);
    }
    // SQLite reads a negative LIMIT as no limit at all, so without the clamp -1 would return the
    // whole table instead of nothing.
    rows.bind(++index, std::max<std::int64_t>(limit, 0));
    std::vector<RawPlayerEvent> events;
    while (rows.step()) {
        events.push_back(read(rows));
    }
    return events;
}

// Groups by the RSN as stored, not by its key, so two spellings of one name give two summaries.
// The limit counts names, not events.
std::vector<UnmatchedRSNSummary> EventRows::fetchUnmatchedRSNSummaries(sqlite::Connection& db, std::int64_t limit) {
    auto rows = db.prepare(std::string("SELECT rsn, COUNT(*) AS event_count, MAX(received_at) AS last_received_at ") +
                           kUnmatchedNamed + "GROUP BY rsn ORDER BY last_received_at DESC, rsn ASC LIMIT ?");
    // The source placeholder sits inside kUnmatchedNamed, ahead of the LIMIT one, so it is bound
    // first.
    rows.bindAll(toString(PlayerEventSource::dink), std::max<std::int64_t>(limit, 0));
    std::vector<UnmatchedRSNSummary> summaries;
    while (rows.step()) {
        summaries.push_back({rows.text("rsn"), rows.int64("event_count"), StoredValue::date(rows, "last_received_at")});
    }
    return summaries;
}

std::int64_t EventRows::countUnmatchedRSNEvents(sqlite::Connection& db, const std::set<std::string>& ignoredRSNs) {
    // Grouped by name so the unmatched-events index serves it: it runs after
    // every Dink post, and a row per event would read every Dink event.
    auto rows = db.prepare(std::string("SELECT rsn, COUNT(*) AS event_count ") + kUnmatchedNamed + "GROUP BY rsn");
    rows.bindAll(toString(PlayerEventSource::dink));
    std::int64_t count = 0;
    while (rows.step()) {
        // The set must hold normalised keys, since the stored name is normalised before the
        // lookup. With groups of 3 and 2 events and the second name ignored, the count is 3;
        // several spellings of one ignored name all drop out.
        if (!ignoredRSNs.contains(PlayerEventParser::normalizedRSN(rows.text("rsn")))) {
            count += rows.int64("event_count");
        }
    }
    return count;
}

// The key must already be normalised by the caller, as it is compared as given. SQL picks and
// orders the candidates, and the loop drops other names without disturbing that order.
std::vector<RawPlayerEvent> EventRows::fetchUnmatched(sqlite::Connection& db, const std::string& normalizedRSN) {
    // Companion captures come along: their snapshots are taken once they have a profile.
    auto rows = db.prepare(std::string(kSelect) +
                           "WHERE profile_id IS NULL AND rsn IS NOT NULL AND (source = ? OR (source IN (?, ?) "
                           "AND type IN ('EQUIPMENT_CHANGED', 'INVENTORY_SNAPSHOT', 'BANK_SNAPSHOT'))) "
                           "ORDER BY received_at, id");
    rows.bindAll(toString(PlayerEventSource::dink), toString(PlayerEventSource::runeLiteJournal),
                 toString(PlayerEventSource::runeLiteConnect));
    std::vector<RawPlayerEvent> events;
    while (rows.step()) {
        if (PlayerEventParser::normalizedRSN(rows.text("rsn")) == normalizedRSN) {
            events.push_back(read(rows));
        }
    }
    return events;
}

// A snapshot points at its event through the event's external id, not its row id. Each type is
// checked against its own table, so an event leaves this list once that table holds a row for it.
// Events with a parse error are left out.
std::vector<RawPlayerEvent> EventRows::fetchUncapturedSnapshotEvents(sqlite::Connection& db,
                                                                     const std::string& profileID) {
    auto rows =
        db.prepare(std::string(kSelect) +
                   "WHERE profile_id = ? AND parse_error = 0 AND ("
                   "(type = 'EQUIPMENT_CHANGED' AND NOT EXISTS "
                   "(SELECT 1 FROM gear_snapshot WHERE gear_snapshot.event_id = event.external_id)) OR "
                   "(type = 'INVENTORY_SNAPSHOT' AND NOT EXISTS "
                   "(SELECT 1 FROM inventory_snapshot WHERE inventory_snapshot.event_id = event.external_id)) OR "
                   "(type = 'BANK_SNAPSHOT' AND NOT EXISTS "
                   "(SELECT 1 FROM bank_snapshot WHERE bank_snapshot.event_id = event.external_id))) "
                   "ORDER BY received_at, id");
    rows.bindAll(profileID);
    std::vector<RawPlayerEvent> events;
    while (rows.step()) {
        events.push_back(read(rows));
    }
    return events;
}

// The type is matched exactly as stored, and events flagged with a parse error are skipped.
std::vector<RawPlayerEvent> EventRows::fetchOfType(sqlite::Connection& db, const std::string& profileID,
                                                   PlayerEventSource source, const std::string& type) {
    auto rows = db.prepare(std::string(kSelect) +
                           "WHERE profile_id = ? AND source = ? AND type = ? AND parse_error = 0 "
                           "ORDER BY received_at, id");
    rows.bindAll(profileID, toString(source), type);
    std::vector<RawPlayerEvent> events;
    while (rows.step()) {
        events.push_back(read(rows));
    }
    return events;
}

// Replaces whatever profile the event had, without checking for one first; an unknown event id
// matches no row and changes nothing.
void EventRows::setProfile(sqlite::Connection& db, const std::string& eventID, const std::string& profileID) {
    db.prepare("UPDATE event SET profile_id = ? WHERE id = ?").bindAll(profileID, eventID).run();
}

}  // namespace orvane
