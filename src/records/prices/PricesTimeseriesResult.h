#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Instant.h"
#include "records/prices/PriceTimeseriesPoint.h"

namespace orvane {

// One item's price history in the service's order; `fetchedAt` as in
// PricesLatestResult.
struct PricesTimeseriesResult {
    std::int64_t itemID = 0;
    std::vector<PriceTimeseriesPoint> points;
    Instant fetchedAt;

    friend bool operator==(const PricesTimeseriesResult&, const PricesTimeseriesResult&) = default;
};

}  // namespace orvane
