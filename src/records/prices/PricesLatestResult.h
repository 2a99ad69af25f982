#pragma once

#include <cstdint>
#include <map>

#include "foundation/Instant.h"
#include "records/prices/PriceQuote.h"

namespace orvane {

// The latest quotes of one fetch. `fetchedAt` is the moment the caller
// started the fetch, so every cache row made from it carries the same time.
struct PricesLatestResult {
    std::map<std::int64_t, PriceQuote> quotes;
    Instant fetchedAt;

    friend bool operator==(const PricesLatestResult&, const PricesLatestResult&) = default;
};

}  // namespace orvane
