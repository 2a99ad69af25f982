/*
 * Moves combat attempts between the player database and their records. A plain read touches the
 * attempt table alone, while a detail adds six child lists, each fetched from its own table by
 * attempt id. A manual entry goes the other way: its input is normalised into an attempt and one
 * JSON event, and both rows are inserted. Everything runs on the caller's connection and no
 * transaction is opened here, so a caller that needs several steps to hold together has to supply
 * one.
 */
#include "storage/player/AttemptRows.h"

#include <chrono>

#include "events/EventSlug.h"
#include "foundation/Json.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// Ends in a space because callers append their WHERE clause directly. The read method takes these
// columns by name.
constexpr const char* kSelectAttempt =
    "SELECT id, profile_id, encounter_slug, started_at, ended_at, outcome, deepest_wave, source FROM attempt ";

// Keeps NULL apart from false: NULL gives no value, 0 gives false and any other number gives true.
std::optional<bool> optionalFlag(const sqlite::Statement& row, std::string_view column) {
    const auto value = row.optionalInt64(column);
    if (!value) {
        return std::nullopt;
    }
    return *value != 0;
}

// The SQL must take the attempt id as its only parameter and set its own order, since rows are
// appended as they come. No rows gives an empty list.
template <typename T, typename Read>
std::vector<T> children(sqlite::Connection& db, const std::string& sql, const std::string& attemptID, Read read) {
    auto rows = db.prepare(sql);
    rows.bindAll(attemptID);
    std::vector<T> list;
    while (rows.step()) {
        list.push_back(read(rows));
    }
    return list;
}

}  // namespace

// Expects a statement already stepped onto a row with the columns of kSelectAttempt. An outcome
// that matches no known value throws, so damaged text is not passed on as some default.
CombatAttempt AttemptRows::read(const sqlite::Statement& row) {
    CombatAttempt attempt;
    attempt.id = row.text("id");
    attempt.profileID = row.text("profile_id");
    attempt.encounterSlug = row.text("encounter_slug");
    attempt.startedAt = StoredValue::date(row, "started_at");
    attempt.endedAt = StoredValue::optionalDate(row, "ended_at");
    // Kept as text so that the error can quote what was stored.
    const auto outcomeText = row.text("outcome");
    const auto outcome = fromString<AttemptOutcome>(outcomeText);
    if (!outcome) {
        throw PlayerDatabaseError::invalidStoredValue("attempt outcome", outcomeText);
    }
    attempt.outcome = *outcome;
    attempt.deepestWave = row.optionalInt64("deepest_wave");
    attempt.source = row.text("source");
    return attempt;
}

// The ordinal that the query also selects is not copied; it serves only to order impacts with the
// same time.
AttemptPrayerImpact AttemptRows::readPrayerImpact(const sqlite::Statement& row) {
    AttemptPrayerImpact impact;
    impact.id = row.text("id");
    impact.attemptID = row.text("attempt_id");
    impact.eventID = row.text("event_id");
    impact.occurredAt = StoredValue::date(row, "occurred_at");
    impact.wave = row.optionalInt64("wave");
    impact.source = row.text("source");
    impact.attackStyle = row.optionalText("attack_style");
    impact.expectedPrayer = row.optionalText("expected_prayer");
    impact.activePrayer = row.optionalText("active_prayer");
    impact.correct = row.flag("correct");
    return impact;
}

// Unlike a prayer impact, a death hit may leave open whether the prayer was correct, so that
// column goes through optionalFlag. The ordinal is part of this record and also sets the order of
// the list.
AttemptDeathHit AttemptRows::readDeathHit(const sqlite::Statement& row) {
    AttemptDeathHit hit;
    hit.id = row.text("id");
    hit.attemptID = row.text("attempt_id");
    hit.eventID = row.text("event_id");
    hit.ordinal = row.int64("ordinal");
    hit.occurredAt = StoredValue::date(row, "occurred_at");
    hit.wave = row.optionalInt64("wave");
    hit.source = row.text("source");
    hit.amount = row.int64("amount");
    hit.attackStyle = row.optionalText("attack_style");
    hit.expectedPrayer = row.optionalText("expected_prayer");
    hit.activePrayer = row.optionalText("active_prayer");
    hit.correct = optionalFlag(row, "correct");
    return hit;
}

