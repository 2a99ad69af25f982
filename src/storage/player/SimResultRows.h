#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimResult.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `sim_result`, run inside the caller's transaction.
class SimResultRows {
public:
    // A plain insert: a repeated id fails.
    static void insert(sqlite::Connection& db, const SimResult& result);
    // A profile's results, of one scenario when given, newest first (ties by
    // id, descending); at least one row is read whatever the limit.
    static std::vector<SimResult> fetch(sqlite::Connection& db, const std::string& profileID,
                                        const std::optional<std::string>& scenarioSlug, std::int64_t limit);
};

}  // namespace orvane
