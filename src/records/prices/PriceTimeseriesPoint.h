#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Instant.h"

namespace orvane {

// One bucket of an item's price history.
struct PriceTimeseriesPoint {
    Instant timestamp;
    std::optional<std::int64_t> avgHighPrice;
    std::optional<std::int64_t> avgLowPrice;
    std::optional<std::int64_t> highPriceVolume;
    std::optional<std::int64_t> lowPriceVolume;

    // The average high price, else the average low price.
    std::optional<double> chartValue() const;
    // Both sides' volumes, a missing side counting 0; nothing below 1, so a
    // bucket without trades has no volume rather than 0.
    std::optional<std::int64_t> totalVolume() const;

    friend bool operator==(const PriceTimeseriesPoint&, const PriceTimeseriesPoint&) = default;
};

}  // namespace orvane