std::vector<CombatAttempt> AttemptRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                              const std::optional<std::string>& encounterSlug) {
    // Only fixed text is joined into the SQL; the values are bound. With a slug the clause reads
    // "WHERE profile_id = ? AND encounter_slug = ?", without one it ends after the profile. The id
    // settles the order of attempts with equal start times, so repeated reads agree.
    auto rows = db.prepare(std::string(kSelectAttempt) + "WHERE profile_id = ? " +
                           (encounterSlug ? "AND encounter_slug = ? " : "") + "ORDER BY started_at DESC, id DESC");
    // Bound by position, counting from 1, because the second parameter exists only when a slug is
    // given.
    rows.bind(1, profileID);
    if (encounterSlug) {
        rows.bind(2, *encounterSlug);
    }
    std::vector<CombatAttempt> attempts;
    while (rows.step()) {
        attempts.push_back(read(rows));
    }
    return attempts;
}

std::optional<CombatAttempt> AttemptRows::fetchOne(sqlite::Connection& db, const std::string& id) {
    auto row = db.prepare(std::string(kSelectAttempt) + "WHERE id = ?");
    row.bindAll(id);
    if (!row.step()) {
        return std::nullopt;
    }
    return read(row);
}

// An unknown id returns no value before the child queries run, so a caller can tell a missing
// attempt from one whose lists are empty. The child reads are separate queries and see one
// consistent state only within a transaction.
std::optional<AttemptDetail> AttemptRows::fetchDetail(sqlite::Connection& db, const std::string& id) {
    auto attempt = fetchOne(db, id);
    if (!attempt) {
        return std::nullopt;
    }
    AttemptDetail detail;
    detail.attempt = std::move(*attempt);
    // The id breaks ties between events with the same time, which keeps the order stable from one
    // read to the next.
    detail.events = children<AttemptEventRecord>(
        db,
        "SELECT id, attempt_id, event_id, type, occurred_at, payload_json FROM attempt_event "
        "WHERE attempt_id = ? ORDER BY occurred_at, id",
        id, [](const sqlite::Statement& row) {
            return AttemptEventRecord{row.text("id"),
                                      row.text("attempt_id"),
                                      row.text("event_id"),
                                      row.text("type"),
                                      StoredValue::date(row, "occurred_at"),
                                      row.text("payload_json")};
        });
    detail.splits = children<AttemptSplit>(
        db,
        "SELECT id, attempt_id, event_id, ordinal, label, elapsed_ms FROM attempt_split "
        "WHERE attempt_id = ? ORDER BY ordinal, id",
        id, [](const sqlite::Statement& row) {
            return AttemptSplit{row.text("id"),       row.text("attempt_id"), row.text("event_id"),
                                row.int64("ordinal"), row.text("label"),      row.optionalInt64("elapsed_ms")};
        });
    // The largest amounts come first, unlike the other lists, which follow time, ordinal or wave.
    detail.damage =
        children<AttemptDamage>(db,
                                "SELECT id, attempt_id, event_id, source, amount FROM attempt_damage "
                                "WHERE attempt_id = ? ORDER BY amount DESC, id",
                                id, [](const sqlite::Statement& row) {
                                    return AttemptDamage{row.text("id"), row.text("attempt_id"), row.text("event_id"),
                                                         row.text("source"), row.int64("amount")};
                                });
    // SQLite sorts NULL first, so supplies without a wave come before those of the lowest wave.
    detail.supplies = children<AttemptSupplyUse>(
        db,
        "SELECT id, attempt_id, event_id, item_id, item_name, quantity, wave FROM attempt_supply "
        "WHERE attempt_id = ? ORDER BY wave, id",
        id, [](const sqlite::Statement& row) {
            return AttemptSupplyUse{row.text("id"),
                                    row.text("attempt_id"),
                                    row.text("event_id"),
                                    row.optionalInt64("item_id"),
                                    row.optionalText("item_name"),
                                    row.int64("quantity"),
                                    row.optionalInt64("wave")};
        });
    detail.prayerImpacts = children<AttemptPrayerImpact>(
        db,
        "SELECT id, attempt_id, event_id, ordinal, occurred_at, wave, source, attack_style, expected_prayer, "
        "active_prayer, correct FROM attempt_prayer_impact WHERE attempt_id = ? ORDER BY occurred_at, ordinal, id",
        id, readPrayerImpact);
    detail.deathHits = children<AttemptDeathHit>(
        db,
        "SELECT id, attempt_id, event_id, ordinal, occurred_at, wave, source, amount, attack_style, "
        "expected_prayer, active_prayer, correct FROM attempt_death_hit WHERE attempt_id = ? ORDER BY ordinal, id",
        id, readDeathHit);
    return detail;
}

