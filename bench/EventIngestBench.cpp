#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "ingest/PlayerEventSource.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Events of one player a few seconds to an hour apart, each implying a fact,
// loot or a death, as a long-lived profile's history would.
std::string payload(int index) {
    const auto id = "\"id\":\"e" + std::to_string(index) + "\"";
    switch (index % 4) {
        case 0:
            return R"({"playerName":"Iron Man","type":"KILL_COUNT","extra":{"boss":"Zulrah","count":)" +
                   std::to_string(index) + "}," + id + "}";
        case 1:
            return R"({"playerName":"Iron Man","type":"LOOT","extra":{"source":"Zulrah","items":[)"
                   R"({"id":12934,"name":"Zulrah's scales","quantity":100,"priceEach":150}]},)" +
                   id + "}";
        case 2:
            return R"({"playerName":"Iron Man","type":"LEVEL","extra":{"levelledSkills":{"Magic":80}},)" + id + "}";
        default:
            return R"({"playerName":"Iron Man","type":"DEATH","extra":{"killerName":"Zulrah","valueLost":100},)" +
                   id + "}";
    }
}

double percentile95(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(static_cast<double>(values.size() - 1) * 0.95)];
}

// Ingests `count` sequential events for one profile and reports the total
// time and the p95 per event over the first and the last 1,000 events; the
// two should stay close while history grows.
void IngestSequentialEvents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto folder = orvane::bench::benchFolder("ingest-events");
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        store.queue().write([](orvane::sqlite::Connection& db) {
            db.execute("INSERT INTO profile (id, name, rsn, created_at, updated_at) VALUES "
                       "('p1', 'Main', 'iron_man', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
        });
        auto receivedAt = std::chrono::system_clock::now() - std::chrono::hours(24 * 365);
        std::vector<double> perEvent;
        perEvent.reserve(static_cast<std::size_t>(count));
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i) {
            // Mostly seconds apart, with a pause that starts a new session every 50 events.
            receivedAt += (i % 50 == 49) ? std::chrono::seconds(3600) : std::chrono::seconds(7);
            const auto before = Clock::now();
            benchmark::DoNotOptimize(store.ingestEvent(orvane::PlayerEventSource::dink, payload(i), receivedAt));
            perEvent.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        }
        const auto total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const auto window = std::min<std::size_t>(1000, perEvent.size());
        const std::vector<double> first(perEvent.begin(), perEvent.begin() + static_cast<std::ptrdiff_t>(window));
        const std::vector<double> last(perEvent.end() - static_cast<std::ptrdiff_t>(window), perEvent.end());
        state.counters["total_ms"] = total;
        state.counters["p95_us_first_1000"] = percentile95(first);
        state.counters["p95_us_last_1000"] = percentile95(last);
        state.counters["p95_growth"] = percentile95(last) / percentile95(first);
        fs::remove_all(folder);
    }
}
BENCHMARK(IngestSequentialEvents)->Arg(10'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
