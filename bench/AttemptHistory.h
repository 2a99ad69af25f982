/*
 * Fills a player store with a repeatable history and provides a plain SQLite read to compare the
 * attempt benchmarks with. The fill derives ids, times and outcomes from loop counters and the
 * given shape, so the same shape produces the same rows. Both functions open their own connection
 * to the store file, and the fill must have committed before the read can see its rows.
 */
#pragma once

// Recorded fights and practice results of one profile, written straight
// into a player store as the telemetry ingest would have filed them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "sim/SimResultMetrics.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/player/StoredValue.h"
#include "storage/sqlite/Connection.h"

namespace orvane::bench {

struct AttemptHistoryShape {
    std::string profileID = "p1";
    int attempts = 500;
    int impactsPerAttempt = 300;
    int suppliesPerAttempt = 100;
    int practiceResults = 1'000;
    // The first attempt's start, in milliseconds since the epoch; one an hour after.
    std::int64_t firstStartMs = 1'700'000'000'000;
};

// Using the storage layer's own conversion keeps these times in the text form that its other code
// writes.
inline std::string attemptHistoryTime(std::int64_t milliseconds) {
    return StoredValue::text(Instant{std::chrono::milliseconds(milliseconds)});
}

// Adds the rows in one transaction to a store whose profile already exists.
inline void fillAttemptHistory(const std::filesystem::path& file, const AttemptHistoryShape& shape) {
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadWriteCreate);
    db.execute("BEGIN");
    // Each statement is prepared once and reused for the whole fill, which is why a reset comes
    // before every new set of bound values.
    auto attempt = db.prepare(
        "INSERT INTO attempt (id, profile_id, encounter_slug, started_at, ended_at, outcome, deepest_wave, source) "
        "VALUES (?, ?, 'inferno', ?, ?, ?, 60, 'runelite_connect')");
    auto event = db.prepare(
        "INSERT INTO attempt_event (id, attempt_id, event_id, type, occurred_at, payload_json) VALUES (?, ?, ?, ?, ?, "
        "'{}')");
    auto impact = db.prepare(
        "INSERT INTO attempt_prayer_impact (id, attempt_id, event_id, ordinal, occurred_at, wave, source, "
        "attack_style, expected_prayer, active_prayer, correct) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)");
    auto supply = db.prepare(
        "INSERT INTO attempt_supply (id, attempt_id, event_id, item_id, item_name, quantity, wave) "
        "VALUES (?, ?, ?, ?, ?, 1, ?)");
    const char* sources[] = {"jad-1", "jad-2", "jad-3"};
    const char* prayers[] = {"magic", "ranged"};
    const char* items[] = {"Saradomin brew(4)", "Super restore(4)", "Shark"};
    for (int a = 0; a < shape.attempts; ++a) {
        const std::string attemptID = shape.profileID + "-a" + std::to_string(a);
        // The index is widened before multiplying, because a 32-bit product would overflow from
        // attempt 597 on.
        const std::int64_t start = shape.firstStartMs + std::int64_t{a} * 3'600'000;
        // Impacts are 600 ms apart, so 300 of them make an attempt of 180,000 ms.
        const std::int64_t end = start + std::int64_t{600} * shape.impactsPerAttempt;
        attempt.reset();
        attempt
            .bindAll(attemptID, shape.profileID, attemptHistoryTime(start), attemptHistoryTime(end),
                     a % 3 == 0 ? "death" : "completed")
            .run();
        for (int i = 0; i < shape.impactsPerAttempt; ++i) {
            const std::string eventID = attemptID + "-i" + std::to_string(i);
            // The expected prayer changes after every three impacts: 0 to 2 are magic, 3 to 5
            // ranged. The same text is bound as the attack style.
            const std::string expected = prayers[(i / 3) % 2];
            // Every ninth impact has the other prayer active. Impact 9 expects ranged, since 9 / 3
            // is odd, and is stored with magic active and correct set to 0.
            const bool wrong = i % 9 == 0;
            impact.reset();
            impact
                .bindAll(eventID, attemptID, eventID, attemptHistoryTime(start + 600 * i), std::int64_t{i / 5 + 1},
                         std::string(sources[i % 3]), expected, expected,
                         wrong ? std::string(prayers[(i / 3 + 1) % 2]) : expected, wrong ? 0 : 1)
                .run();
        }
        // Supply s is used 300 ms after impact 3s and gets the same wave. Supply 4 comes at 7,500
        // ms, just after impact 12 at 7,200 ms, and both land in wave 3.
        for (int s = 0; s < shape.suppliesPerAttempt; ++s) {
            const std::string eventID = attemptID + "-s" + std::to_string(s);
            // The event row goes in before the supply row that refers to it by event_id.
            event.reset();
            event.bindAll(eventID, attemptID, eventID, "SUPPLY_USED", attemptHistoryTime(start + 1'800 * s + 300))
                .run();
            supply.reset();
            supply
                .bindAll(eventID, attemptID, eventID, std::int64_t{s % 3}, std::string(items[s % 3]),
                         std::int64_t{(s * 3) / 5 + 1})
                .run();
        }
    }
    auto drill = db.prepare(
        "INSERT INTO sim_result (id, profile_id, scenario_slug, mode, seed, duration_ms, accuracy, metrics_json, "
        "recorded_at) VALUES (?, ?, 'jad-waves', 'graded', '1', 60000, 0.8, ?, ?)");
    // Encoded once, as every practice result stores the same metrics.
    const auto metrics = SimResultMetrics::make({400, 1500, 900, 2100, 300}, 4, 120, 6).encodeJSONString();
    for (int d = 0; d < shape.practiceResults; ++d) {
        drill.reset();
        // Results start a day before the first attempt, one a minute, so up to 1,440 of them fall
        // before any fight.
        drill
            .bindAll(shape.profileID + "-d" + std::to_string(d), shape.profileID, metrics,
                     attemptHistoryTime(shape.firstStartMs - 86'400'000 + std::int64_t{d} * 60'000))
            .run();
    }
    // Nothing is kept until this point; an exception on the way here leaves the transaction
    // uncommitted.
    db.execute("COMMIT");
}

// The anchor of the attempt benchmarks, in the same run: raw SQLite reading
// every prayer impact and supply row of the profile's newest `attempts`
// attempts, milliseconds by the wall clock.
inline double rawAttemptRowsReadMs(const std::filesystem::path& file, const std::string& profileID, int attempts) {
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadOnly);
    const auto start = std::chrono::steady_clock::now();
    // The table name is joined into the text because SQL parameters can stand for values but not
    // for names. Both names are fixed here, while the profile and the limit are bound.
    for (const char* table : {"attempt_prayer_impact", "attempt_supply"}) {
        auto rows = db.prepare(std::string("SELECT c.* FROM ") + table +
                               " c JOIN (SELECT id FROM attempt WHERE profile_id = ? ORDER BY started_at DESC LIMIT ?) "
                               "a ON a.id = c.attempt_id");
        rows.bindAll(profileID, attempts);
        while (rows.step()) {
            // Reading every column makes the figure include fetching the values, not just stepping
            // over the rows.
            for (int column = 0; column < rows.columnCount(); ++column) {
                benchmark::DoNotOptimize(rows.text(column));
            }
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace orvane::bench
