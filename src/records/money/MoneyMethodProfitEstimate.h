#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Instant.h"

namespace orvane {

// A method's hourly profit at cached Grand Exchange prices.
struct MoneyMethodProfitEstimate {
    std::int64_t gpPerHour = 0;  // may be negative
    // Items without a usable price, each once, ascending; they add nothing.
    std::vector<std::int64_t> unpricedItemIDs;
    // The earliest fetch among the prices used; absent when none was used.
    std::optional<Instant> oldestFetch;

    bool operator==(const MoneyMethodProfitEstimate&) const = default;
};

}  // namespace orvane
