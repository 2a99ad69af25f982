#pragma once

#include <cstdint>
#include <optional>

#include "sim/DrillSupply.h"

namespace orvane {

// The item in one inventory slot.
struct DrillInventoryItem {
    DrillSupply::Kind kind = DrillSupply::Kind::shark;
    // Doses left in a potion (1 .. 4); absent for food.
    std::optional<std::int64_t> dosesRemaining{};

    // A potion gets the given doses held to 1 .. 4, or 4; food never has doses.
    static DrillInventoryItem make(DrillSupply::Kind kind, std::optional<std::int64_t> dosesRemaining = std::nullopt);

    bool isPotion() const { return dosesRemaining.has_value(); }

    friend bool operator==(const DrillInventoryItem&, const DrillInventoryItem&) = default;
};

}  // namespace orvane
