#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "records/events/PlayerEventSource.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The calling thread's processor time: the machine's other load does not count.
double threadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Events of one player as a long-lived profile's history holds them: kill
// counts over 40 bosses, levels over 23 skills, loot, deaths and events that
// imply nothing.
std::string payload(int index) {
    const auto id = "\"id\":\"e" + std::to_string(index) + "\"";
    const int turn = index / 5;  // each kind comes every fifth event
    switch (index % 5) {
        case 0:
            return R"({"playerName":"Iron Man","type":"KILL_COUNT","extra":{"boss":"Boss )" +
                   std::to_string(turn % 40) + R"(","count":)" + std::to_string(turn / 40 + 1) + "}," + id + "}";
        case 1:
            return R"({"playerName":"Iron Man","type":"LOOT","extra":{"source":"Zulrah","items":[)"
                   R"({"id":12934,"name":"Zulrah's scales","quantity":100,"priceEach":150}]},)" +
                   id + "}";
        case 2:
            // Level-ups stop at 99; the plug-in sends nothing more for the skill.
            if (turn / 23 + 1 > 99) {
                return R"({"playerName":"Iron Man","type":"CHAT","extra":{"message":"gz"},)" + id + "}";
            }
            return R"({"playerName":"Iron Man","type":"LEVEL","extra":{"levelledSkills":{"Skill )" +
                   std::to_string(turn % 23) + R"(":)" + std::to_string(turn / 23 + 1) + "}}," + id +
                   "}";
        case 3:
            return R"({"playerName":"Iron Man","type":"DEATH","extra":{"killerName":"Zulrah","valueLost":100},)" +
                   id + "}";
        default:
            return R"({"playerName":"Iron Man","type":"CHAT","extra":{"message":"hello"},)" + id + "}";
    }
}

double percentile95(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(static_cast<double>(values.size() - 1) * 0.95)];
}

// Processor time of each of `count` sequential events of one profile,
// ingested into a fresh store. A cache size other than 0 gives the connection
// a page cache of that many KiB (the store keeps SQLite's default of 2 MiB).
std::vector<double> ingestSequence(int count, std::int64_t cacheKiB) {
    const auto folder = orvane::bench::benchFolder("ingest-events");
    std::vector<double> perEvent;
    {
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        store.queue().write([](orvane::sqlite::Connection& db) {
            db.execute("INSERT INTO profile (id, name, rsn, created_at, updated_at) VALUES "
                       "('p1', 'Main', 'iron_man', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
        });
        if (cacheKiB > 0) {
            store.queue().withConnection([&](orvane::sqlite::Connection& db) {
                db.execute("PRAGMA cache_size = -" + std::to_string(cacheKiB));
            });
        }
        auto receivedAt = std::chrono::system_clock::now() - std::chrono::hours(24 * 365);
        perEvent.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Mostly seconds apart, with a pause that starts a new session every 50 events.
            receivedAt += (i % 50 == 49) ? std::chrono::seconds(3600) : std::chrono::seconds(7);
            const auto before = threadMicroseconds();
            benchmark::DoNotOptimize(store.ingestEvent(orvane::PlayerEventSource::dink, payload(i), receivedAt));
            perEvent.push_back(threadMicroseconds() - before);
        }
    }
    fs::remove_all(folder);
    return perEvent;
}

// Ingests `count` sequential events for one profile and reports the total
// wall time and the p95 processor time per event over the first and the last
// 1,000 events, and over 1,000 events into a fresh store right afterwards (a
// control for the machine's load drifting during a long run); the last should
// stay close to the first and to the control while history grows. A second
// argument other than 0 is a larger page cache, which shows how much of any
// growth is the file outgrowing SQLite's default cache.
void IngestSequentialEvents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto perEvent = ingestSequence(count, state.range(1));
        const auto total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const auto window = std::min<std::size_t>(1000, perEvent.size());
        const std::vector<double> first(perEvent.begin(), perEvent.begin() + static_cast<std::ptrdiff_t>(window));
        const std::vector<double> last(perEvent.end() - static_cast<std::ptrdiff_t>(window), perEvent.end());
        const auto control = percentile95(ingestSequence(1000, state.range(1)));
        state.counters["total_ms"] = total;
        state.counters["p95_us_first_1000"] = percentile95(first);
        state.counters["p95_us_last_1000"] = percentile95(last);
        state.counters["p95_us_fresh_1000"] = control;
        state.counters["p95_growth"] = percentile95(last) / percentile95(first);
        state.counters["p95_growth_vs_fresh"] = percentile95(last) / control;
    }
}
BENCHMARK(IngestSequentialEvents)
    ->Args({10'000, 0})
    ->Args({50'000, 0})
    ->Args({50'000, 256 * 1024})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
