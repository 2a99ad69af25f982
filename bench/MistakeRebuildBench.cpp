// A full mistake rebuild of one profile as saved drills, companion posts and
// reloads start it: 500 recorded attempts of about 300 prayer impacts and 100
// supply uses each and 1,000 practice results, derived with the shipped
// detectors and kinds and written back. Aim: under 250 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AttemptHistory.h"
#include "BenchFolder.h"
#include "features/mistakes/MistakeDetectorDerivation.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

using namespace orvane;
namespace fs = std::filesystem;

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
    fs::remove_all(folder);
}
BENCHMARK(MistakeRebuildUnchanged)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
