#pragma once

#include <cstdint>
#include <string>

#include "foundation/JsonFwd.h"
#include "sim/SourceUrlList.h"
#include "sim/TimingVerificationStatus.h"

namespace orvane {

// Zulrah's attack cycle and the point of an attack at which the prayer is sampled.
struct ZulrahTimingFacts {
    SourceUrlList sourceUrls{};
    std::int64_t attackCycleTicks = 0;
    std::string prayerSample{};
    TimingVerificationStatus status = TimingVerificationStatus::observationPending;

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static ZulrahTimingFacts fromJson(const Json& object);

    friend bool operator==(const ZulrahTimingFacts&, const ZulrahTimingFacts&) = default;
};

}  // namespace orvane
