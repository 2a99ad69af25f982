#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// Worn gear the calculator model hands a screen to put into its lane.
struct DpsGearApply {
    std::map<DpsEquipmentSlot, std::int64_t> loadout;  // replaces the lane's whole loadout
    std::vector<std::int64_t> missingStatsItemIDs;
    std::optional<std::string> snapshotID;
    std::optional<Instant> capturedAt;

    friend bool operator==(const DpsGearApply&, const DpsGearApply&) = default;
};

}  // namespace orvane
