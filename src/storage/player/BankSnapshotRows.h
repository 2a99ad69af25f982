#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/captures/BankPricedLine.h"
#include "records/captures/BankSnapshot.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `bank_snapshot` and its priced lines, run inside the caller's transaction.
class BankSnapshotRows {
public:
    static bool existsForEvent(sqlite::Connection& db, const std::string& eventID);
    // Header and lines together; nothing when the event already has a snapshot.
    static void insert(sqlite::Connection& db, const BankSnapshot& snapshot, const std::vector<BankPricedLine>& lines);
    // The header's counts and total and each line's price and value, by item id.
    static void updateValuation(sqlite::Connection& db, const BankSnapshot& snapshot,
                                const std::vector<BankPricedLine>& lines);
    // Newest first, none captured before `since`; a negative limit counts as 0.
    static std::vector<BankSnapshot> fetch(sqlite::Connection& db, const std::string& profileID,
                                           const std::optional<Instant>& since, std::int64_t limit);
    // Most valuable line first (no value counts as 0), then by item id.
    static std::vector<BankPricedLine> fetchLines(sqlite::Connection& db, const std::string& snapshotID);
};

}  // namespace orvane
