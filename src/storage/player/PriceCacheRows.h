#pragma once

#include <map>
#include <optional>
#include <vector>

#include "records/prices/CachedPrice.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `price_cache`, run inside the caller's transaction.
// Any number of ids is looked up with one statement on the primary key.
class PriceCacheRows {
public:
    static std::map<std::int64_t, CachedPrice> fetch(sqlite::Connection& db, const std::vector<std::int64_t>& itemIDs);
    // The newest fetch time among the listed items that have a row; an unreadable time answers nothing.
    static std::optional<Instant> latestFetchedAt(sqlite::Connection& db, const std::vector<std::int64_t>& itemIDs);
    // A price without a series keeps the stored series.
    static void upsert(sqlite::Connection& db, const std::vector<CachedPrice>& prices);
};

}  // namespace orvane
