// Start-up as the player meets it: the model built and bootstrapped with the
// shipped pack, wall clock until its data is published, once over an empty
// store (the anchor, in the same run) and once over a store holding the
// given number of events stored through the real ingest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "PlayHistory.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"

namespace {

using namespace orvane;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Construction (which opens and backs up the store) and bootstrap to its
// end, the main queue drained on this thread; in milliseconds.
double startUp(const fs::path& folder) {
    ManualExecutor main;
    ThreadPoolExecutor worker(4);
    const auto start = Clock::now();
    DevAppModel model(DevAppModelMode::normal, bench::modelCollaborators(main, worker, folder));
    bool finished = false;
    startDetached([](DevAppModel& m, bool& done) -> Task<void> {
        co_await m.bootstrap();
        done = true;
    }(model, finished));
    while (!finished) {
        if (!main.runOne()) {
            std::this_thread::yield();
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (model.launchIssue()) {
        throw std::runtime_error(*model.launchIssue());
    }
    return ms;
}

// Argument: events in the stored history.
void StartupWithHistory(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const auto cacheWarm = bench::benchFolder("startup-cache");
    bench::storeWithHistory(events, cacheWarm / "player.db");  // builds the cached store outside the timing
    fs::remove_all(cacheWarm);

    std::vector<double> empty;
    std::vector<double> history;
    for (auto _ : state) {
        // Each start opens a store that changed since its last backup, as
        // after an evening of play.
        const auto emptyFolder = bench::benchFolder("startup-empty");
        const auto historyFolder = bench::benchFolder("startup-history");
        {
            SQLitePlayerDatabase created(emptyFolder / "player.db", emptyFolder / "Backups", Instant{});
            bench::createBenchProfile(created, Instant{});
        }
        bench::storeWithHistory(events, historyFolder / "player.db");
        empty.push_back(startUp(emptyFolder));
        history.push_back(startUp(historyFolder));
        state.SetIterationTime(history.back() / 1000.0);
        fs::remove_all(emptyFolder);
        fs::remove_all(historyFolder);
    }
    // The median start, as a player meets it; the best one only shows a lucky disk.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["empty_ms"] = median(empty);
    state.counters["history_ms"] = median(history);
    state.counters["history_over_empty"] = median(history) / median(empty);
}
BENCHMARK(StartupWithHistory)->Arg(100'000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
