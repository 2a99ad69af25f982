/*
 * Times the opening of a player database in two cases: a path with no file yet, where the schema
 * is built from nothing, and an existing large file. Each benchmark works in a bench folder and
 * removes it at the end. The store is constructed and destroyed inside every timed pass, so
 * closing it counts as well as opening it.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

namespace fs = std::filesystem;

using orvane::bench::benchFolder;

void OpenAndMigrateFreshFile(benchmark::State& state) {
    const auto folder = benchFolder("fresh");
    for (auto _ : state) {
        state.PauseTiming();
        // Runs untimed, when the previous pass's store is already destroyed. Without it only the
        // first pass would start from an empty path.
        fs::remove(folder / "player.db");
        state.ResumeTiming();
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        benchmark::DoNotOptimize(store.migrationsAppliedAtOpen().size());
    }
    fs::remove_all(folder);
}
BENCHMARK(OpenAndMigrateFreshFile)->Unit(benchmark::kMillisecond);

// Opening a 100 MB player.db includes copying it to Backups.
void OpenExistingHundredMegabyteFile(benchmark::State& state) {
    const auto folder = benchFolder("large");
    {
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        store.queue().write([](orvane::sqlite::Connection& db) {
            db.execute("INSERT INTO profile (id, name, created_at, updated_at) VALUES ('p', 'p', 't', 't')");
            auto insert = db.prepare(
                "INSERT INTO event (id, profile_id, source, external_id, received_at, payload_json) "
                "VALUES (?, 'p', 'dink', ?, 't', ?)");
            // 70,000 payloads of 1,000 bytes make 70 MB; ids, the other columns and SQLite's own
            // overhead add the rest. The file_MB counter shows the real size.
            const std::string payload(1000, 'x');
            for (int i = 0; i < 70000; ++i) {
                insert.reset();
                insert.bindAll(std::to_string(i), std::to_string(i), payload).run();
            }
        });
    }
    // The scope above has closed the store before the size is read. Dividing by 1e6 gives decimal
    // megabytes.
    state.counters["file_MB"] = static_cast<double>(fs::file_size(folder / "player.db")) / 1e6;
    for (auto _ : state) {
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        benchmark::DoNotOptimize(store.startupWarnings().size());
        state.PauseTiming();
        // Clears the copy untimed, so backups neither pile up on disk nor change what the next
        // opening finds.
        fs::remove_all(folder / "Backups");
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(OpenExistingHundredMegabyteFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
