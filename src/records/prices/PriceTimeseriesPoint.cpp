/*
 * Derives a price to plot and a combined volume from a bucket whose prices and volumes may be
 * missing.
 */
#include "records/prices/PriceTimeseriesPoint.h"

#include <limits>

namespace orvane {

std::optional<double> PriceTimeseriesPoint::chartValue() const {
    // A price of 0 that is present still wins over the low side, because presence is tested and
    // not the value.
    if (avgHighPrice) {
        return static_cast<double>(*avgHighPrice);
    }
    if (avgLowPrice) {
        return static_cast<double>(*avgLowPrice);
    }
    return std::nullopt;
}

std::optional<std::int64_t> PriceTimeseriesPoint::totalVolume() const {
    const std::int64_t high = highPriceVolume.value_or(0);
    const std::int64_t low = lowPriceVolume.value_or(0);
    std::int64_t sum = 0;
    // A sum can overflow only when both sides have the same sign, so looking at high alone is
    // enough to pick the limit.
    if (__builtin_add_overflow(high, low, &sum)) {
        // Only absurd volumes get here; the larger side's sign decides.
        sum = high > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    // Negative sums end here as well: 5 and -7 give -2, which is reported as no volume.
    if (sum < 1) {
        return std::nullopt;
    }
    return sum;
}

}  // namespace orvane
