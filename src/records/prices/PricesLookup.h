#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "records/prices/CachedPrice.h"

namespace orvane {

// What an on-demand price lookup hands back: the cached prices of the asked
// items, and, when a fetch failed and older cached rows were served instead,
// the failure's description.
struct PricesLookup {
    std::map<std::int64_t, CachedPrice> prices;
    std::optional<std::string> fallbackReason;

    friend bool operator==(const PricesLookup&, const PricesLookup&) = default;
};

}  // namespace orvane
