#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "foundation/Instant.h"
#include "records/prices/CachedPrice.h"

namespace orvane {

// When cached Grand Exchange prices are fresh enough to serve.
class PriceRefreshPolicy {
public:
    static constexpr std::chrono::seconds minimumInterval{900};

    // True without a cached time, else when it is at least the interval
    // before `now`; a cached time after `now` counts as fresh.
    static bool shouldFetch(std::optional<Instant> latestCacheFetchedAt, Instant now);

    // For a set of items: true when any asked id has no cached row or the
    // oldest asked row is due by `shouldFetch`. Judging by the newest row
    // alone would leave items that were never priced unpriced while any
    // other item is fresh.
    static bool needsFetch(const std::vector<std::int64_t>& itemIDs,
                           const std::map<std::int64_t, CachedPrice>& cachedRows, Instant now);

    PriceRefreshPolicy() = delete;
};

}  // namespace orvane
