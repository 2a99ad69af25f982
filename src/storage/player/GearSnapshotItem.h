#pragma once

#include <cstdint>

namespace orvane {

// One worn item of a gear snapshot; at most one per equipment slot.
struct GearSnapshotItem {
    std::int64_t slot = 0;
    std::int64_t itemID = 0;
    std::int64_t quantity = 0;

    friend bool operator==(const GearSnapshotItem&, const GearSnapshotItem&) = default;
};

}  // namespace orvane
