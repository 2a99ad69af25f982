#include "features/dps/DpsGearSyncStripContent.h"

namespace orvane {

std::map<std::int64_t, std::string> DpsGearSyncStripContent::catalogNames(const std::vector<GameItem>& items,
                                                                          const std::vector<GameItemStats>& itemStats) {
    std::map<std::int64_t, std::string> names;
    for (const auto& item : items) {
        names[item.id] = item.name;
    }
    for (const auto& stats : itemStats) {
        names.emplace(stats.itemID, stats.name);
    }
    return names;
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
    if (const auto source = calculator.gearSource(); source != FactSource::unknown) {
        content.sourceBadge = source;
    }
    content.loadEnabled = !latestGearItems.empty();
    content.showsReloadChip = calculator.offersGearReload();
    content.missingStats = calculator.missingStatsMessage(catalogNames(items, itemStats));
    return content;
}

}  // namespace orvane
