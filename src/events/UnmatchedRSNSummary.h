#pragma once

#include <cstdint>
#include <string>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// A player name whose stored events match no profile.
struct UnmatchedRSNSummary {
    std::string rsn;
    std::int64_t eventCount = 0;
    Instant lastReceivedAt;

    friend bool operator==(const UnmatchedRSNSummary&, const UnmatchedRSNSummary&) = default;
};

void to_json(Json& json, const UnmatchedRSNSummary& summary);
void from_json(const Json& json, UnmatchedRSNSummary& summary);

}  // namespace orvane
