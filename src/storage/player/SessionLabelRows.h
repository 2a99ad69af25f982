#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/money/SessionLabel.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `session_label`, run inside the caller's transaction.
class SessionLabelRows {
public:
    // Inserts or replaces both fields; a label with neither field clears it.
    static void set(sqlite::Connection& db, const SessionLabel& label);
    static std::optional<SessionLabel> fetch(sqlite::Connection& db, const std::string& sessionID);
    // The labels carrying the method, of every profile, by session id.
    static std::vector<SessionLabel> fetchForMethod(sqlite::Connection& db, const std::string& methodSlug);
};

}  // namespace orvane
