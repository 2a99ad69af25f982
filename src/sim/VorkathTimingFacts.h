#pragma once

#include <cstdint>

#include "foundation/JsonFwd.h"
#include "sim/SourceUrlList.h"
#include "sim/TimingVerificationStatus.h"

namespace orvane {

// Vorkath's attack rhythm around its special attacks.
struct VorkathTimingFacts {
    SourceUrlList sourceUrls{};
    std::int64_t normalAttacksBeforeSpecial = 0;
    std::int64_t rapidFireIntervalTicks = 0;
    std::int64_t fireballMinimumMoveTiles = 0;
    TimingVerificationStatus status = TimingVerificationStatus::observationPending;

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static VorkathTimingFacts fromJson(const Json& object);

    friend bool operator==(const VorkathTimingFacts&, const VorkathTimingFacts&) = default;
};

}  // namespace orvane
