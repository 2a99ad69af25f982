/*
 * Measures how long a Dink post takes from client to 204 through the whole application model, with
 * a real HTTP listener, a worker pool and a database in a benchmark folder. Set-up seeds a profile
 * and past events straight into the store, saves a port, and runs bootstrap while draining main
 * jobs on the benchmark thread. MainLoop then takes over the main executor, since the benchmark
 * thread blocks while it waits for each reply. Latencies are collected by hand and reported as
 * percentile counters.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "foundation/Json.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "records/settings/AppSettingsKey.h"
#include "support/LoopbackClient.h"

namespace {

using namespace orvane;

constexpr const char* kPlayer = "Bench Player";

// A Dink kill-count post; the count makes each one a new event.
std::string killCountPayload(int count) {
    Json payload = {{"playerName", kPlayer},
                    {"accountType", "NORMAL"},
                    {"type", "KILL_COUNT"},
                    {"content", "%USERNAME% has defeated %BOSS% with a completion count of %COUNT%"},
                    {"extra", {{"boss", "Zulrah"}, {"count", count}, {"isPersonalBest", false}}}};
    return payload.dump();
}

std::string postRequest(const std::string& token, const std::string& body) {
    return "POST /ingest/dink/" + token +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Takes a copy because it sorts. The index is truncated: for 1,000 values, 0.95 gives 949.05 and
// so index 949, and 1.0 gives the maximum. values must not be empty, or size() - 1 wraps.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// Runs main-thread jobs on its own thread, as the application's event loop would.
class MainLoop {
public:
    explicit MainLoop(ManualExecutor& main) : thread_([this, &main] {
        while (!stop_) {
            if (!main.runOne()) {
                std::this_thread::yield();
            }
        }
    }) {}
    // The job under way finishes before the join returns; jobs still queued stay in the executor,
    // which must outlive this object.
    ~MainLoop() {
        stop_ = true;
        thread_.join();
    }

private:
    // Declared before thread_ because members are initialised in this order and the thread reads
    // the flag at once.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Runs main jobs on the calling thread until done holds, testing it between jobs; there is no time
// limit, so the condition must come true.
void drainUntil(ManualExecutor& main, const std::function<bool()>& done) {
    while (!done()) {
        if (!main.runOne()) {
            std::this_thread::yield();
        }
    }
}

// From the first byte of a Dink post to the 204, which the model sends only
// once the event is stored and published, into a profile that already holds
// the given number of events. Back to back, each post also waits for the
// companion reload the previous one set off; with a pause between posts (as
// the plug-in posts in play) that reload has finished.
void BM_DinkPostUntilStored(benchmark::State& state) {
    const auto folder = bench::benchFolder("post-latency");
    ManualExecutor main;
    ThreadPoolExecutor worker(4);
    auto collaborators = bench::modelCollaborators(main, worker, folder);
    collaborators.listenerFactory = DinkConnectionController::httpServerFactory();
    {
        DevAppModel model(DevAppModelMode::normal, std::move(collaborators));
        auto& store = *model.playerDatabase();
        const auto created = std::chrono::system_clock::now() - std::chrono::hours(24 * 30);
        store.createProfile(PlayerProfile{.id = "bench",
                                          .name = kPlayer,
                                          .rsn = kPlayer,
                                          .accountType = AccountType::main,
                                          .isActive = true,
                                          .isArchived = false,
                                          .createdAt = created,
                                          .updatedAt = created});
        const int stored = static_cast<int>(state.range(0));
        for (int i = 0; i < stored; ++i) {
            // Seeded one minute apart from 30 days ago: event 9,999 falls almost seven days after
            // the first, still well in the past.
            store.ingestEvent(PlayerEventSource::dink, killCountPayload(i), created + std::chrono::minutes(i));
        }
        const auto port = testing::LoopbackClient::freePort();
        // Saved before bootstrap so that the listener opens on the port the posts go to.
        store.setSettingValue(std::to_string(port), std::string(AppSettingsKey::dinkListenerPort));
        bool bootstrapped = false;
        // The lambda captures nothing and takes references as parameters: the coroutine frame
        // keeps parameters, while captures would die with the temporary lambda.
        startDetached([](DevAppModel& m, bool& done) -> Task<void> {
            co_await m.bootstrap();
            done = true;
        }(model, bootstrapped));
        drainUntil(main, [&] { return bootstrapped && model.dinkConnection().isListening(); });
        const auto token = model.dinkConnection().token();

        std::vector<double> latencies;
        const int posts = static_cast<int>(state.range(1));
        const auto pause = std::chrono::milliseconds(state.range(2));
        for (auto _ : state) {
            // Started only after drainUntil has returned, so one thread at a time runs main jobs,
            // and destroyed with each iteration, before the model.
            MainLoop loop(main);
            for (int i = 0; i < posts; ++i) {
                // The pause lies outside each latency but inside the library's own time: 1,000
                // posts at 100 ms add at least 100 seconds, so read the counters.
                std::this_thread::sleep_for(pause);
                // Counts go on from the seeded ones, 10,000 to 10,999 after 10,000 events, so no
                // post repeats a stored event.
                const auto request = postRequest(token, killCountPayload(stored + i));
                const auto start = std::chrono::steady_clock::now();
                const auto reply = testing::LoopbackClient::exchange(port, request);
                latencies.push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
                if (!reply.starts_with("HTTP/1.1 204 ")) {
                    state.SkipWithError("the post was not stored");
                    break;
                }
            }
        }
        if (!latencies.empty()) {
            state.counters["p50_us"] = percentile(latencies, 0.50);
            state.counters["p95_us"] = percentile(latencies, 0.95);
            state.counters["max_us"] = percentile(latencies, 1.0);
        }
    }
    std::filesystem::remove_all(folder);
}
// Arguments: events already stored, posts, pause between posts in ms.
BENCHMARK(BM_DinkPostUntilStored)
    ->Args({0, 1'000, 0})
    ->Args({10'000, 1'000, 0})
    ->Args({10'000, 1'000, 100})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
