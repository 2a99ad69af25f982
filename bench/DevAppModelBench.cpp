#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"

namespace {

using namespace orvane;
using bench::modelCollaborators;

// The longest the main thread is kept busy by one job of bootstrap alone
// (construction excluded); the aim is one frame, 16 ms.
void BM_DevAppModelBootstrapMainStall(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        const auto folder = bench::benchFolder("model-stall");
        ManualExecutor main;
        ThreadPoolExecutor worker(4);
        {
            DevAppModel model(DevAppModelMode::normal, modelCollaborators(main, worker, folder));
            bool finished = false;
            startDetached([](DevAppModel& m, bool& done) -> Task<void> {
                co_await m.bootstrap();
                done = true;
            }(model, finished));
            while (!finished) {
                const auto start = std::chrono::steady_clock::now();
                if (main.runOne()) {
                    longest = std::max(
                        longest,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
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
