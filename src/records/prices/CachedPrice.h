#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"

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

    friend bool operator==(const CachedPrice&, const CachedPrice&) = default;
};

}  // namespace orvane
