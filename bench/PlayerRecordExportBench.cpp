/*
 * Times building and encoding the whole export of one player's records, and reports the process's
 * peak memory beside it. The store is filled once before the timed loop, and each pass then makes
 * a new export and encodes it, so both steps count.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <string>

#include "BenchFolder.h"
#include "storage/player/PlayerDataExporter.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

// A long-lived profile: 2,000 hiscores snapshots and 10,000 fact observations.
void ExportLargeProfile(benchmark::State& state) {
    const auto folder = orvane::bench::benchFolder("export");
    {
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        const auto now = std::chrono::system_clock::now();
        store.createProfile({"p", "Main", "Zezima", orvane::AccountType::main, true, false, now, now});
        store.queue().write([](orvane::sqlite::Connection& db) {
            auto snapshot =
                db.prepare("INSERT INTO hiscore_snapshot VALUES (?, 'p', ?, 'https://example.invalid/hs', '{}')");
            auto skill = db.prepare("INSERT INTO hiscore_skill VALUES (?, ?, 1000, 70, 750000)");
            auto fact = db.prepare("INSERT INTO fact VALUES (?, 'p', 'boss', ?, 'kc', '42', 'synced', ?, 0)");
            for (int i = 0; i < 2000; ++i) {
                const auto id = "s" + std::to_string(i);
                snapshot.reset();
                // Adding 10 keeps the seconds at two digits, from 10 to 59. Times repeat every 50
                // snapshots: number 50 gets second 10 again, as number 0 did.
                snapshot.bindAll(id, "2025-01-01T00:00:" + std::to_string(10 + i % 50) + ".000Z").run();
                // 24 rows for each of the 2,000 snapshots, 48,000 skill rows in all.
                for (int s = 0; s < 24; ++s) {
                    skill.reset();
                    skill.bindAll(id, "Skill " + std::to_string(s)).run();
                }
            }
            for (int i = 0; i < 10000; ++i) {
                fact.reset();
                // The observations go round 60 bosses, so each boss holds 166 or 167 of them.
                fact.bindAll("f" + std::to_string(i), "boss" + std::to_string(i % 60), "2025-01-02T00:00:00.000Z")
                    .run();
            }
        });
        for (auto _ : state) {
            benchmark::DoNotOptimize(orvane::PlayerDataExporter::encode(store.makeExport("1.0.0")).size());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the peak of the whole
    // process so far, so filling the store and benchmarks run earlier in the same process count
    // towards it.
    state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(ExportLargeProfile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