// The values are bound by position and have to stay in the column order of the statement. Dates go
// through StoredValue, as they do when read back, and the outcome is written as the text that read
// parses.
void AttemptRows::insert(sqlite::Connection& db, const CombatAttempt& attempt) {
    db.prepare(
          "INSERT INTO attempt (id, profile_id, encounter_slug, started_at, ended_at, outcome, deepest_wave, "
          "source) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(attempt.id, attempt.profileID, attempt.encounterSlug, StoredValue::text(attempt.startedAt),
                 StoredValue::text(attempt.endedAt), toString(attempt.outcome), attempt.deepestWave, attempt.source)
        .run();
}

// The attempt row should already exist, because attempt_id refers to it. The record has two ids of
// its own: id names this row, event_id the event it stands for.
void AttemptRows::insertEvent(sqlite::Connection& db, const AttemptEventRecord& event) {
    db.prepare(
          "INSERT INTO attempt_event (id, attempt_id, event_id, type, occurred_at, payload_json) "
          "VALUES (?, ?, ?, ?, ?, ?)")
        .bindAll(event.id, event.attemptID, event.eventID, event.type, StoredValue::text(event.occurredAt),
                 event.payloadJSON)
        .run();
}

// The caller supplies the attempt id, which also forms the event id. The given time is the start
// of an attempt in progress but the end of any other. The returned attempt holds the normalised
// slug and computed times that were written, not the raw input.
CombatAttempt AttemptRows::insertManual(sqlite::Connection& db, const std::string& profileID,
                                        const std::string& encounterSlug, AttemptOutcome outcome,
                                        std::optional<std::int64_t> deepestWave,
                                        std::optional<std::int64_t> durationSeconds,
                                        const std::optional<std::string>& notes, Instant startedAt,
                                        const std::string& id) {
    // Made once and used for both the row and the payload, so that the two name the encounter
    // alike.
    const auto slug = EventSlug::make(encounterSlug);
    std::optional<std::string> trimmedNotes;
    if (notes) {
        const auto trimmed = whitespace::trim(*notes);
        // Notes that are only whitespace count as none and leave no key in the payload.
        if (!trimmed.empty()) {
            trimmedNotes = std::string(trimmed);
        }
    }
    // A negative duration counts as none.
    const std::int64_t duration = durationSeconds.value_or(-1);
    const bool hasDuration = duration >= 0;

    CombatAttempt attempt;
    attempt.id = id;
    attempt.profileID = profileID;
    attempt.encounterSlug = slug;
    attempt.outcome = outcome;
    attempt.deepestWave = deepestWave;
    attempt.source = "manual";
    // An attempt in progress keeps the given time as its start and has no end.
    if (outcome == AttemptOutcome::inProgress) {
        attempt.startedAt = startedAt;
    } else {
        // For a finished attempt the given time is its end.
        attempt.startedAt = hasDuration ? startedAt - std::chrono::seconds(duration) : startedAt;
        // With a given time of 12:00:00 and a duration of 90 seconds, the attempt starts at
        // 11:58:30 and ends at 12:00:00. Without a duration, start and end are the same.
        attempt.endedAt = startedAt;
    }

    // Optional values are added only when present, so a reader sees a missing key and not a null.
    Json payload = Json::object();
    payload["encounter"] = slug;
    payload["outcome"] = std::string(toString(outcome));
    if (deepestWave) {
        payload["wave"] = *deepestWave;
    }
    if (hasDuration) {
        payload["durationSeconds"] = duration;
    }
    if (trimmedNotes) {
        payload["notes"] = *trimmedNotes;
    }
    std::string payloadText;
    // dump throws a type_error when a string is not valid UTF-8, which is turned into the
    // database's own error here. Doing this before the inserts means that such input leaves no
    // attempt row behind.
    try {
        payloadText = payload.dump();
    } catch (const Json::type_error&) {
        throw PlayerDatabaseError::invalidStoredValue("attempt payload", "<non-utf8>");
    }

    // The attempt goes in first so that the event's attempt_id names an existing row.
    insert(db, attempt);
    // The row id is random, while the event id follows from the attempt: id "a1" gives
    // "manual-a1". The event is dated with the given time, which for a finished attempt is its
    // end.
    insertEvent(db, {randomUuidText(), id, "manual-" + id, "MANUAL", startedAt, payloadText});
    return attempt;
}

}  // namespace orvane
