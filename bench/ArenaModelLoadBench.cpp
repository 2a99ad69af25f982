#include <benchmark/benchmark.h>

#include <chrono>
#include <future>
#include <span>
#include <vector>

#include "arena/models/ArenaModelLoader.h"
#include "foundation/ThreadPoolExecutor.h"
#include "support/RecordingRenderResourceFactory.h"

#include "ArenaGlbWriter.h"
#include "ArenaProjectileModels.h"

namespace {

using namespace orvane;

// Decode (on a worker thread, timed there) and build (recording factory, no GL)
// of each model the asset pipeline writes, from its GLB bytes in memory.
void ArenaModelDecodeAndBuild(benchmark::State& state) {
    const std::vector<arenaassets::ArenaModelDescription> models = arenaassets::allArenaModels();
    const arenaassets::ArenaModelDescription& model = models.at(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::uint8_t> glb = arenaassets::ArenaGlbWriter::glb(model);
    ThreadPoolExecutor worker(1);
    testing::RecordingRenderResourceFactory factory;
    double decodeSeconds = 0;
    double buildSeconds = 0;
    for (auto _ : state) {
        std::promise<ArenaModelGeometry> decoded;
        std::promise<double> decodeTime;
        worker.post([&] {
            const auto start = std::chrono::steady_clock::now();
            ArenaModelGeometry geometry =
                ArenaModelLoader::decodeGeometry(std::span<const std::uint8_t>(glb), model.name);
            decodeTime.set_value(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            decoded.set_value(std::move(geometry));
        });
        const ArenaModelGeometry geometry = decoded.get_future().get();
        decodeSeconds += decodeTime.get_future().get();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ArenaModelLoader::buildDefinition(geometry, factory));
        buildSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetLabel(model.name);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["decodeMsPerModel"] = decodeSeconds * 1000 / iterations;
    state.counters["buildMsPerModel"] = buildSeconds * 1000 / iterations;
}
// Each of the 300-odd models is a sub-millisecond figure that a twentieth of
// a second (thousands of decodes) already holds steady.
BENCHMARK(ArenaModelDecodeAndBuild)
    ->DenseRange(0, static_cast<int>(orvane::arenaassets::allArenaModels().size()) - 1)
    ->MinTime(0.05)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
