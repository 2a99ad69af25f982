/*
 * Holds the single-lane calculator pane's logic apart from its widgets: target labels, evaluation,
 * first defaults and keeping the lane in step with synced gear and levels. The functions work on a
 * lane and a screen model passed in, and the shared calculator behind the model decides whether
 * gear or levels may be applied. LiveWatch remembers what was last seen, so that the pane can tell
 * a real change from a repeated notification.
 */
#include "features/dps/DpsSinglePaneLogic.h"

#include "features/dps/DpsTargetSearch.h"

#include "features/dps/DpsCalculator.h"
#include "features/dps/DpsEngine.h"

namespace orvane::DpsSinglePaneLogic {

namespace {

struct PaneNewestGear {
    std::optional<std::string> snapshotID;
    std::optional<Instant> capturedAt;
};

// The first snapshot in the list is taken as the newest. With no snapshots both fields stay empty,
// and the calculator's calls receive them that way.
PaneNewestGear paneNewestGear(DpsCalculatorScreenModel& model) {
    const auto& snapshots = model.gearSnapshots()();
    if (snapshots.empty()) {
        return {};
    }
    return {snapshots.front().id, snapshots.front().capturedAt};
}

// The ids keep the order of the gear list, so LiveWatch sees a reordered list as a change.
std::vector<std::int64_t> paneWornItemIDs(DpsCalculatorScreenModel& model) {
    std::vector<std::int64_t> ids;
    for (const auto& item : model.latestGearItems()()) {
        ids.push_back(item.itemID);
    }
    return ids;
}

std::optional<std::string> paneHiscoresSnapshotID(DpsCalculatorScreenModel& model) {
    const auto& snapshot = model.currentSnapshot()();
    return snapshot ? std::optional(snapshot->id) : std::nullopt;
}

}  // namespace

ItemStatsByID itemStatsByID(const std::vector<GameItemStats>& itemStats) {
    ItemStatsByID byID;
    for (const auto& stats : itemStats) {
        // emplace does not overwrite, so the first entry wins if an item id occurs twice.
        byID.emplace(stats.itemID, stats);
    }
    return byID;
}

std::vector<std::string> targetOptions(const std::vector<GameMonsterStats>& monsters) {
    // The empty slug comes first and stands for no target; bossLabel shows it as "Select target".
    std::vector<std::string> options{std::string()};
    for (const auto& monster : monsters) {
        options.push_back(monster.slug);
    }
    return options;
}

std::optional<GameMonsterStats> selectedMonster(const std::string& slug,
                                                const std::vector<GameMonsterStats>& monsters) {
    if (slug.empty()) {
        return std::nullopt;
    }
    for (const auto& monster : monsters) {
        if (monster.slug == slug) {
            return monster;
        }
    }
    return std::nullopt;
}

std::string bossLabel(const std::string& slug, const std::vector<GameMonsterStats>& monsters) {
    if (slug.empty()) {
        return "Select target";
    }
    const auto monster = selectedMonster(slug, monsters);
    // A slug that is not in the list, for example while the list is still empty, is shown as it
    // stands instead of a blank label.
    if (!monster) {
        return slug;
    }
    if (monster->variant && !monster->variant->empty()) {
        return monster->name + " (" + *monster->variant + ")";
    }
    return monster->name;
}

// The output stays empty when the lane cannot form an engine input, so a caller must test it
// before use. The monster is filled in either way if the slug is found.
Evaluation evaluate(const DpsLaneState& lane, const std::string& slug, DpsCalculatorScreenModel& model) {
    Evaluation evaluation;
    evaluation.monster = selectedMonster(slug, model.monsterStats()());
    evaluation.input = lane.engineInput(evaluation.monster, model.itemStatsByID(), model.spells()());
    if (evaluation.input) {
        evaluation.output = DpsEngine::calculate(*evaluation.input);
    }
    return evaluation;
}

std::vector<std::string> exclusionLines(const std::optional<DpsOutput>& output) {
    std::vector<std::string> entries;
    if (output) {
        entries = output->notModeled;
    } else {
        // Before there is a result, the calculator's general list of exclusions stands in for the
        // result's own.
        entries.assign(DpsCalculator::notModeledDisclosures.begin(), DpsCalculator::notModeledDisclosures.end());
    }
    if (entries.empty()) {
        // This sentence has no bullet, as it replaces the list and is not an entry in it.
        return {"All core outputs for this loadout are modeled."};
    }
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        lines.push_back("\u2022 " + entry);
    }
    return lines;
}

bool hasWeapon(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID) {
    const auto weapon = lane.loadout.find(DpsEquipmentSlot::weapon);
    // An id in the weapon slot is not enough: without stats for it the lane counts as having no
    // weapon.
    return weapon != lane.loadout.end() && itemStatsByID.contains(weapon->second);
}

std::optional<std::int64_t> fallbackWeaponID(const std::vector<GameItemStats>& itemStats) {
    for (const auto& stats : itemStats) {
        // Picks the first weapon in list order with a slash attack bonus of 80 or more, not the
        // best one.
        if (stats.slot == DpsEquipmentSlot::weapon && stats.bonuses.attack.slash > 79) {
            return stats.itemID;
        }
    }
    return std::nullopt;
}

