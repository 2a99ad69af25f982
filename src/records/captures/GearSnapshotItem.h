#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One worn item of a gear snapshot; at most one per equipment slot.
struct GearSnapshotItem {
    std::int64_t slot = 0;
    std::int64_t itemID = 0;
    std::int64_t quantity = 0;

    // The text shown for the game's slot index: "Head", …, "Ammo", or
    // "Slot " and the index for the slots that have no name.
    std::string slotLabel() const;

    friend bool operator==(const GearSnapshotItem&, const GearSnapshotItem&) = default;
};

}  // namespace orvane
