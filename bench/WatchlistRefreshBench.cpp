/*
 * Times a forced refresh of a 50-item price watchlist, from HTTP requests to the stored result,
 * against a local server with canned answers. The two body builders make the JSON once, before the
 * server starts. A profile and its watched items are written to a fresh store, the model loads
 * them, and each timed pass then refreshes. Main and worker queues are both drained on the
 * benchmark's own thread, so the model's queued work runs in turn there.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "features/watchlist/GEWatchlistModel.h"
#include "foundation/CurlHTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "foundation/ManualExecutor.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace orvane;

class WatchlistBenchClock final : public Clock {
public:
    Instant now() const override { return std::chrono::system_clock::now(); }
};

// Returns at once, so a retry would add its request to the time but no pause.
class WatchlistBenchNoSleep final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// Shared by the latest answer and the stored watchlist, so every watched item has a price in the
// answer.
constexpr std::int64_t watchedItems = 50;

// A latest answer for the 50 items and a 365-point hourly series for each.
std::string watchlistLatestBody() {
    std::string body = R"({"data":{)";
    for (std::int64_t id = 1; id <= watchedItems; ++id) {
        // The comma goes before each entry but the first, which keeps the JSON valid. Item 2 gets
        // a high of 200 and a low of 180.
        body += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(":{"high":)" +
                std::to_string(id * 100) + R"(,"highTime":1700000000,"low":)" + std::to_string(id * 90) +
                R"(,"lowTime":1700000000})";
    }
    return body + "}}";
}

std::string watchlistSeriesBody() {
    std::string body = R"({"data":[)";
    for (int point = 0; point < 365; ++point) {
        // Points are an hour apart, about 15 days in all. The last is 1,700,000,000 + 364 * 3,600
        // = 1,701,310,400, which still fits an int.
        body += (point > 0 ? "," : "") + std::string(R"({"timestamp":)") +
                std::to_string(1'700'000'000 + point * 3600) +
                R"(,"avgHighPrice":1000,"avgLowPrice":900,"highPriceVolume":12,"lowPriceVolume":34})";
    }
    return body + "]}";
}

// A forced refresh of 50 watched items through the real transport against a
// loopback server: one latest request, then the 50 series one after another,
// stored in one write. Wall time, since nearly all of it is waiting.
void WatchlistForcedRefreshOf50Items(benchmark::State& state) {
    const auto latest = watchlistLatestBody();
    const auto series = watchlistSeriesBody();
    // Every request without "/latest" in its target gets the same series, whichever item it names.
    // The bodies are captured by reference, so they are declared before the server and outlive it.
    testing::LocalHttpServer server([&](const testing::LocalHttpServer::Request& request) {
        return testing::LocalHttpServer::Reply::of(
            200, request.target.find("/latest") != std::string::npos ? latest : series);
    });
    const auto folder = bench::benchFolder("watchlist-refresh");
    auto clock = std::make_shared<WatchlistBenchClock>();
    ManualExecutor main;
    ManualExecutor worker;
    {
        auto store = std::make_shared<SQLitePlayerDatabase>(folder / "player.db", folder / "Backups", clock->now());
        PlayerProfile profile;
        profile.id = "p1";
        profile.name = "p1";
        profile.isActive = true;
        store->createProfile(profile);
        for (std::int64_t id = 1; id <= watchedItems; ++id) {
            store->addWatchlistItem(WatchlistItem{.profileID = "p1",
                                                  .itemID = id,
                                                  .alertDirection = std::nullopt,
                                                  .alertPrice = std::nullopt,
                                                  .addedAt = clock->now()});
        }
        PricesClient client("bench", std::make_shared<CurlHTTPTransport>(), std::make_shared<WatchlistBenchNoSleep>(),
                            server.baseURL() + "/api/v1/osrs", clock);
        GEWatchlistModel model(main, worker, clock, client);
        // Runs a task to its end by draining both queues here. The loop also stops when both are
        // empty, so a task must make all its progress through these two executors.
        const auto run = [&](Task<void> task) {
            bool finished = false;
            startDetached([](Task<void> inner, bool& flag) -> Task<void> {
                co_await std::move(inner);
                flag = true;
            }(std::move(task), finished));
            while (!finished && (main.runOne() || worker.runOne())) {
            }
        };
        // Loading comes before the timed loop, so only refreshes are timed.
        run(model.load(store, std::string("p1")));
        for (auto _ : state) {
            // The store's pointer is a parameter by value, so the coroutine's frame keeps the
            // store alive while it is suspended.
            run([](GEWatchlistModel& m, std::shared_ptr<PlayerDatabase> db) -> Task<void> {
                auto refresh = m.refresh(db, std::string("p1"), true);
                co_await refresh;
            }(model, store));
            benchmark::DoNotOptimize(model.watchlistPrices().size());
        }
        // One latest request and 50 series make 51 for each refresh; a higher figure points to
        // retries or extra requests.
        state.counters["requests"] =
            static_cast<double>(server.requests().size()) / static_cast<double>(state.iterations());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(WatchlistForcedRefreshOf50Items)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
