#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "features/dps/DpsEngine.h"
#include "features/dps/UpgradePlannerPresenter.h"

namespace {

using namespace orvane;

// About 5,000 item stats over the eleven slots, a few unverified; every
// tenth one is owned and every other one priced.
UpgradePlannerInputs plannerBenchInputs() {
    auto stats = std::make_shared<std::vector<GameItemStats>>();
    std::map<std::int64_t, CachedPrice> prices;
    std::set<std::int64_t> owned;
    for (std::int64_t id = 1; id <= 5000; ++id) {
        GameItemStats item;
        item.itemID = id;
        item.name = "Piece " + std::to_string(id);
        item.slot = static_cast<DpsEquipmentSlot>(id % 11);
        item.bonuses.attack.slash = id % 90;
        item.bonuses.strength = id % 50;
        item.unverified = id % 97 == 0;
        item.speedTicks = 4;
        stats->push_back(item);
        if (id % 2 == 0) {
            CachedPrice price;
            price.itemID = id;
            price.high = 1000 * id;
            prices.emplace(id, price);
        }
        if (id % 10 == 0) {
            owned.insert(id);
        }
    }
    DpsInput input;
    input.visibleLevels = {90, 90, 90, 90};
    input.potion = PotionBoost::superCombat();
    input.prayer = PrayerBoost::piety();
    input.target.slug = "target";
    input.target.name = "Target";
    input.target.hitpoints = 1000;
    input.target.defenceLevel = 150;
    input.target.slashDef = 60;
    UpgradePlannerInputs inputs;
    inputs.engineInput = input;
    inputs.laneLoadout = {{DpsEquipmentSlot::weapon, 3}, {DpsEquipmentSlot::head, 11}};
    inputs.budgetGP = 10'000'000;
    inputs.prices = std::move(prices);
    inputs.ownedItemIDs = std::move(owned);
    inputs.itemStats = std::move(stats);
    inputs.items = std::make_shared<const std::vector<GameItem>>();
    return inputs;
}

// The two changes a player makes in the planner's panel: a new budget, and a
// different item in a slot of the lane (the head piece swapped back and forth).
enum class Change { budget, slot };

void applyChange(UpgradePlannerInputs& inputs, Change change, std::int64_t count) {
    if (change == Change::budget) {
        inputs.budgetGP = count % 2 == 0 ? 10'000'000 : 20'000'000;
    } else {
        inputs.laneLoadout[DpsEquipmentSlot::head] = count % 2 == 0 ? 11 : 22;
    }
}

// One input change answered as the panel asks for it: candidates, ranking and
// the greedy pack through the planner's own path (the engine's DPS-only
// calculation, the first greedy pass taken from the ranking, alike candidates
// calculated once). Target: under 100 ms per change.
void runPlannerChange(benchmark::State& state, Change change) {
    auto inputs = plannerBenchInputs();
    std::atomic<std::int64_t> calls = 0;
    const GearUpgradePlanner::DpsOf engine = [&calls](const DpsInput& input) {
        ++calls;
        return DpsEngine::dpsOnly(input);
    };
    std::int64_t changes = 0;
    for (auto _ : state) {
        applyChange(inputs, change, changes);
        const auto result = UpgradePlannerPresenter::compute(inputs, engine);
        benchmark::DoNotOptimize(result.recommendations.data());
        ++changes;
    }
    state.counters["engineCallsPerChange"] = static_cast<double>(calls.load()) / static_cast<double>(changes);
    state.counters["nproc"] = static_cast<double>(std::thread::hardware_concurrency());
}

void BM_UpgradePlannerChangeDpsOnly(benchmark::State& state) { runPlannerChange(state, Change::budget); }
BENCHMARK(BM_UpgradePlannerChangeDpsOnly)->Unit(benchmark::kMillisecond);

void BM_UpgradePlannerChangeSlotDpsOnly(benchmark::State& state) { runPlannerChange(state, Change::slot); }
BENCHMARK(BM_UpgradePlannerChangeSlotDpsOnly)->Unit(benchmark::kMillisecond);

// The anchor: the same budget change worked out the plain way, every candidate
// of every greedy pass through the full calculation with its expected hits to
// kill a 1,000-HP target and nothing reused.
void BM_UpgradePlannerChangeFullCalculationAnchor(benchmark::State& state) {
    auto inputs = plannerBenchInputs();
    std::atomic<std::int64_t> calls = 0;
    const GearUpgradePlanner::DpsOf engine = [&calls](const DpsInput& input) {
        ++calls;
        return DpsEngine::calculate(input).dps;
    };
    std::int64_t changes = 0;
    for (auto _ : state) {
        applyChange(inputs, Change::budget, changes);
        const auto loadout = UpgradePlannerPresenter::currentLoadout(inputs.laneLoadout, *inputs.itemStats);
        const auto candidates = UpgradePlannerPresenter::upgradeCandidates(*inputs.itemStats, *inputs.items,
                                                                           inputs.ownedItemIDs, inputs.prices,
                                                                           inputs.mode);
        const GearUpgradePlanner::Arguments arguments{loadout, candidates, *inputs.engineInput, inputs.budgetGP,
                                                      inputs.pinnedSlots};
        auto ranked = GearUpgradePlanner::rank(arguments, engine);
        auto pack = GearUpgradePlanner::greedyMultiSlot(arguments, engine);
        benchmark::DoNotOptimize(ranked.data());
        benchmark::DoNotOptimize(pack);
        ++changes;
    }
    state.counters["engineCallsPerChange"] = static_cast<double>(calls.load()) / static_cast<double>(changes);
}
BENCHMARK(BM_UpgradePlannerChangeFullCalculationAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
