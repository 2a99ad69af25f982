#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/dps/GameItemStats.h"

namespace orvane {

// One item the upgrade planner may put on, in the slot of its stats.
struct GearUpgradeCandidate {
    GameItemStats stats;
    // Absent when no price is known; 0 or less is free.
    std::optional<std::int64_t> priceGP;
    std::optional<std::string> acquisitionNote;
    bool isOwned = false;

    friend bool operator==(const GearUpgradeCandidate&, const GearUpgradeCandidate&) = default;
};

}  // namespace orvane
