#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BenchFolder.h"
#include "features/prices/PricesClient.h"
#include "foundation/Json.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

constexpr std::size_t wholeMarketItems = 3624;

// The item ids of the shared whole-market sample, else as many made up.
std::vector<std::int64_t> wholeMarketIDs() {
    std::vector<std::int64_t> ids;
    std::ifstream file(std::filesystem::path(ORVANE_SHARED_DIR) / "data/prices_api_samples/24h_sample_runezoom.json");
    if (file) {
        const auto sample = orvane::Json::parse(file, nullptr, false);
        if (sample.is_object() && sample.contains("data") && sample["data"].is_object()) {
            for (const auto& [key, value] : sample["data"].items()) {
                ids.push_back(std::stoll(key));
            }
        }
    }
    for (std::int64_t id = 100'000; ids.size() < wholeMarketItems; ++id) {
        ids.push_back(id);
    }
    return ids;
}

// A `/latest` answer for every item, shaped as the service sends it.
std::string wholeMarketLatestBody(const std::vector<std::int64_t>& ids) {
    orvane::Json data = orvane::Json::object();
    for (const auto id : ids) {
        data[std::to_string(id)] = {{"high", id * 17 + 3},
                                    {"highTime", 1'700'000'000 + id},
                                    {"low", id * 16 + 1},
                                    {"lowTime", 1'700'000'100 + id}};
    }
    return orvane::Json{{"data", data}}.dump();
}

// Target: under 50 ms for the whole market, every item asked.
void DecodeLatestOfTheWholeMarket(benchmark::State& state) {
    const auto ids = wholeMarketIDs();
    const auto body = wholeMarketLatestBody(ids);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::PricesClient::decodeLatest(body, ids).size());
    }
    state.counters["items"] = static_cast<double>(ids.size());
}
BENCHMARK(DecodeLatestOfTheWholeMarket)->Unit(benchmark::kMillisecond);

// Target: under 100 ms for a bank's 1,400 priced items in one write.
void UpsertPricesOfFourteenHundredItems(benchmark::State& state) {
    const auto folder = orvane::bench::benchFolder("prices-upsert");
    {
        const auto now = std::chrono::system_clock::now();
        orvane::SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", now);
        std::vector<orvane::CachedPrice> rows;
        for (std::int64_t id = 1; id <= 1400; ++id) {
            rows.push_back({id, id * 10, id * 9, now, now, now, std::nullopt});
        }
        // Half the rows already hold a series the upsert must keep.
        std::vector<orvane::CachedPrice> seeded(rows.begin(), rows.begin() + 700);
        for (auto& row : seeded) {
            row.timeseriesJSON = R"([{"timestamp":725760000,"avgHighPrice":10}])";
        }
        store.upsertPriceCache(seeded);
        for (auto _ : state) {
            store.upsertPriceCache(rows);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(UpsertPricesOfFourteenHundredItems)->Unit(benchmark::kMillisecond);

}  // namespace
