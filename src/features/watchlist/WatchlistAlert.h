#pragma once

#include <cstdint>
#include <string>

#include "records/prices/WatchlistAlertDirection.h"

namespace orvane {

// One watchlist alert that fires at the cached price.
struct WatchlistAlert {
    std::int64_t itemID = 0;
    std::string itemName;
    WatchlistAlertDirection direction = WatchlistAlertDirection::above;
    std::int64_t threshold = 0;
    std::int64_t observedPrice = 0;

    // Item, side and threshold ("4151-above-2000000"): the price is left out,
    // so an alert keeps its id while the price moves.
    std::string id() const;
    // "Iron bar is 2.1M gp (alert above 2.0M gp)."
    std::string message() const;

    friend bool operator==(const WatchlistAlert&, const WatchlistAlert&) = default;
};

}  // namespace orvane
