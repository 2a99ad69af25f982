#pragma once

#include <cstdint>
#include <vector>

#include "features/dps/DpsWornItems.h"
#include "features/dps/GearUpgradeRecommendation.h"

namespace orvane {

// The greedy pack: one-slot steps in the order taken, each judged against
// the loadout the earlier steps left.
struct GearUpgradeMultiSlotSuggestion {
    std::vector<GearUpgradeRecommendation> steps;
    DpsWornItems finalLoadout;
    // The known prices of the steps; a step without one adds nothing.
    std::int64_t totalPriceGP = 0;
    double currentDPS = 0;
    double proposedDPS = 0;
    double deltaDPS = 0;

    friend bool operator==(const GearUpgradeMultiSlotSuggestion&, const GearUpgradeMultiSlotSuggestion&) = default;
};

}  // namespace orvane
