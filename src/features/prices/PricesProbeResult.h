#pragma once

#include <optional>

#include "features/prices/PricesClientError.h"
#include "foundation/Instant.h"

namespace orvane {

// The prices service's reachability probe: the moment an answer arrived, or
// the failure.
struct PricesProbeResult {
    std::optional<Instant> reachedAt;
    std::optional<PricesClientError> failure;

    bool succeeded() const { return reachedAt.has_value(); }
};

}  // namespace orvane