void applyLevels(DpsLaneState& lane, const DpsLoadoutLevels& levels) {
    lane.attackLevel = levels.attack;
    lane.strengthLevel = levels.strength;
    lane.rangedLevel = levels.ranged;
    lane.magicLevel = levels.magic;
    // Prayer can be missing from the levels, and then the lane keeps the value it has.
    if (levels.prayer) {
        lane.prayerLevel = *levels.prayer;
    }
}

// Fills a lane in steps whose order matters: the target, then gear, then levels, and last a weapon
// if the gear brought none. A target already chosen is kept.
void applyDefaults(DpsLaneState& lane, std::string& selectedSlug, DpsCalculatorScreenModel& model) {
    const auto& monsters = model.monsterStats()();
    if (selectedSlug.empty()) {
        selectedSlug = DpsTargetSearch::defaultTarget(monsters, {});
    }

    auto& calculator = model.calculator();
    const auto gear = paneNewestGear(model);
    const auto& worn = model.latestGearItems()();
    const auto& byID = model.itemStatsByID();
    // Read before seedGearIfNeeded, so that it describes the state before this call. When a first
    // seeding yields nothing, the reapply below is skipped.
    const bool firstSeeding = !calculator.didSeedGear();
    if (auto seeded = calculator.seedGearIfNeeded(gear.snapshotID, gear.capturedAt, worn, byID)) {
        lane.loadout = std::move(seeded->loadout);
    } else if (!firstSeeding) {
        // Gear seeded earlier is put back only if the calculator still treats it as synced;
        // otherwise the lane's loadout stays as it is.
        if (auto again = calculator.reapplyGearIfSynced(gear.snapshotID, gear.capturedAt, worn, byID)) {
            lane.loadout = std::move(again->loadout);
        }
    }

    if (const auto levels = calculator.seedLevelsIfNeeded(model.currentSnapshot()())) {
        // Levels follow the same pattern as gear: seed once, and later restore the last synced
        // ones only while the source is still synced.
        applyLevels(lane, *levels);
    } else if (calculator.levelsSource() == FactSource::synced && calculator.lastSyncedLevels()) {
        applyLevels(lane, *calculator.lastSyncedLevels());
    }

    // This has to follow the gear steps, because they replace the whole loadout and would discard
    // a weapon set earlier.
    if (!lane.loadout.contains(DpsEquipmentSlot::weapon)) {
        if (const auto weapon = fallbackWeaponID(model.itemStats()())) {
            lane.loadout[DpsEquipmentSlot::weapon] = *weapon;
        }
    }
}

// Returns true only when the lane's loadout really changed, so a caller can skip recalculating for
// a snapshot with the same gear.
bool syncLiveGear(DpsLaneState& lane, DpsCalculatorScreenModel& model) {
    const auto gear = paneNewestGear(model);
    auto apply = model.calculator().handleGearSnapshotsChanged(
        gear.snapshotID, gear.capturedAt, model.latestGearItems()(), model.itemStatsByID());
    if (!apply || apply->loadout == lane.loadout) {
        return false;
    }
    lane.loadout = std::move(apply->loadout);
    return true;
}

bool syncLiveLevels(DpsLaneState& lane, DpsCalculatorScreenModel& model) {
    const auto levels = model.calculator().handleHiscoresChanged(model.currentSnapshot()());
    if (!levels) {
        return false;
    }
    // The copy lets the whole lane be compared afterwards, so levels equal to the present ones
    // report no change.
    const DpsLaneState before = lane;
    applyLevels(lane, *levels);
    return !(before == lane);
}

// Unlike syncLiveGear, this replaces the loadout without comparing and reports nothing back.
void loadCurrentGear(DpsLaneState& lane, DpsCalculatorScreenModel& model) {
    const auto gear = paneNewestGear(model);
    auto apply = model.calculator().loadCurrentGear(gear.snapshotID, gear.capturedAt, model.latestGearItems()(),
                                                    model.itemStatsByID());
    lane.loadout = std::move(apply.loadout);
}

// Records the present state as already seen, so the two checks below report only what differs from
// this moment on.
void LiveWatch::prime(DpsCalculatorScreenModel& model) {
    snapshotID_ = paneNewestGear(model).snapshotID;
    wornIDs_ = paneWornItemIDs(model);
    hiscoresID_ = paneHiscoresSnapshotID(model);
}

bool LiveWatch::gearChanged(DpsCalculatorScreenModel& model) {
    auto snapshotID = paneNewestGear(model).snapshotID;
    auto worn = paneWornItemIDs(model);
    // The worn ids are compared as well as the snapshot id, so items that change under the same
    // snapshot id are still noticed.
    if (snapshotID == snapshotID_ && worn == wornIDs_) {
        return false;
    }
    // Storing the new state makes each change count once: a second call without further changes
    // returns false. Calling this just to look therefore uses the change up.
    snapshotID_ = std::move(snapshotID);
    wornIDs_ = std::move(worn);
    return true;
}

bool LiveWatch::hiscoresChanged(DpsCalculatorScreenModel& model) {
    auto id = paneHiscoresSnapshotID(model);
    // An absent snapshot compares as an empty id, so one appearing or going away counts as a
    // change too.
    if (id == hiscoresID_) {
        return false;
    }
    hiscoresID_ = std::move(id);
    return true;
}

}  // namespace orvane::DpsSinglePaneLogic
