/*
 * Times reading 3,000 cached prices back by id from a player database that is filled once before
 * the loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchFolder.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

// A bank's worth of item ids looked up in one statement.
void FetchPriceCacheOfThreeThousandItems(benchmark::State& state) {
    const auto folder = orvane::bench::benchFolder("prices");
    {
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", std::chrono::system_clock::now());
        std::vector<orvane::CachedPrice> prices;
        std::vector<std::int64_t> ids;
        const auto now = std::chrono::system_clock::now();
        for (std::int64_t id = 1; id <= 3000; ++id) {
            // Prices follow from the id: item 7 gets 70 and 63. Each row also carries a short JSON
            // series, so the lookup has text to read as well as numbers.
            prices.push_back({id, id * 10, id * 9, now, now, now, R"([{"timestamp":1,"avgHighPrice":10}])"});
            ids.push_back(id);
        }
        store.upsertPriceCache(prices);
        // The ids asked for are exactly those stored, so no lookup misses.
        for (auto _ : state) {
            benchmark::DoNotOptimize(store.fetchPriceCache(ids).size());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FetchPriceCacheOfThreeThousandItems)->Unit(benchmark::kMillisecond);

}  // namespace
