#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/watchlist/WatchlistAlert.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/WatchlistItem.h"

namespace orvane {

// Which armed watchlist alerts fire at the cached prices. Pure.
class GEWatchlistAlertEvaluator {
public:
    // In watchlist order. An alert needs both a side and a threshold and a
    // cached row; "above" compares the high price only, "below" the low,
    // else the high. Both include equality; the row's age is not judged.
    // A name missing from `itemNames` reads "Item " and the id.
    static std::vector<WatchlistAlert> triggeredAlerts(const std::vector<WatchlistItem>& items,
                                                       const std::map<std::int64_t, CachedPrice>& prices,
                                                       const std::map<std::int64_t, std::string>& itemNames);

    GEWatchlistAlertEvaluator() = delete;
};

}  // namespace orvane
