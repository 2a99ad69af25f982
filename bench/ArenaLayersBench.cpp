/*
 * Measures one per-frame update of the arena's actor and projectile layers over a drill state that
 * stands still. Each benchmark prepares that state, by hand or by running the drill engine, then
 * builds a rig that joins both layers to one scene controller and passes the two to a shared loop.
 * The loop warms the rig before timing starts, so first-time work stays out of the figure, and
 * then varies only the fractional tick.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ArenaGlbWriter.h"
#include "ArenaProjectileModels.h"
#include "arena/models/ArenaActorLayer.h"
#include "arena/models/ArenaModelLoader.h"
#include "arena/models/ArenaProjectileLayer.h"
#include "features/practice/ArenaPlayerComposer.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "foundation/ManualExecutor.h"
#include "sim/DrillEngine.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/ScriptedArenaModelSource.h"

namespace {

using namespace orvane;

// The authored models, written and loaded in memory as the application loads its files.
void loadAuthoredModels(testing::ScriptedArenaModelSource& source, RenderResourceFactory& factory) {
    for (const arenaassets::ArenaModelDescription& model : arenaassets::allArenaModels()) {
        const std::vector<std::uint8_t> bytes = arenaassets::ArenaGlbWriter::glb(model);
        // Stored by name, so a repeated name would keep the later definition. The factory is the
        // one the rig also gives its controller and projectile layer.
        source.models.insert_or_assign(model.name, ArenaModelLoader::buildDefinition(
                                                       ArenaModelLoader::decodeGeometry(bytes, model.name), factory));
    }
}

// Both layers over one scene, with every model loaded and every entity built
// before the measured passes.
struct ArenaLayersRig {
    // The first four members come before the optionals because those are built from them.
    // Destruction runs in reverse, so the layers and controller go before the source, clock and
    // factory.
    ManualExecutor main;
    testing::RecordingRenderResourceFactory factory;
    testing::FakeMonotonicClock clock;
    testing::ScriptedArenaModelSource source{main};
    std::optional<ArenaSceneController> controller;
    std::optional<ArenaActorLayer> actors;
    std::optional<ArenaProjectileLayer> projectiles;

    explicit ArenaLayersRig(const ArenaMap& map) {
        loadAuthoredModels(source, factory);
        // The controller is built once the models are in the source, and its hierarchy is
        // installed before a layer can update against it.
        controller.emplace(map, factory, clock);
        controller->installHierarchy();
        actors.emplace(source, ArenaPlayerComposer::defaultKitModelNames());
        projectiles.emplace(source, factory);
    }
    void pass(const DrillState& state, const DrillRules& rules, double tick) {
        actors->update(state, rules, tick, *controller);
        projectiles->update(state, rules, tick, *controller);
    }
    // Draining the main executor after each pass finishes whatever that pass queued there, so the
    // next one can pick up the result.
    void warm(const DrillState& state, const DrillRules& rules) {
        for (int frame = 0; frame < 8; ++frame) {
            pass(state, rules, static_cast<double>(state.tick));
            main.runUntilIdle();
        }
    }
};

void runArenaLayerPasses(benchmark::State& state, ArenaLayersRig& rig, const DrillState& drill,
                         const DrillRules& rules) {
    rig.warm(drill, rules);
    // At drill tick 10, frame 0 draws 10.0, frame 30 draws 10.5 and frame 60 is back at 10.0.
    int frame = 0;
    for (auto _ : state) {
        // Frames across one tick, as the display link draws them.
        rig.pass(drill, rules, static_cast<double>(drill.tick) + (frame % 60) / 60.0);
        ++frame;
    }
    state.counters["entities"] = static_cast<double>(rig.controller->actorEntities().size());
}

// One Jad, four healers, the player in the eight-piece default kit and three projectiles in flight.
void ArenaLayersUpdateOneJad(benchmark::State& state) {
    ArenaLayersRig rig(ArenaMap::make(20, 20, {}));
    DrillState drill;
    drill.tick = 10;
    drill.player.position = {10, 14};
    DrillActorState jad;
    jad.id = "jad-1";
    jad.kind = "jad";
    jad.size = 5;
    jad.origin = {8, 2};
    drill.actors.push_back(jad);
    for (int h = 0; h < 4; ++h) {
        DrillActorState healer;
        healer.id = "healer-" + std::to_string(h);
        healer.kind = "healer";
        healer.origin = {4 + 3 * h, 9};
        drill.actors.push_back(healer);
    }
    // Launches at ticks 8, 9 and 10 and resolves at 13, 14 and 15 keep the three hits pending
    // across the drawn span from 10 up to 11.
    for (int h = 0; h < 3; ++h) {
        ScheduledHit hit;
        hit.attackerID = "jad-1";
        hit.launchTick = 8 + h;
        hit.resolveTick = 13 + h;
        hit.travelTicks = 4;
        hit.style = h % 2 == 0 ? JadAttackStyle::magic : JadAttackStyle::ranged;
        drill.pendingHits.push_back(hit);
    }
    runArenaLayerPasses(state, rig, drill, DrillRules{});
}
BENCHMARK(ArenaLayersUpdateOneJad)->Unit(benchmark::kMicrosecond);

// The shipped "multi-jad-6" scenario twenty ticks in.
void ArenaLayersUpdateMultiJad6(benchmark::State& state) {
    std::optional<DrillScenarioDefinition> scenario;
    for (DrillScenarioDefinition& candidate :
         DrillScenarioCatalog::all(nullptr, std::filesystem::path(ORVANE_BUILT_GAME_DB))) {
        if (candidate.slug == "multi-jad-6") {
            scenario = std::move(candidate);
        }
    }
    // The return matters as much as the error, since the code below reads the scenario.
    if (!scenario) {
        state.SkipWithError("the built content pack has no multi-jad-6");
        return;
    }
    auto drill = DrillScenarioCatalog::makeInitialState(*scenario, 99, 99, 0);
    // A fixed seed repeats the same random draws, so separate runs measure a comparable scene.
    SeededTickRandom rng(7);
    for (int tick = 0; tick < 20; ++tick) {
        drill.state = DrillEngine::advance(drill.state, {}, drill.rules, rng);
    }
    ArenaLayersRig rig(scenario->map);
    runArenaLayerPasses(state, rig, drill.state, drill.rules);
}
BENCHMARK(ArenaLayersUpdateMultiJad6)->Unit(benchmark::kMicrosecond);

}  // namespace
