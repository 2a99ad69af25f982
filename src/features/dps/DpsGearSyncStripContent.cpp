/*
 * Builds the texts and flags of the worn-gear strip in two steps. build reads the calculator model
 * and the latest gear items but no lane, so its title assumes the captured gear is still worn in
 * the lane. The result of laneHoldsWornGear then goes to describeLane, which corrects the title
 * and capture line in place. Run describeLane once per build, since each correcting call adds its
 * prefix to the capture line again.
 */
#include "features/dps/DpsGearSyncStripContent.h"

#include <set>

#include "features/dps/DpsLiveLoadoutSync.h"

namespace orvane {

std::map<std::int64_t, std::string> DpsGearSyncStripContent::catalogNames(const std::vector<GameItem>& items,
                                                                          const std::vector<GameItemStats>& itemStats,
                                                                          const std::vector<std::int64_t>& ids) {
    std::map<std::int64_t, std::string> names;
    if (ids.empty()) {
        return names;
    }
    const std::set<std::int64_t> wanted(ids.begin(), ids.end());
    for (const auto& item : items) {
        if (wanted.contains(item.id)) {
            // Assignment lets a later item with the same id replace the earlier name.
            names[item.id] = item.name;
        }
    }
    for (const auto& stats : itemStats) {
        if (wanted.contains(stats.itemID)) {
            // emplace leaves an existing entry alone, so an item's name wins over the stats' name.
            names.emplace(stats.itemID, stats.name);
        }
    }
    return names;
}

void DpsGearSyncStripContent::describeLane(bool laneHoldsWornGear) {
    // Without a timestamp build has already written the manual title, and there is no capture to
    // mention.
    if (laneHoldsWornGear || !freshnessTimestamp) {
        return;
    }
    title = "Loadout: manual";
    // "captured 3:04 PM" becomes "worn gear captured 3:04 PM".
    captureLine = "worn gear " + captureLine;
}

bool DpsGearSyncStripContent::laneHoldsWornGear(const std::map<DpsEquipmentSlot, std::int64_t>& laneLoadout,
                                                const std::vector<GearSnapshotItem>& latestGearItems,
                                                const std::map<std::int64_t, GameItemStats>& itemStatsByID) {
    // An empty snapshot is never a match, not even for an empty lane.
    if (latestGearItems.empty()) {
        return false;
    }
    // Compares whole maps, so one extra, absent or different slot makes the lane manual.
    return DpsLiveLoadoutSync::resolveGear(latestGearItems, itemStatsByID).loadout == laneLoadout;
}

DpsGearSyncStripContent DpsGearSyncStripContent::build(const DpsCalculatorModel& calculator,
                                                       const std::vector<GameItem>& items,
                                                       const std::vector<GameItemStats>& itemStats,
                                                       const std::vector<GearSnapshotItem>& latestGearItems,
                                                       const LocalizedFormatter& formatter) {
    DpsGearSyncStripContent content;
    const auto capturedAt = calculator.gearCapturedAt();
    if (capturedAt) {
        content.title = "Loadout: your worn gear";
        content.captureLine = "captured " + formatter.shortTime(*capturedAt);
        content.freshnessTimestamp = capturedAt;
    } else {
        content.title = "Loadout: manual";
        content.captureLine = "No worn-gear snapshot yet";
    }
    // An unknown source leaves the badge unset.
    if (const auto source = calculator.gearSource(); source != FactSource::unknown) {
        content.sourceBadge = source;
    }
    content.loadEnabled = !latestGearItems.empty();
    content.showsReloadChip = calculator.offersGearReload();
    content.missingStats =
        calculator.missingStatsMessage(catalogNames(items, itemStats, calculator.missingStatsItemIDs()));
    return content;
}

}  // namespace orvane
