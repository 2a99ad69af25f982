#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/captures/InventoryItemLine.h"
#include "records/captures/InventorySnapshot.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `inventory_snapshot` and its items, run inside the caller's transaction.
class InventorySnapshotRows {
public:
    static bool existsForEvent(sqlite::Connection& db, const std::string& eventID);
    // Header and items together; nothing when the event already has a snapshot.
    static void insert(sqlite::Connection& db, const InventorySnapshot& snapshot,
                       const std::vector<InventoryItemLine>& items);
    static std::vector<InventorySnapshot> fetch(sqlite::Connection& db, const std::string& profileID,
                                                std::int64_t limit);
    static std::vector<InventoryItemLine> fetchItems(sqlite::Connection& db, const std::string& snapshotID);
};

}  // namespace orvane
