/*
 * Holds the state behind a side by side comparison of three lanes against one target and scores
 * them through the engine. seedIfNeeded fills empty lanes once from the worn gear, after which
 * edits arrive through setLane, swapAB and copy. Lane B is a reference, so writes to it change the
 * object the caller handed in. scores builds an engine input per lane from the current model data
 * and caches nothing.
 */
#include "features/dps/DpsComparePresenter.h"

#include "features/dps/DpsTargetSearch.h"

#include "features/dps/DpsCompareMetrics.h"
#include "features/dps/DpsEngine.h"
#include "features/dps/DpsSinglePaneLogic.h"

namespace orvane {

DpsComparePresenter::DpsComparePresenter(DpsCalculatorScreenModel& model, DpsLaneState& laneB)
    : model_(model), laneB_(laneB) {}

void DpsComparePresenter::seedIfNeeded() {
    if (didSeed_ || !model_.combatStatsRead()) {
        return;
    }
    // Marked before the work, so seeding is spent even if the gear or item lists are still empty
    // now.
    didSeed_ = true;
    const auto& monsters = model_.monsterStats()();
    if (selectedSlug_.empty()) {
        selectedSlug_ = DpsTargetSearch::defaultTarget(monsters, {});
    }
    // A seeded lane takes the levels the calculator last synced, so the
    // shared "Synced" badge in its column describes it.
    auto& calculator = model_.calculator();
    std::optional<DpsLoadoutLevels> synced;
    if (calculator.levelsSource() == FactSource::synced) {
        synced = calculator.lastSyncedLevels();
    }
    const auto& worn = model_.latestGearItems()();
    const auto& itemStats = model_.itemStats()();
    for (const auto id : allDpsCompareLanes) {
        auto& lane = mutableLane(id);
        // The order matters: seedLane reports whether it took the lane over, and only then are
        // levels applied. A lane that already had a loadout keeps its own levels too.
        if (seedLane(lane, worn, itemStats) && synced) {
            DpsSinglePaneLogic::applyLevels(lane, *synced);
        }
    }
}

bool DpsComparePresenter::seedLane(DpsLaneState& lane, const std::vector<GearSnapshotItem>& worn,
                                   const std::vector<GameItemStats>& itemStats) {
    if (!lane.loadout.empty()) {
        return false;
    }
    const auto byID = DpsSinglePaneLogic::itemStatsByID(itemStats);
    for (const auto& item : worn) {
        const auto stats = byID.find(item.itemID);
        if (stats != byID.end()) {
            lane.loadout[stats->second.slot] = stats->second.itemID;
        }
    }
    // Reached both when nothing worn has known stats and when the worn items leave the weapon slot
    // open.
    if (!lane.loadout.contains(DpsEquipmentSlot::weapon)) {
        if (const auto weapon = DpsSinglePaneLogic::fallbackWeaponID(itemStats)) {
            lane.loadout[DpsEquipmentSlot::weapon] = *weapon;
        }
    }
    return true;
}

const DpsLaneState& DpsComparePresenter::lane(DpsCompareLane lane) const {
    switch (lane) {
        case DpsCompareLane::a:
            return laneA_;
        case DpsCompareLane::b:
            return laneB_;
        case DpsCompareLane::c:
            break;
    }
    return laneC_;
}

DpsLaneState& DpsComparePresenter::mutableLane(DpsCompareLane lane) {
    // Reuses the const lookup so the mapping of lanes exists once; the cast takes back the const
    // that as_const added.
    return const_cast<DpsLaneState&>(std::as_const(*this).lane(lane));
}

void DpsComparePresenter::setLane(DpsCompareLane lane, const DpsLaneState& value) { mutableLane(lane) = value; }

std::vector<std::string> DpsComparePresenter::targetOptions() const {
    return DpsSinglePaneLogic::targetOptions(model_.monsterStats()());
}

std::string DpsComparePresenter::bossLabel(const std::string& slug) const {
    return DpsSinglePaneLogic::bossLabel(slug, model_.monsterStats()());
}

DpsComparePresenter::Scores DpsComparePresenter::scores() const {
    Scores scores;
    const auto monster = DpsSinglePaneLogic::selectedMonster(selectedSlug_, model_.monsterStats()());
    const auto& byID = model_.itemStatsByID();
    for (const auto id : allDpsCompareLanes) {
        // A lane without a usable input keeps an empty entry. The lane's enum value is the array
        // index, so the values must stay within 0 to 2.
        if (const auto input = lane(id).engineInput(monster, byID, model_.spells()())) {
            scores.metrics[static_cast<std::size_t>(id)] = DpsLaneMetrics::fromOutput(DpsEngine::calculate(*input));
        }
    }
    return scores;
}

std::optional<DpsMetricDelta> DpsComparePresenter::Scores::deltaVersusA(DpsCompareLane lane) const {
    if (lane == DpsCompareLane::a) {
        return std::nullopt;
    }
    return DpsCompareMetrics::deltaIfBoth(of(DpsCompareLane::a), of(lane));
}

void DpsComparePresenter::swapAB() {
    // Both lanes are copied before either is written. Assigning to laneB_ does not rebind the
    // reference but overwrites the borrowed lane.
    const DpsLaneState oldA = laneA_;
    const DpsLaneState oldB = laneB_;
    laneB_ = oldA;
    laneA_ = oldB;
}

void DpsComparePresenter::copy(DpsCompareLane from, DpsCompareLane to) {
    if (from == to) {
        return;
    }
    const DpsLaneState source = lane(from);
    mutableLane(to) = source;
}

}  // namespace orvane
