#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "features/dps/DpsInput.h"
#include "features/dps/DpsWornItems.h"
#include "features/dps/GearUpgradeCandidate.h"
#include "features/dps/GearUpgradeMultiSlotSuggestion.h"
#include "features/dps/GearUpgradeRecommendation.h"
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// Which single item to change next for one lane, and what a budget buys:
// one-slot upgrades ranked by DPS gained per million GP, and a greedy pack
// of such steps. Every figure comes from the engine; pure.
namespace GearUpgradePlanner {

using LaneLoadout = std::map<DpsEquipmentSlot, std::int64_t>;
// The engine's DPS of a complete input; `DpsEngine::dpsOnly` unless a caller
// (a test, the benchmark's counter) passes its own.
using DpsOf = std::function<double(const DpsInput&)>;

struct Arguments {
    const DpsWornItems& currentLoadout;
    const std::vector<GearUpgradeCandidate>& candidates;
    const DpsInput& baseInput;
    std::optional<std::int64_t> budgetGP;
    const std::set<DpsEquipmentSlot>& pinnedSlots;
};

// Absent without a weapon whose stats give an attack speed. The equipment
// `baseInput` carries is replaced by `loadout`.
std::optional<double> dps(const DpsWornItems& loadout, const DpsInput& baseInput, const DpsOf& engine = {});

// Best first. The order compares per-million values when both have one and
// they differ, else the gain; it is not transitive once unpriced entries mix
// with priced ones, so the sort is a merge sort that only ever asks that
// question and gives one answer for every input.
std::vector<GearUpgradeRecommendation> rank(const Arguments& arguments, const DpsOf& engine = {});

// At most one step per slot and 11 steps; each pass ranks again with the
// remaining budget.
std::optional<GearUpgradeMultiSlotSuggestion> greedyMultiSlot(const Arguments& arguments, const DpsOf& engine = {});
// The same, starting from `firstPass`, the ranking `rank(arguments)` already
// gave, so the first pass costs no engine call.
std::optional<GearUpgradeMultiSlotSuggestion> greedyMultiSlot(const Arguments& arguments, const DpsOf& engine,
                                                              const std::vector<GearUpgradeRecommendation>& firstPass);

LaneLoadout applying(const GearUpgradeRecommendation& recommendation, LaneLoadout lane);
// Slots `finalLoadout` does not hold keep their item.
LaneLoadout applying(const GearUpgradeMultiSlotSuggestion& suggestion, LaneLoadout lane);

// True when `a` ranks before `b`.
bool ranksBefore(const GearUpgradeRecommendation& a, const GearUpgradeRecommendation& b);

}  // namespace GearUpgradePlanner

}  // namespace orvane
