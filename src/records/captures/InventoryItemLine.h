#pragma once

#include <cstdint>

namespace orvane {

// One item of an inventory snapshot with its total quantity; at most one per item id.
struct InventoryItemLine {
    std::int64_t itemID = 0;
    std::int64_t quantity = 0;

    friend bool operator==(const InventoryItemLine&, const InventoryItemLine&) = default;
};

}  // namespace orvane
