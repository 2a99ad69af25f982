#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/DerivedDeath.h"
#include "events/RawPlayerEvent.h"
#include "records/loot/DeathRecord.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `death`, run inside the caller's transaction.
class DeathRows {
public:
    static DeathRecord read(const sqlite::Statement& row);
    // Newest first, then descending id; a negative limit counts as 0.
    static std::vector<DeathRecord> fetch(sqlite::Connection& db, const std::string& profileID, std::int64_t limit);
    // Returns the row as a read gives it back.
    static DeathRecord insert(sqlite::Connection& db, const DerivedDeath& death, const RawPlayerEvent& event,
                              const std::optional<std::string>& sessionID);
};

}  // namespace orvane
