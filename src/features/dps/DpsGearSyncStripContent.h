#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsCalculatorModel.h"
#include "foundation/Instant.h"
#include "kit/LocalizedFormatter.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/content/GameItem.h"
#include "records/dps/GameItemStats.h"
#include "records/facts/FactSource.h"

namespace orvane {

// What the worn-gear strip shows of the calculator's gear state.
struct DpsGearSyncStripContent {
    std::string title;        // "Loadout: your worn gear" or "Loadout: manual"
    std::string captureLine;  // "captured 3:04 PM" or "No worn-gear snapshot yet"
    std::optional<FactSource> sourceBadge;
    std::optional<Instant> freshnessTimestamp;
    bool loadEnabled = false;
    bool showsReloadChip = false;
    std::optional<std::string> missingStats;

    static DpsGearSyncStripContent build(const DpsCalculatorModel& calculator, const std::vector<GameItem>& items,
                                         const std::vector<GameItemStats>& itemStats,
                                         const std::vector<GearSnapshotItem>& latestGearItems,
                                         const LocalizedFormatter& formatter);
    // The worn-gear title only while the lane holds exactly the worn gear; a
    // lane changed since, or never loaded, is "Loadout: manual" and the capture
    // line says worn gear is there to load.
    void describeLane(bool laneHoldsWornGear);
    static bool laneHoldsWornGear(const std::map<DpsEquipmentSlot, std::int64_t>& laneLoadout,
                                  const std::vector<GearSnapshotItem>& latestGearItems,
                                  const std::map<std::int64_t, GameItemStats>& itemStatsByID);
    // The names of `ids`: item names first, then the stats' names for ids the items lack.
    static std::map<std::int64_t, std::string> catalogNames(const std::vector<GameItem>& items,
                                                            const std::vector<GameItemStats>& itemStats,
                                                            const std::vector<std::int64_t>& ids);
};

}  // namespace orvane
