#pragma once

#include <optional>

#include "foundation/Instant.h"
#include "kit/FreshnessState.h"

namespace orvane {

// The freshness of a piece of shown data and when it was observed.
struct Freshness {
    FreshnessState state = FreshnessState::bundled;
    std::optional<Instant> observedAt;

    friend bool operator==(const Freshness&, const Freshness&) = default;
};

}  // namespace orvane
