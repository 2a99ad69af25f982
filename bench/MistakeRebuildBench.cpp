// A full mistake rebuild of one profile as saved drills, companion posts and
// reloads start it: 500 recorded attempts of about 300 prayer impacts and 100
// supply uses each and 1,000 practice results, derived with the shipped
// detectors and kinds and written back. Aim: under 250 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "features/mistakes/MistakeDetectorDerivation.h"
#include "sim/SimResultMetrics.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/player/StoredValue.h"
#include "storage/sqlite/Connection.h"

namespace {

using namespace orvane;
namespace fs = std::filesystem;

constexpr int kRebuildAttempts = 500;
constexpr int kImpactsPerAttempt = 300;
constexpr int kSuppliesPerAttempt = 100;
constexpr int kPracticeResults = 1'000;

std::string rebuildBenchTime(std::int64_t milliseconds) {
    return StoredValue::text(Instant{std::chrono::milliseconds(milliseconds)});
}

// Rows written straight into a fresh store, in one transaction.
void fillRebuildHistory(const fs::path& file) {
    {
        SQLitePlayerDatabase store(file, file.parent_path() / "Backups", Instant{});
        PlayerProfile profile;
        profile.id = "p1";
        profile.name = "Bench";
        profile.isActive = true;
        store.createProfile(profile);
    }
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadWriteCreate);
    db.execute("BEGIN");
    auto attempt = db.prepare(
        "INSERT INTO attempt (id, profile_id, encounter_slug, started_at, ended_at, outcome, deepest_wave, source) "
        "VALUES (?, 'p1', 'inferno', ?, ?, ?, 60, 'runelite_connect')");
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
    for (int a = 0; a < kRebuildAttempts; ++a) {
        const std::string attemptID = "a" + std::to_string(a);
        const std::int64_t start = 1'700'000'000'000 + std::int64_t{a} * 3'600'000;
        const std::int64_t end = start + 600 * kImpactsPerAttempt;
        attempt.reset();
        attempt.bindAll(attemptID, rebuildBenchTime(start), rebuildBenchTime(end), a % 3 == 0 ? "death" : "completed")
            .run();
        for (int i = 0; i < kImpactsPerAttempt; ++i) {
            const std::string eventID = attemptID + "-i" + std::to_string(i);
            const std::string expected = prayers[(i / 3) % 2];
            const bool wrong = i % 9 == 0;
            impact.reset();
            impact
                .bindAll(eventID, attemptID, eventID, rebuildBenchTime(start + 600 * i), std::int64_t{i / 5 + 1},
                         std::string(sources[i % 3]), expected, expected,
                         std::string(wrong ? prayers[(i / 3 + 1) % 2] : expected.c_str()), wrong ? 0 : 1)
                .run();
        }
        for (int s = 0; s < kSuppliesPerAttempt; ++s) {
            const std::string eventID = attemptID + "-s" + std::to_string(s);
            event.reset();
            event.bindAll(eventID, attemptID, eventID, "SUPPLY_USED", rebuildBenchTime(start + 1'800 * s + 300)).run();
            supply.reset();
            supply
                .bindAll(eventID, attemptID, eventID, std::int64_t{s % 3}, std::string(items[s % 3]),
                         std::int64_t{(s * 3) / 5 + 1})
                .run();
        }
    }
    auto drill = db.prepare(
        "INSERT INTO sim_result (id, profile_id, scenario_slug, mode, seed, duration_ms, accuracy, metrics_json, "
        "recorded_at) VALUES (?, 'p1', 'jad-waves', 'graded', '1', 60000, 0.8, ?, ?)");
    const auto metrics = SimResultMetrics::make({400, 1500, 900, 2100, 300}, 4, 120, 6).encodeJSONString();
    for (int d = 0; d < kPracticeResults; ++d) {
        drill.reset();
        drill.bindAll("d" + std::to_string(d), metrics, rebuildBenchTime(1'600'000'000'000 + std::int64_t{d} * 60'000))
            .run();
    }
    db.execute("COMMIT");
}

void MistakeRebuild(benchmark::State& state) {
    const auto folder = bench::benchFolder("mistake-rebuild");
    fillRebuildHistory(folder / "player.db");
    const auto kinds =
        SQLiteGameDatabase(ORVANE_BUILT_GAME_DB, SQLiteGameDatabase::supportedSchemaVersion).fetchMistakeKinds();
    {
        SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", Instant{});
        const MistakeDetectorDerivation derivation;
        MistakeBackfillSummary summary;
        for (auto _ : state) {
            // Every run writes: the stored events are cleared beforehand.
            state.PauseTiming();
            store.deleteMistakeEventsForProfile("p1");
            state.ResumeTiming();
            summary = store.rebuildMistakeEvents(std::string("p1"), kinds, derivation);
        }
        state.counters["attempts"] = static_cast<double>(summary.attemptsProcessed);
        state.counters["drills"] = static_cast<double>(summary.drillsProcessed);
        state.counters["events"] = static_cast<double>(summary.eventsUpserted);
    }
    fs::remove_all(folder);
}
BENCHMARK(MistakeRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
