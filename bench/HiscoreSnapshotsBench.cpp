/*
 * Times reading back a profile's thousand stored hiscore snapshots. The setup writes them through
 * one store object and closes it, then a second one opens the same database file for the timed
 * reads. The size of the reply behind each snapshot depends on whether the shared sample can be
 * read.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BenchFolder.h"
#include "FixtureWrites.h"
#include "records/hiscores/HiscoresPayload.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

namespace fs = std::filesystem;

// A full reply: every skill and activity the service lists, when the shared
// sample is present; a one-skill reply otherwise.
std::string sampleReply() {
    std::ifstream file(fs::path(ORVANE_SHARED_DIR) / "data/hiscores/wom_fixture_lynx_titan_hiscores.json");
    if (file) {
        std::stringstream text;
        text << file.rdbuf();
        // Decoding here is only a trial: a sample that throws falls through to the one-skill
        // reply, so the decode in the benchmark gets text that has already passed.
        try {
            (void)orvane::HiscoresPayload::decode(text.str());
            return text.str();
        } catch (const std::exception&) {
        }
    }
    return R"({"skills":[{"name":"Overall","rank":1,"level":2277,"xp":4600000000}],"activities":[]})";
}

// Runs after every hiscores fetch: a profile's whole snapshot history, newest first.
void FetchHiscoreSnapshotsOfAThousand(benchmark::State& state) {
    const auto folder = orvane::bench::benchFolder("snapshots");
    {
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        // Snapshots lie a day apart from here: the first is 1,000 days old and the last, at i =
        // 999, one day old.
        const auto start = std::chrono::system_clock::now() - std::chrono::hours(24 * 1000);
        store.createProfile(orvane::PlayerProfile{
            .id = "p", .name = "p", .rsn = "p", .isActive = true, .createdAt = start, .updatedAt = start});
        const auto body = sampleReply();
        const orvane::HiscoresFetchResult result{.payload = orvane::HiscoresPayload::decode(body),
                                                 .rawJSON = body,
                                                 .endpoint = "https://example.invalid/index_lite.json"};
        orvane::bench::withoutDiskWaits(store, [&] {
            for (int i = 0; i < 1000; ++i) {
                store.saveHiscoresSnapshot("p", result, start + std::chrono::hours(24 * i));
            }
        });
        // Shows which reply was measured, since the fallback has just 1 skill.
        state.counters["skills"] = static_cast<double>(result.payload.skills.size());
    }
    // Opened after the writing store has closed, so the reads start on a new connection without
    // the pages the writer had cached.
    orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.fetchHiscoreSnapshots("p").size());
    }
    fs::remove_all(folder);
}
BENCHMARK(FetchHiscoreSnapshotsOfAThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
