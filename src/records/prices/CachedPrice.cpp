/*
 * Builds a cache row from a fetched quote, and turns the series text stored in a row back into
 * points when asked.
 */
#include "records/prices/CachedPrice.h"

#include "records/prices/PriceSeriesText.h"

namespace orvane {

std::vector<PriceTimeseriesPoint> CachedPrice::timeseriesPoints() const {
    return timeseriesJSON ? PriceSeriesText::decode(*timeseriesJSON) : std::vector<PriceTimeseriesPoint>{};
}

// The series is taken by value and moved into the row, so a caller can hand over its text without
// a second copy.
CachedPrice CachedPrice::fromQuote(const PriceQuote& quote, Instant fetchedAt, std::optional<std::string> series) {
    return CachedPrice{
        .itemID = quote.itemID,
        .high = quote.high,
        .low = quote.low,
        .highTime = quote.highTime,
        .lowTime = quote.lowTime,
        .fetchedAt = fetchedAt,
        .timeseriesJSON = std::move(series),
    };
}

}  // namespace orvane
