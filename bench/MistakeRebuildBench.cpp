// A full mistake rebuild of one profile as saved drills, companion posts and
// reloads start it: 500 recorded attempts of about 300 prayer impacts and 100
// supply uses each and 1,000 practice results, derived with the shipped
// detectors and kinds and written back. Aim: under 250 ms. The anchor, in the
// same run on a copy of the same store: raw SQLite reading every prayer impact
// and supply row of the profile and replacing its stored mistake events in
// one transaction, the least any rebuild must do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AttemptHistory.h"
#include "BenchFolder.h"
#include "features/mistakes/MistakeDetectorDerivation.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/sqlite/Connection.h"

namespace {

using namespace orvane;
namespace fs = std::filesystem;

// Milliseconds of the raw read and replace described above.
double rebuildAnchorMs(const fs::path& store, const fs::path& folder) {
    const auto copy = folder / "anchor.db";
    fs::copy_file(store, copy, fs::copy_options::overwrite_existing);
    double ms = 0;
    {
        sqlite::Connection db(copy, sqlite::Connection::Mode::ReadWriteCreate);
        const auto start = std::chrono::steady_clock::now();
        db.execute("BEGIN IMMEDIATE");
        for (const char* sql : {"SELECT i.* FROM attempt_prayer_impact i JOIN attempt a ON a.id = i.attempt_id "
                                "WHERE a.profile_id = 'p1'",
                                "SELECT s.* FROM attempt_supply s JOIN attempt a ON a.id = s.attempt_id "
                                "WHERE a.profile_id = 'p1'"}) {
            auto rows = db.prepare(sql);
            while (rows.step()) {
                benchmark::DoNotOptimize(rows.text(0));
            }
        }
        std::vector<std::vector<std::optional<std::string>>> events;
        {
            auto rows = db.prepare("SELECT * FROM mistake_event WHERE profile_id = 'p1'");
            while (rows.step()) {
                std::vector<std::optional<std::string>> row;
                for (int column = 0; column < rows.columnCount(); ++column) {
                    row.push_back(rows.type(column) == sqlite::Statement::ColumnType::null
                                      ? std::nullopt
                                      : std::optional(rows.text(column)));
                }
                events.push_back(std::move(row));
            }
        }
        db.execute("DELETE FROM mistake_event WHERE profile_id = 'p1'");
        auto insert = db.prepare("INSERT INTO mistake_event VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto& row : events) {
            insert.reset();
            for (std::size_t column = 0; column < row.size(); ++column) {
                insert.bind(static_cast<int>(column + 1), row[column]);
            }
            insert.run();
        }
        db.execute("COMMIT");
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    fs::remove(copy);
    return ms;
}

void MistakeRebuild(benchmark::State& state) {
    const auto folder = bench::benchFolder("mistake-rebuild");
    {
        SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", Instant{});
        PlayerProfile profile;
        profile.id = "p1";
        profile.name = "Bench";
        profile.isActive = true;
        store.createProfile(profile);
    }
    bench::fillAttemptHistory(folder / "player.db", {});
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
    state.counters["anchor_raw_sqlite_ms"] = rebuildAnchorMs(folder / "player.db", folder);
    fs::remove_all(folder);
}
BENCHMARK(MistakeRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// The common case after a reload: the derived events equal the stored ones,
// so nothing is written.
void MistakeRebuildUnchanged(benchmark::State& state) {
    const auto folder = bench::benchFolder("mistake-rebuild-unchanged");
    {
        SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", Instant{});
        PlayerProfile profile;
        profile.id = "p1";
        profile.name = "Bench";
        profile.isActive = true;
        store.createProfile(profile);
    }
    bench::fillAttemptHistory(folder / "player.db", {});
    const auto kinds =
        SQLiteGameDatabase(ORVANE_BUILT_GAME_DB, SQLiteGameDatabase::supportedSchemaVersion).fetchMistakeKinds();
    {
        SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", Instant{});
        const MistakeDetectorDerivation derivation;
        store.rebuildMistakeEvents(std::string("p1"), kinds, derivation);
        for (auto _ : state) {
            benchmark::DoNotOptimize(store.rebuildMistakeEvents(std::string("p1"), kinds, derivation));
        }
    }
    state.counters["anchor_raw_sqlite_ms"] = rebuildAnchorMs(folder / "player.db", folder);
    fs::remove_all(folder);
}
BENCHMARK(MistakeRebuildUnchanged)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
