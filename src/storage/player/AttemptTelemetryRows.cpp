/*
 * Turns one raw player event into stored attempt data. The payload is parsed into a signal, a
 * repeated signal is dropped, and the rest is filed under the open attempt of its profile and
 * encounter, or under a newly opened one. The event row is written first, then the wave, damage,
 * supply, prayer and death-hit rows, and last the outcome. Nothing is kept in memory between
 * events: the attempt's row with outcome 'in_progress' is what ties a later signal to the same
 * attempt.
 */
#include "storage/player/AttemptTelemetryRows.h"

#include <algorithm>

#include "events/AttemptEventParser.h"
#include "foundation/RandomUuid.h"
#include "storage/player/AttemptRows.h"
#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// Picks the latest started attempt if several are in progress, and returns nothing if none is.
std::optional<std::string> openAttemptID(sqlite::Connection& db, const std::string& profileID,
                                         const std::string& encounterSlug) {
    auto row = db.prepare(
        "SELECT id FROM attempt WHERE profile_id = ? AND encounter_slug = ? "
        "AND outcome = 'in_progress' ORDER BY started_at DESC LIMIT 1");
    row.bindAll(profileID, encounterSlug);
    if (!row.step()) {
        return std::nullopt;
    }
    return row.text(0);
}

// Needs an event with a profile, as the id is read unchecked; recordAttemptEvent returns early
// without one. The start time is that of the signal at hand, so an attempt first seen at wave 12
// starts at that moment with 12 as its deepest wave.
std::string openAttempt(sqlite::Connection& db, const RawPlayerEvent& event, const ParsedAttemptSignal& signal) {
    CombatAttempt attempt;
    attempt.id = randomUuidText();
    attempt.profileID = *event.profileID;
    attempt.encounterSlug = signal.encounterSlug;
    attempt.startedAt = signal.occurredAt;
    attempt.deepestWave = signal.wave;
    attempt.source = std::string(toString(event.source));
    AttemptRows::insert(db, attempt);
    return attempt.id;
}

}  // namespace

void AttemptTelemetryRows::recordAttemptEvent(sqlite::Connection& db, const RawPlayerEvent& event) {
    if (!event.profileID) {
        return;
    }
    const auto signal = AttemptEventParser::parse(event.payloadJSON, event.receivedAt);
    if (!signal) {
        return;
    }
    // This check comes before any write because a repeated ATTEMPT_STARTED would otherwise abandon
    // the running attempt and open a second one.
    if (rowCount(db, "SELECT EXISTS(SELECT 1 FROM attempt_event WHERE event_id = ?)", signal->eventID) != 0) {
        return;
    }

    std::string attemptID;
    if (signal->type == "ATTEMPT_STARTED") {
        // A new start ends whatever was still in progress for the same profile and encounter,
        // while other encounters stay open. The update selects by profile and encounter rather
        // than by id, so it has to run before the new attempt is inserted.
        db.prepare(
              "UPDATE attempt SET outcome = 'abandoned', ended_at = ? "
              "WHERE profile_id = ? AND encounter_slug = ? AND outcome = 'in_progress'")
            .bindAll(StoredValue::text(signal->occurredAt), *event.profileID, signal->encounterSlug)
            .run();
        attemptID = openAttempt(db, event, *signal);
    } else if (auto open = openAttemptID(db, *event.profileID, signal->encounterSlug)) {
        attemptID = std::move(*open);
    } else {
        // A signal that finds no open attempt still gets one, so its data is kept even if the
        // start was never received.
        attemptID = openAttempt(db, event, *signal);
    }

    AttemptRows::insertEvent(
        db, {randomUuidText(), attemptID, signal->eventID, signal->type, signal->occurredAt, event.payloadJSON});
    recordAttemptAnalysis(db, attemptID, *signal);
}

void AttemptTelemetryRows::recordAttemptAnalysis(sqlite::Connection& db, const std::string& attemptID,
                                                 const ParsedAttemptSignal& signal) {
    recordWave(db, attemptID, signal);
    recordDamage(db, attemptID, signal);
    recordSupplies(db, attemptID, signal);
    recordPrayerImpacts(db, attemptID, signal);
    recordDeathHits(db, attemptID, signal);
    // An outcome closes the attempt at the signal's time, after which openAttemptID no longer
    // finds it under a finished outcome.
    if (signal.outcome) {
        db.prepare("UPDATE attempt SET outcome = ?, ended_at = ? WHERE id = ?")
            .bindAll(toString(*signal.outcome), StoredValue::text(signal.occurredAt), attemptID)
            .run();
    }
}

