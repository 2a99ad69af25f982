#pragma once

#include <cstdint>

namespace orvane {

// One carried item of an inventory snapshot; at most one line per item.
struct InventoryItemLine {
    std::int64_t itemID = 0;
    std::int64_t quantity = 0;

    friend bool operator==(const InventoryItemLine&, const InventoryItemLine&) = default;
};

}  // namespace orvane
