#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// One ranked one-slot upgrade; `deltaDPS` is always above 0.
struct GearUpgradeRecommendation {
    std::int64_t candidateItemID = 0;
    // Absent when the slot was empty.
    std::optional<std::int64_t> replacedItemID;
    DpsEquipmentSlot slot = DpsEquipmentSlot::head;
    std::optional<std::int64_t> priceGP;
    double currentDPS = 0;
    double proposedDPS = 0;
    double deltaDPS = 0;
    // Absent without a price, +infinity for a price of 0 or less.
    std::optional<double> deltaDPSPerMillionGP;
    std::optional<std::string> acquisitionNote;
    bool isOwned = false;

    std::int64_t id() const { return candidateItemID; }

    friend bool operator==(const GearUpgradeRecommendation&, const GearUpgradeRecommendation&) = default;
};

}  // namespace orvane
