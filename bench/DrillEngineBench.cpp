#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "features/practice/DrillScenarioCatalog.h"
#include "sim/DrillEngine.h"
#include "sim/DrillHeadlessRun.h"

namespace {

using namespace orvane;

DrillScenarioActor jad(std::string id, TilePoint spawn, std::int64_t firstAttack, std::int64_t maxHit) {
    return {.id = std::move(id),
            .kind = "jad",
            .label = "Jad",
            .size = 3,
            .spawn = spawn,
            .cycleTicks = 8,
            .firstAttackTick = firstAttack,
            .styles = {"magic", "ranged"},
            .maxHit = maxHit,
            .meleeRange = 1};
}

DrillScenarioActor healer(std::string id, TilePoint spawn) {
    return {
        .id = std::move(id), .kind = "healer", .label = "H", .size = 1, .spawn = spawn, .cycleTicks = 4, .styles = {}};
}

// Six Jads one tick apart and four healers on the 11 x 11 floor.
DrillScenarioDefinition sixJadsFourHealers(std::int64_t maxHit) {
    DrillScenarioDefinition scenario = DrillScenarioCatalog::legacyScenarios()[0];
    scenario.slug = "bench";
    scenario.map = ArenaMap::make(11, 11, {});
    scenario.playerSpawn = {5, 10};
    scenario.actors = {jad("jad-1", {0, 0}, 8, maxHit),
                       jad("jad-2", {4, 0}, 9, maxHit),
                       jad("jad-3", {8, 0}, 10, maxHit),
                       jad("jad-4", {0, 4}, 11, maxHit),
                       jad("jad-5", {4, 4}, 12, maxHit),
                       jad("jad-6", {8, 4}, 13, maxHit),
                       healer("h1", {0, 10}),
                       healer("h2", {10, 10}),
                       healer("h3", {0, 8}),
                       healer("h4", {10, 8})};
    scenario.contentRules.healers =
        DrillHealerContentRules{.count = 4, .spawnAtHP = {}, .spawnAtPct = {}, .spawnAtTick = 1, .pathTo = "jad-5"};
    return scenario;
}

// One engine step from a mid-fight state: every Jad has a hit on its way and
// all four healers are still walking across the floor.
void DrillEngineAdvance(benchmark::State& state) {
    auto drill = DrillScenarioCatalog::makeInitialState(sixJadsFourHealers(10), 99, 99, 0);
    SeededTickRandom rng(12345);
    DrillState midFight = drill.state;
    for (int tick = 0; tick < 7; ++tick) {
        midFight = DrillEngine::advance(midFight, {}, drill.rules, rng);
    }
    if (midFight.actors.size() != 10) {
        state.SkipWithError("the healers did not spawn");
        return;
    }
    DrillInput input;
    input.overhead = JadPrayer::magic;
    for (auto _ : state) {
        DrillState next = DrillEngine::advance(midFight, input, drill.rules, rng);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(DrillEngineAdvance)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A whole headless run of the same drill (hits that do no harm, so the player
// lasts every tick): ticks per second of wall time.
void DrillHeadlessTicks(benchmark::State& state) {
    const DrillScenarioDefinition scenario = sixJadsFourHealers(0);
    const DrillInputScript script = DrillInputScript::parse("3 overhead magic\n200 key 2\n400 key e\n");
    constexpr std::int64_t ticks = 1000;
    std::int64_t played = 0;
    for (auto _ : state) {
        const DrillHeadlessRun run = DrillHeadlessRun::play(scenario, 12345, ticks, script);
        benchmark::DoNotOptimize(run.finalState.tick);
        played += run.ticksPlayed;
    }
    // Reported as items per second: ticks of drill time per second of run time.
    state.SetItemsProcessed(played);
}
BENCHMARK(DrillHeadlessTicks)->Unit(benchmark::kMillisecond);

}  // namespace
