#pragma once

#include <string>
#include <vector>

#include "records/timers/GrowTimer.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `grow_timer`, run inside the caller's transaction.
class GrowTimerRows {
public:
    // A profile's timers by ready time, then id; dismissed ones only when asked.
    static std::vector<GrowTimer> fetch(sqlite::Connection& db, const std::string& profileID, bool includeDismissed);
    static void insert(sqlite::Connection& db, const GrowTimer& timer);
    static void markNotified(sqlite::Connection& db, const std::string& id);
    static void dismiss(sqlite::Connection& db, const std::string& id);
};

}  // namespace orvane
