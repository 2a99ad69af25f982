#pragma once

#include <vector>

#include "records/captures/GearSnapshot.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/captures/InventoryItemLine.h"
#include "records/captures/InventorySnapshot.h"

namespace orvane {

// A capture ready to store: its header and its lines.
struct InventoryCapture {
    InventorySnapshot snapshot;
    std::vector<InventoryItemLine> items;
};

struct GearCapture {
    GearSnapshot snapshot;
    std::vector<GearSnapshotItem> items;
};

}  // namespace orvane
