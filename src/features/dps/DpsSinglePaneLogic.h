#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/DpsInput.h"
#include "features/dps/DpsLaneState.h"
#include "features/dps/DpsOutput.h"
#include "records/dps/DpsLoadoutLevels.h"
#include "records/dps/GameMonsterStats.h"

namespace orvane {

// The single-lane calculator screen without widgets: its target, its
// start-up defaults, how it follows new captures and hiscores, and what it
// derives from the lane on every evaluation.
namespace DpsSinglePaneLogic {

using ItemStatsByID = std::map<std::int64_t, GameItemStats>;

struct Evaluation {
    std::optional<GameMonsterStats> monster;
    std::optional<DpsInput> input;
    std::optional<DpsOutput> output;
};

// The first record of an id wins.
ItemStatsByID itemStatsByID(const std::vector<GameItemStats>& itemStats);
// "" first, then every monster's slug in list order.
std::vector<std::string> targetOptions(const std::vector<GameMonsterStats>& monsters);
// "Select target", "Name (Variant)", the name, or the unknown slug itself.
std::string bossLabel(const std::string& slug, const std::vector<GameMonsterStats>& monsters);
std::optional<GameMonsterStats> selectedMonster(const std::string& slug, const std::vector<GameMonsterStats>& monsters);
Evaluation evaluate(const DpsLaneState& lane, const std::string& slug, DpsCalculatorScreenModel& model);
// Bullet lines of what the result leaves out, the fixed list without a result.
std::vector<std::string> exclusionLines(const std::optional<DpsOutput>& output);
// The weapon slot holds an item with known stats.
bool hasWeapon(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID);
// The first weapon with a slash attack bonus of 80 or more; unverified ones count too.
std::optional<std::int64_t> fallbackWeaponID(const std::vector<GameItemStats>& itemStats);

void applyLevels(DpsLaneState& lane, const DpsLoadoutLevels& levels);
// Run each time the screen is shown. A screen made after the calculator
// has seeded shows the synced gear and levels again, not the defaults.
void applyDefaults(DpsLaneState& lane, std::string& selectedSlug, DpsCalculatorScreenModel& model);
// A new worn-gear capture; true when the lane changed.
bool syncLiveGear(DpsLaneState& lane, DpsCalculatorScreenModel& model);
// A new hiscores snapshot; true when the lane changed.
bool syncLiveLevels(DpsLaneState& lane, DpsCalculatorScreenModel& model);
// "Load current gear" and "Reload": the newest capture, whatever the state.
void loadCurrentGear(DpsLaneState& lane, DpsCalculatorScreenModel& model);

// Which of the model's changes the screen follows: the newest snapshot's
// id, the worn item ids, the hiscores snapshot's id. The first look at each
// only records it.
class LiveWatch {
public:
    void prime(DpsCalculatorScreenModel& model);
    bool gearChanged(DpsCalculatorScreenModel& model);
    bool hiscoresChanged(DpsCalculatorScreenModel& model);

private:
    std::optional<std::string> snapshotID_;
    std::vector<std::int64_t> wornIDs_;
    std::optional<std::string> hiscoresID_;
};

}  // namespace DpsSinglePaneLogic

}  // namespace orvane