void AttemptTelemetryRows::recordWave(sqlite::Connection& db, const std::string& attemptID,
                                      const ParsedAttemptSignal& signal) {
    if (!signal.wave || *signal.wave < 0) {
        return;
    }
    // The deepest wave can only grow: with 7 stored, a signal for wave 5 leaves 7 and one for wave
    // 9 gives 9. COALESCE is needed because SQLite's two-argument MAX returns NULL if either side
    // is NULL.
    db.prepare("UPDATE attempt SET deepest_wave = MAX(COALESCE(deepest_wave, 0), ?) WHERE id = ?")
        .bindAll(*signal.wave, attemptID)
        .run();
    if (signal.type != "WAVE" && signal.type != "WAVE_COMPLETED") {
        return;
    }
    // The wave number serves as both ordinal and label, so wave 12 gives 12 and "Wave 12". A row
    // that breaks a uniqueness rule of the table is skipped and the earlier split stays.
    db.prepare(
          "INSERT OR IGNORE INTO attempt_split (id, attempt_id, event_id, ordinal, label, elapsed_ms) "
          "VALUES (?, ?, ?, ?, ?, ?)")
        .bindAll(randomUuidText(), attemptID, signal.eventID, *signal.wave, "Wave " + std::to_string(*signal.wave),
                 signal.elapsedMilliseconds)
        .run();
}

// The hits of a DEATH signal are stored only if the attempt has no damage rows yet, so a death
// that is the first report of damage still counts.
void AttemptTelemetryRows::recordDamage(sqlite::Connection& db, const std::string& attemptID,
                                        const ParsedAttemptSignal& signal) {
    if (signal.damage.empty()) {
        return;
    }
    // A death repeats the last hits already reported while the attempt ran.
    if (signal.type == "DEATH" &&
        rowCount(db, "SELECT COUNT(*) FROM attempt_damage WHERE attempt_id = ?", attemptID) > 0) {
        return;
    }
    auto insert = db.prepare(
        "INSERT INTO attempt_damage (id, attempt_id, event_id, source, amount) "
        "VALUES (?, ?, ?, ?, ?)");
    for (const auto& hit : signal.damage) {
        // A prepared statement that has been stepped must be reset before SQLite accepts new
        // bindings.
        insert.reset();
        insert.bindAll(randomUuidText(), attemptID, signal.eventID, hit.source, hit.amount).run();
    }
}

void AttemptTelemetryRows::recordSupplies(sqlite::Connection& db, const std::string& attemptID,
                                          const ParsedAttemptSignal& signal) {
    auto insert = db.prepare(
        "INSERT INTO attempt_supply (id, attempt_id, event_id, item_id, item_name, quantity, "
        "wave) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& supply : signal.supplies) {
        insert.reset();
        insert
            .bindAll(randomUuidText(), attemptID, signal.eventID, supply.itemID, supply.itemName, supply.quantity,
                     signal.wave)
            .run();
    }
}

void AttemptTelemetryRows::recordPrayerImpacts(sqlite::Connection& db, const std::string& attemptID,
                                               const ParsedAttemptSignal& signal) {
    auto insert = db.prepare(
        "INSERT INTO attempt_prayer_impact (id, attempt_id, event_id, ordinal, occurred_at, wave, source, "
        "attack_style, expected_prayer, active_prayer, correct) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The ordinal keeps the order within one signal, which the random ids cannot, and starts again
    // at 0 for the next signal.
    std::int64_t ordinal = 0;
    for (const auto& impact : signal.prayerImpacts) {
        insert.reset();
        insert
            .bindAll(randomUuidText(), attemptID, signal.eventID, ordinal++, StoredValue::text(signal.occurredAt),
                     signal.wave, impact.source, impact.attackStyle, impact.expectedPrayer, impact.activePrayer,
                     impact.correct)
            .run();
    }
}

void AttemptTelemetryRows::recordDeathHits(sqlite::Connection& db, const std::string& attemptID,
                                           const ParsedAttemptSignal& signal) {
    if (signal.type != "DEATH") {
        return;
    }
    // Keeps the last three hits at most, and the cap keeps the start iterator inside the list.
    // Five hits store indexes 2, 3 and 4 under ordinals 0, 1 and 2; two hits store both; none
    // stores nothing.
    const auto count = std::min<std::size_t>(signal.damage.size(), 3);
    auto insert = db.prepare(
        "INSERT INTO attempt_death_hit (id, attempt_id, event_id, ordinal, occurred_at, wave, source, amount, "
        "attack_style, expected_prayer, active_prayer, correct) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    std::int64_t ordinal = 0;
    for (auto hit = signal.damage.end() - static_cast<std::ptrdiff_t>(count); hit != signal.damage.end(); ++hit) {
        insert.reset();
        insert
            .bindAll(randomUuidText(), attemptID, signal.eventID, ordinal++, StoredValue::text(signal.occurredAt),
                     signal.wave, hit->source, hit->amount, hit->attackStyle, hit->expectedPrayer, hit->activePrayer,
                     hit->correctPrayer)
            .run();
    }
}

}  // namespace orvane
