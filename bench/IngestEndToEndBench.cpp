// A Dink post as the player's plug-in makes it, timed by the wall clock from
// its first byte to the 204, which the model sends only once the event is
// stored and published; into a store that already holds months of play.
// Beside it, in the same run, the anchor: single-row SQLite transactions into
// the same `event` table, indexes and file settings on the same disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include <unistd.h>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "PlayHistory.h"
#include "RawInsertAnchor.h"
#include "foundation/ManualExecutor.h"
#include "foundation/RandomUuid.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/WorkerThreads.h"
#include "records/settings/AppSettingsKey.h"
#include "storage/sqlite/Connection.h"
#include "support/LoopbackClient.h"

namespace {

using namespace orvane;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPostsPerRun = 240;
// The posts and the anchor's rows take turns in this many blocks.
constexpr int kBlocks = 8;

std::string postRequest(const std::string& token, const std::string& body) {
    return "POST /ingest/dink/" + token +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Runs main-thread jobs on its own thread, as the application's event loop would.
class MainLoop {
public:
    explicit MainLoop(ManualExecutor& main)
        : thread_([this, &main] {
              while (!stop_) {
                  if (!main.runOne()) {
                      std::this_thread::yield();
                  }
              }
          }) {}
    ~MainLoop() {
        stop_ = true;
        thread_.join();
    }
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

using bench::RawInsertAnchor;

// Arguments: events already stored, clients posting at once.
void IngestEndToEnd(benchmark::State& state) {
    const int stored = static_cast<int>(state.range(0));
    const int clients = static_cast<int>(state.range(1));
    const auto folder = bench::benchFolder("ingest-end-to-end");
    bench::storeWithHistory(stored, folder / "player.db");
    RawInsertAnchor anchor(folder / "player.db", folder);
    // The two fresh copies would otherwise reach the disk while the clock
    // runs, slowing whichever block their writeback lands in.
    ::sync();

    ManualExecutor main;
    ThreadPoolExecutor worker(kApplicationWorkerThreads);
    auto collaborators = bench::modelCollaborators(main, worker, folder);
    collaborators.listenerFactory = DinkConnectionController::httpServerFactory();
    std::vector<double> latencies;
    double seconds = 0;
    {
        DevAppModel model(DevAppModelMode::normal, std::move(collaborators));
        const auto port = testing::LoopbackClient::freePort();
        model.playerDatabase()->setSettingValue(std::to_string(port), std::string(AppSettingsKey::dinkListenerPort));
        bool bootstrapped = false;
        startDetached([](DevAppModel& m, bool& done) -> Task<void> {
            co_await m.bootstrap();
            done = true;
        }(model, bootstrapped));
        while (!(bootstrapped && model.dinkConnection().isListening())) {
            if (!main.runOne()) {
                std::this_thread::yield();
            }
        }
        const auto token = model.dinkConnection().token();

        // The bodies are made before the clock starts.
        auto posts = bench::PlayHistory::continuing(stored);
        std::vector<std::string> requests;
        for (int i = 0; i < kPostsPerRun; ++i) {
            requests.push_back(postRequest(token, posts.payload()));
        }
        std::mutex mutex;
        std::atomic<int> nextPost{0};
        std::atomic<bool> failed{false};
        for (auto _ : state) {
            MainLoop loop(main);
            seconds = 0;
            for (int block = 0; block < kBlocks; ++block) {
                anchor.insertRows(kPostsPerRun / kBlocks);
                const int end = (block + 1) * kPostsPerRun / kBlocks;
                const auto start = Clock::now();
                std::vector<std::thread> senders;
                for (int c = 0; c < clients; ++c) {
                    senders.emplace_back([&] {
                        for (int i = nextPost++; i < end && !failed; i = nextPost++) {
                            const auto sent = Clock::now();
                            const auto reply =
                                testing::LoopbackClient::exchange(port, requests[static_cast<std::size_t>(i)]);
                            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
                            if (!reply.starts_with("HTTP/1.1 204 ")) {
                                failed = true;
                            }
                            std::lock_guard lock(mutex);
                            latencies.push_back(ms);
                        }
                    });
                }
                for (auto& sender : senders) {
                    sender.join();
                }
                seconds += std::chrono::duration<double>(Clock::now() - start).count();
                nextPost = end;
            }
            state.SetIterationTime(seconds);
            if (failed) {
                state.SkipWithError("a post was not stored");
            }
        }
    }
    if (!latencies.empty() && seconds > 0) {
        const double rate = static_cast<double>(latencies.size()) / seconds;
        state.counters["posts_per_s"] = rate;
        state.counters["anchor_sqlite_rows_per_s"] = anchor.rowsPerSecond();
        state.counters["rate_of_anchor"] = rate / anchor.rowsPerSecond();
        state.counters["p50_ms"] = percentile(latencies, 0.50);
        state.counters["p95_ms"] = percentile(latencies, 0.95);
        state.counters["max_ms"] = percentile(latencies, 1.0);
    }
    fs::remove_all(folder);
}
BENCHMARK(IngestEndToEnd)
    ->Args({1'000, 1})
    ->Args({1'000, 8})
    ->Args({50'000, 1})
    ->Args({50'000, 8})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
