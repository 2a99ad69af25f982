#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One of the last (at most three) hits listed with a death.
struct AttemptDeathHit {
    std::string id;
    std::string attemptID;
    std::string eventID;       // the death event
    std::int64_t ordinal = 0;  // 0, 1 or 2, in list order
    Instant occurredAt;
    std::optional<std::int64_t> wave;
    std::string source;
    std::int64_t amount = 0;
    std::optional<std::string> attackStyle;
    std::optional<std::string> expectedPrayer;
    std::optional<std::string> activePrayer;
    std::optional<bool> correct;

    friend bool operator==(const AttemptDeathHit&, const AttemptDeathHit&) = default;
};

}  // namespace orvane
