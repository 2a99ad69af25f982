#pragma once

#include <cstdint>

#include "foundation/JsonFwd.h"
#include "sim/SourceUrlList.h"
#include "sim/TimingVerificationStatus.h"

namespace orvane {

// Zuk's attack cycles before and after it enrages.
struct ZukTimingFacts {
    SourceUrlList sourceUrls{};
    std::int64_t normalCycleTicks = 0;
    std::int64_t enragedCycleTicks = 0;
    TimingVerificationStatus status = TimingVerificationStatus::observationPending;

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static ZukTimingFacts fromJson(const Json& object);

    friend bool operator==(const ZukTimingFacts&, const ZukTimingFacts&) = default;
};

}  // namespace orvane
