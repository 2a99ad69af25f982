#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/captures/GearSnapshot.h"
#include "records/captures/GearSnapshotItem.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `gear_snapshot` and its items, run inside the caller's transaction.
class GearSnapshotRows {
public:
    static bool existsForEvent(sqlite::Connection& db, const std::string& eventID);
    // Header and items together; nothing when the event already has a snapshot.
    static void insert(sqlite::Connection& db, const GearSnapshot& snapshot,
                       const std::vector<GearSnapshotItem>& items);
    static std::vector<GearSnapshot> fetch(sqlite::Connection& db, const std::string& profileID, std::int64_t limit);
    static std::vector<GearSnapshotItem> fetchItems(sqlite::Connection& db, const std::string& snapshotID);
};

}  // namespace orvane
