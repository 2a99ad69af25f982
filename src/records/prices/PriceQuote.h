#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Instant.h"

namespace orvane {

// The latest Grand Exchange quote of one item as the prices service gives it.
struct PriceQuote {
    std::int64_t itemID = 0;
    std::optional<std::int64_t> high;  // latest buy price, "Buy (high)"
    std::optional<std::int64_t> low;   // latest sell price, "Sell (low)"
    std::optional<Instant> highTime;
    std::optional<Instant> lowTime;

    // The high side, else the low side.
    std::optional<std::int64_t> displayPrice() const { return high ? high : low; }

    friend bool operator==(const PriceQuote&, const PriceQuote&) = default;
};

}  // namespace orvane
