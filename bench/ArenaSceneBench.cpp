#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "arena/scene/ArenaCameraRig.h"
#include "arena/scene/ArenaFeedbackBridge.h"
#include "arena/scene/ArenaFrameStatsBuffer.h"
#include "arena/scene/ArenaSceneController.h"
#include "support/FakeAnchorProjector.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"

// Every allocation of the benchmark program is counted, so the arena's
// per-frame paths can show that they allocate nothing.
namespace {
std::atomic<std::uint64_t> gArenaBenchAllocations{0};

void* arenaBenchAllocate(std::size_t size) {
    gArenaBenchAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return arenaBenchAllocate(size); }
void* operator new[](std::size_t size) { return arenaBenchAllocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace orvane;

// Reports allocations per iteration and fails the run when there were any.
void reportArenaAllocations(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t made = gArenaBenchAllocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    if (made != 0) {
        state.SkipWithError("the per-frame path allocated");
    }
}

// One overlay anchor and one pointer pick, as each frame does for the hover tile.
void ArenaRigAnchorAndPick(benchmark::State& state) {
    const ArenaCameraRig rig = ArenaCameraRig::framing(20.0f, ArenaSceneController::orbitTarget);
    const glm::dvec2 viewport{1440.0, 900.0};
    glm::vec3 world{1.5f, 0.0f, -2.5f};
    glm::dvec2 pointer{700.0, 420.0};
    const std::uint64_t before = gArenaBenchAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.screenAnchor(world, static_cast<float>(viewport.x / viewport.y)));
        benchmark::DoNotOptimize(rig.groundPick(pointer, viewport, 0.0f));
        world.x = world.x > 9.0f ? -9.0f : world.x + 0.25f;
        pointer.x = pointer.x > 1400.0 ? 10.0 : pointer.x + 7.0;
    }
    reportArenaAllocations(state, before);
}
BENCHMARK(ArenaRigAnchorAndPick);

// What the viewport does to the controller every frame: the frame facts,
// both markers placed, the hover tile picked and the destination flash advanced.
void ArenaSceneControllerFrame(benchmark::State& state) {
    testing::RecordingRenderResourceFactory factory;
    testing::FakeMonotonicClock clock;
    ArenaSceneController controller(ArenaMap::make(20, 20, {}), factory, clock);
    controller.installHierarchy();
    controller.setViewportSize({1440.0, 900.0});
    controller.tileLayer().flashDestination({3, 4});
    std::int64_t frame = 0;
    const std::uint64_t before = gArenaBenchAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        clock.advance(std::chrono::microseconds(16667));
        controller.setViewportSize({1440.0, 900.0});
        controller.setReduceMotion(false);
        controller.setRenderFractionalTick(static_cast<double>(frame) / 36.0);
        controller.setPlayerTile(TilePoint{frame % 20, 7});
        controller.setHoverTile(controller.pickTile({static_cast<double>(frame % 1440), 450.0}));
        controller.tileLayer().update(false);
        if (frame % 60 == 0) {
            controller.tileLayer().flashDestination({frame % 20, 3});
        }
        ++frame;
    }
    reportArenaAllocations(state, before);
}
BENCHMARK(ArenaSceneControllerFrame);

// One frame interval into the 4096-slot ring, wrapping many times over.
void ArenaFrameStatsRecord(benchmark::State& state) {
    ArenaFrameStatsBuffer buffer;
    double interval = 16.0;
    const std::uint64_t before = gArenaBenchAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(buffer.record(interval));
        interval = interval > 40.0 ? 12.0 : interval + 0.37;
    }
    reportArenaAllocations(state, before);
}
BENCHMARK(ArenaFrameStatsRecord);

// The feedback bridge on a frame where nothing is new: the derivation, the
// anchors, the prune and the unchanged overlay, with a hitsplat, an XP drop,
// the prayer icon and a long narration line on screen.
void ArenaFeedbackBridgeQuietFrame(benchmark::State& state) {
    testing::FakeAnchorProjector projector;
    ArenaFeedbackBridge bridge;
    DrillState drill;
    drill.tick = 12;
    drill.player.position = {10, 10};
    drill.player.activeOverhead = JadPrayer::magic;
    DrillReviewHit hit;
    hit.tick = 12;
    hit.attackerID = "jad-1";
    hit.damage = 31;
    drill.impactsThisTick = {hit};
    drill.review.hits = {hit};
    drill.review.switchLatenciesMs = {240};
    const std::string status = "Jad   is winding up a ranged attack:\n  switch to Protect from Missiles now ";
    MonotonicInstant now{std::chrono::hours(1)};
    bridge.update(drill, status, DrillPracticeSpeed::normal, projector, std::nullopt, now);
    const std::uint64_t before = gArenaBenchAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        now += std::chrono::nanoseconds(1);
        bridge.update(drill, status, DrillPracticeSpeed::normal, projector, std::nullopt, now);
        benchmark::DoNotOptimize(bridge.overlay());
    }
    reportArenaAllocations(state, before);
    if (bridge.overlay().hitsplats.size() != 1 || bridge.overlay().xpDrops.size() != 1 || !bridge.overlay().narration) {
        state.SkipWithError("the live events were lost");
    }
}
BENCHMARK(ArenaFeedbackBridgeQuietFrame);

}  // namespace
