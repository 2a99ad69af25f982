#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/prices/WatchlistItem.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `watchlist_item`, run inside the caller's transaction.
class WatchlistRows {
public:
    // Newest addition first, equal instants by ascending item id.
    static std::vector<WatchlistItem> fetch(sqlite::Connection& db, const std::string& profileID);
    // A repeat add replaces only the alert and keeps the first added_at.
    static void add(sqlite::Connection& db, const WatchlistItem& item);
    static void remove(sqlite::Connection& db, const std::string& profileID, std::int64_t itemID);
    static void setAlert(sqlite::Connection& db, const std::string& profileID, std::int64_t itemID,
                         const std::optional<WatchlistAlertDirection>& direction,
                         const std::optional<std::int64_t>& price);
};

}  // namespace orvane
