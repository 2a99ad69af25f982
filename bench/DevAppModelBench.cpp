#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "BenchFolder.h"
#include "features/goals/NoNotificationScheduler.h"
#include "foundation/FolderBundledResources.h"
#include "foundation/ManualExecutor.h"
#include "foundation/SystemClock.h"
#include "foundation/ThreadPoolExecutor.h"
#include "ingest/IngestListener.h"
#include "ingest/InMemoryTokenBackend.h"
#include "model/DevAppModel.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

using namespace orvane;

class IdleListener final : public IngestListener {
public:
    void start(StateHandler) override {}
    void cancel() override {}
};

class IdleScheduler final : public PollingScheduler {
public:
    std::unique_ptr<Handle> repeat(std::chrono::milliseconds, std::function<void()>) override {
        return std::make_unique<Handle>();
    }
};

class NoTransport final : public HTTPTransport {
public:
    HTTPTransportResponse send(const HTTPRequest&) override { return HTTPTransportResponse("", 503, {}); }
};

class NoSleep final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// The shipped game.db and a fresh player.db; no socket, no network.
DevAppModelCollaborators collaborators(Executor& main, Executor& worker, const std::filesystem::path& folder) {
    DevAppModelCollaborators c;
    c.mainExecutor = &main;
    c.workerExecutor = &worker;
    c.clock = std::make_shared<SystemClock>();
    c.resources = std::make_shared<FolderBundledResources>(std::filesystem::path(ORVANE_BUILT_GAME_DB).parent_path());
    c.userDefaults = std::make_shared<UserDefaults>();
    c.httpTransport = std::make_shared<NoTransport>();
    c.retrySleeper = std::make_shared<NoSleep>();
    c.notificationScheduler = std::make_shared<NoNotificationScheduler>();
    c.openGameDatabase = [](const std::filesystem::path& path, std::string_view version) {
        return std::make_shared<SQLiteGameDatabase>(path, version);
    };
    c.openPlayerDatabase = [folder](Instant now) -> std::shared_ptr<PlayerDatabase> {
        return std::make_shared<SQLitePlayerDatabase>(folder / "player.db", folder / "Backups", now);
    };
    c.tokenStore = std::make_shared<LoopbackTokenStore>(
        std::vector<std::shared_ptr<LoopbackTokenBackend>>{std::make_shared<testing::InMemoryTokenBackend>()});
    c.listenerFactory = [](DinkHTTPServer::Configuration) -> std::unique_ptr<IngestListener> {
        return std::make_unique<IdleListener>();
    };
    c.pollingScheduler = std::make_shared<IdleScheduler>();
    c.homeDirectory = folder;
    c.dataDirectory = folder;
    c.appVersion = "bench";
    return c;
}

// Construction and start-up to the end, draining the main queue on this
// thread; `longestStall` is the longest single main-thread job.
void constructAndBootstrap(const std::filesystem::path& folder, std::chrono::duration<double, std::milli>& longestStall) {
    ManualExecutor main;
    ThreadPoolExecutor worker(4);
    const auto constructionStart = std::chrono::steady_clock::now();
    DevAppModel model(DevAppModelMode::normal, collaborators(main, worker, folder));
    longestStall = std::chrono::steady_clock::now() - constructionStart;
    bool finished = false;
    startDetached([](DevAppModel& m, bool& done) -> Task<void> {
        co_await m.bootstrap();
        done = true;
    }(model, finished));
    while (!finished) {
        const auto start = std::chrono::steady_clock::now();
        if (main.runOne()) {
            longestStall = std::max<std::chrono::duration<double, std::milli>>(
                longestStall, std::chrono::steady_clock::now() - start);
        } else {
            std::this_thread::yield();
        }
    }
    if (model.launchIssue()) {
        throw std::runtime_error(*model.launchIssue());
    }
}

// Building the model and running bootstrap with the shipped pack and a fresh player.db.
void BM_DevAppModelConstructionAndBootstrap(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = bench::benchFolder("model");
        state.ResumeTiming();
        std::chrono::duration<double, std::milli> stall{};
        constructAndBootstrap(folder, stall);
        state.PauseTiming();
        longest = std::max(longest, stall.count());
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    // Construction opens both stores on the main thread; it counts as one stall.
    state.counters["longest_main_stall_ms"] = longest;
}
BENCHMARK(BM_DevAppModelConstructionAndBootstrap)->Unit(benchmark::kMillisecond)->Iterations(5);

// The longest the main thread is kept busy by one job of bootstrap alone
// (construction excluded); the aim is one frame, 16 ms.
void BM_DevAppModelBootstrapMainStall(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        const auto folder = bench::benchFolder("model-stall");
        ManualExecutor main;
        ThreadPoolExecutor worker(4);
        {
            DevAppModel model(DevAppModelMode::normal, collaborators(main, worker, folder));
            bool finished = false;
            startDetached([](DevAppModel& m, bool& done) -> Task<void> {
                co_await m.bootstrap();
                done = true;
            }(model, finished));
            while (!finished) {
                const auto start = std::chrono::steady_clock::now();
                if (main.runOne()) {
                    longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                                    std::chrono::steady_clock::now() - start)
                                                    .count());
                } else {
                    std::this_thread::yield();
                }
            }
        }
        std::filesystem::remove_all(folder);
    }
    state.counters["longest_main_stall_ms"] = longest;
}
BENCHMARK(BM_DevAppModelBootstrapMainStall)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
