#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "records/prices/PriceTimeseriesPoint.h"

namespace orvane {

// The stored form of an item's price series (price_cache.timeseries_json): a
// JSON array of points in the service's order. Each "timestamp" is a real
// number of seconds since 2001-01-01T00:00:00Z; the four optional integers
// are left out when missing, never written as null.
class PriceSeriesText {
public:
    // 2001-01-01T00:00:00Z as seconds since 1970: the reference date of the
    // stored timestamps, kept so series written earlier still read the same.
    static constexpr std::chrono::seconds referenceDateSince1970{978'307'200};

    static std::string encode(const std::vector<PriceTimeseriesPoint>& points);
    // Empty for text that is not a JSON array of valid points: one bad element
    // empties the whole list. Never throws.
    static std::vector<PriceTimeseriesPoint> decode(std::string_view text);

    PriceSeriesText() = delete;
};

}  // namespace orvane
