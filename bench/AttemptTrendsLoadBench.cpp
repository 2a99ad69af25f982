#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "AttemptHistory.h"
#include "BenchFolder.h"
#include "features/attempts/AttemptTrendsModel.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

using namespace orvane;

// One load of the attempt trends against a real player.db of 150 fights
// (the newest 100 read in detail), as after every store write during a
// fight; the aim is under 100 ms. `longest_main_stall_ms` is the longest
// the main executor is kept busy by one job of it (aim: one frame, 16 ms).
void BM_AttemptTrendsLoad(benchmark::State& state) {
    const auto folder = bench::benchFolder("attempt-trends-load");
    {
        SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", Instant{});
        PlayerProfile profile;
        profile.id = "p1";
        profile.name = "Bench";
        profile.isActive = true;
        store.createProfile(profile);
    }
    bench::fillAttemptHistory(
        folder / "player.db",
        {.attempts = 150, .impactsPerAttempt = 120, .suppliesPerAttempt = 40, .practiceResults = 200});
    const auto kinds =
        SQLiteGameDatabase(ORVANE_BUILT_GAME_DB, SQLiteGameDatabase::supportedSchemaVersion).fetchMistakeKinds();
    auto store = std::make_shared<SQLitePlayerDatabase>(folder / "player.db", folder / "Backups", Instant{});
    ManualExecutor main;
    ThreadPoolExecutor worker(2);
    double longest = 0;
    std::size_t details = 0;
    for (auto _ : state) {
        // A fresh model each time, so every load writes every property.
        AttemptTrendsModel model(main, worker, EncounterCatalog::bundled());
        bool finished = false;
        startDetached([](AttemptTrendsModel& m, std::shared_ptr<PlayerDatabase> database,
                         std::vector<MistakeKindDef> loadKinds, bool& done) -> Task<void> {
            co_await m.load(std::nullopt, std::move(database), std::string("p1"), std::move(loadKinds));
            done = true;
        }(model, store, kinds, finished));
        while (!finished) {
            const auto start = std::chrono::steady_clock::now();
            if (main.runOne()) {
                longest = std::max(
                    longest,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            } else {
                std::this_thread::yield();
            }
        }
        details = model.attemptDetails().size();
    }
    state.counters["details"] = static_cast<double>(details);
    state.counters["longest_main_stall_ms"] = longest;
    state.counters["anchor_raw_sqlite_ms"] = bench::rawAttemptRowsReadMs(folder / "player.db", "p1", 100);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AttemptTrendsLoad)->Unit(benchmark::kMillisecond);

}  // namespace
