#pragma once

#include <string>
#include <vector>

#include "records/wiki/WikiHistoryEntry.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `wiki_history`, run inside the caller's transaction.
class WikiHistoryRows {
public:
    // A profile's viewed pages, latest view first, then by id.
    static std::vector<WikiHistoryEntry> fetch(sqlite::Connection& db, const std::string& profileID);
    static std::optional<WikiHistoryEntry> find(sqlite::Connection& db, const std::string& id);
    // Refreshes the title and time of the profile's row for this URL text, or
    // inserts one under `newID`; returns the row's id. The pin is kept.
    static std::string recordView(sqlite::Connection& db, const std::string& newID, const std::string& profileID,
                                  const std::string& pageTitle, const std::string& pageURL, Instant viewedAt);
    static void setPinned(sqlite::Connection& db, const std::string& id, bool pinned);
};

}  // namespace orvane
