/*
 * Keeps doses to potions: a potion given 7 holds 4, one given 0 holds 1, and food drops them.
 */
#include "sim/DrillInventoryItem.h"

#include <algorithm>

namespace orvane {

DrillInventoryItem DrillInventoryItem::make(DrillSupply::Kind kind, std::optional<std::int64_t> dosesRemaining) {
    if (!isPotionKind(kind)) {
        return DrillInventoryItem{kind, std::nullopt};
    }
    return DrillInventoryItem{kind, std::clamp<std::int64_t>(dosesRemaining.value_or(4), 1, 4)};
}

}  // namespace orvane
