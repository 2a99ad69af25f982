#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/loot/PersonalBestRecord.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `pb`, run inside the caller's transaction.
class PersonalBestRows {
public:
    // Newest first; every boss when none is given (compared exactly).
    static std::vector<PersonalBestRecord> fetch(sqlite::Connection& db, const std::string& profileID,
                                                 const std::optional<std::string>& bossSlug);
    // A row already stored for the same profile, boss and instant stays as it is.
    static void insertOrIgnore(sqlite::Connection& db, const PersonalBestRecord& record);
};

}  // namespace orvane
