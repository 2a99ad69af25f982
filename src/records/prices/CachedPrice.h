#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/prices/PriceQuote.h"
#include "records/prices/PriceTimeseriesPoint.h"

namespace orvane {

// The latest known Grand Exchange price of one item, shared by every profile.
struct CachedPrice {
    std::int64_t itemID = 0;
    std::optional<std::int64_t> high;
    std::optional<std::int64_t> low;
    // The trade times the prices service reports; kept to the whole second.
    std::optional<Instant> highTime;
    std::optional<Instant> lowTime;
    Instant fetchedAt;
    // The item's price series as JSON, opaque to the store.
    std::optional<std::string> timeseriesJSON;

    // The high side, else the low side.
    std::optional<std::int64_t> displayPrice() const { return high ? high : low; }
    // The stored series decoded; empty without one or when it does not read whole.
    std::vector<PriceTimeseriesPoint> timeseriesPoints() const;
    // A cache entry from a fetched quote, carrying `series` over.
    static CachedPrice fromQuote(const PriceQuote& quote, Instant fetchedAt, std::optional<std::string> series);

    friend bool operator==(const CachedPrice&, const CachedPrice&) = default;
};

}  // namespace orvane
