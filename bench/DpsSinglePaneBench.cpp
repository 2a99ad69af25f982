/*
 * Times two DPS screen operations over one generated set of item stats: a search keystroke in the
 * gear picker, and the evaluation of a lane after a change. The stats come from arithmetic on the
 * item id, so every run measures the same data. Each benchmark builds its inputs before its loop,
 * which leaves the filter with its delta lines, or the evaluation, as the timed work.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "features/dps/DpsSinglePaneLogic.h"
#include "features/dps/GearSlotPickerLogic.h"
#include "features/dps/PreviewDpsCalculatorScreenModel.h"

namespace {

using namespace orvane;

// About 5,000 item stats spread over the eleven slots, a few unverified.
std::vector<GameItemStats> pickerBenchStats() {
    static const char* const words[] = {"Rune", "Dragon", "Abyssal", "Bronze", "Crystal", "Torva", "Ancestral"};
    std::vector<GameItemStats> stats;
    for (std::int64_t id = 1; id <= 5000; ++id) {
        GameItemStats item;
        item.itemID = id;
        item.name = std::string(words[id % 7]) + " piece " + std::to_string(id);
        // The moduli 7 and 11 share no factor, so every word turns up in every slot. "Dragon" (id
        // % 7 == 1) meets a given slot once in 77 ids, about 65 times in 5,000.
        item.slot = static_cast<DpsEquipmentSlot>(id % 11);
        item.bonuses.attack.slash = id % 90;
        item.bonuses.strength = id % 50;
        item.bonuses.prayer = id % 5;
        item.unverified = id % 97 == 0;
        item.speedTicks = 4;
        stats.push_back(item);
    }
    return stats;
}

// One keystroke in the picker: filter, sort and the delta line of every listed row.
void BM_GearPickerKeystroke(benchmark::State& state) {
    const auto stats = pickerBenchStats();
    GearSlotPickerLogic::FilterRequest request;
    request.slot = DpsEquipmentSlot::weapon;
    request.query = "dra";
    for (const auto& item : stats) {
        request.slugByItemID[item.itemID] = "item-" + std::to_string(item.itemID);
    }
    request.ownedSlugs = std::set<std::string>{"item-3", "item-14"};
    const LocalizedNameOrder order;
    // Ids start at 1, so index 3 holds item 4, with slash, strength and prayer bonuses of 4 each.
    const std::optional<GameItemStats> current = stats[3];
    for (auto _ : state) {
        const auto result = GearSlotPickerLogic::filter(stats, request, order);
        // Summing the lengths makes the result depend on each delta line, so the compiler can't
        // drop that work.
        std::size_t length = 0;
        for (const auto& candidate : result.candidates) {
            length += GearSlotPickerLogic::statDeltaLine(current, candidate.stats).size();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_GearPickerKeystroke)->Unit(benchmark::kMillisecond);

// What a lane change costs the screen: the item map, the target and one engine run.
void BM_SinglePaneLaneChange(benchmark::State& state) {
    PreviewDpsCalculatorScreenModel model;
    model.itemStats().set(pickerBenchStats());
    GameMonsterStats target;
    target.slug = "target";
    target.name = "Target";
    target.hitpoints = 400;
    target.defenceLevel = 150;
    target.slashDef = 60;
    model.monsterStats().set({target});
    DpsLaneState lane;
    lane.loadout[DpsEquipmentSlot::weapon] = 3;
    lane.loadout[DpsEquipmentSlot::head] = 11;
    for (auto _ : state) {
        // The slug must match the one given to the monster above, as it is how the call names its
        // target.
        const auto evaluation = DpsSinglePaneLogic::evaluate(lane, "target", model);
        benchmark::DoNotOptimize(evaluation.output);
    }
}
BENCHMARK(BM_SinglePaneLaneChange)->Unit(benchmark::kMillisecond);

}  // namespace
