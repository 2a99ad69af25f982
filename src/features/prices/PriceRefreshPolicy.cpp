/*
 * Decides whether cached prices must be fetched again: a missing row settles it at once, otherwise
 * the oldest asked row is measured against the interval.
 */
#include "features/prices/PriceRefreshPolicy.h"

namespace orvane {

bool PriceRefreshPolicy::shouldFetch(std::optional<Instant> latestCacheFetchedAt, Instant now) {
    if (!latestCacheFetchedAt) {
        return true;
    }
    return now - *latestCacheFetchedAt >= minimumInterval;
}

bool PriceRefreshPolicy::needsFetch(const std::vector<std::int64_t>& itemIDs,
                                    const std::map<std::int64_t, CachedPrice>& cachedRows, Instant now) {
    std::optional<Instant> oldest;
    for (const auto id : itemIDs) {
        const auto row = cachedRows.find(id);
        if (row == cachedRows.end()) {
            return true;
        }
        if (!oldest || row->second.fetchedAt < *oldest) {
            oldest = row->second.fetchedAt;
        }
    }
    // `oldest` is still empty here only for an empty id list, which needs no fetch.
    return oldest && shouldFetch(oldest, now);
}

}  // namespace orvane
