/*
 * Holds the cycle and stagger timings of the triple-Jad setting, with one verification status
 * covering both, and converts the record to and from JSON.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/JsonFwd.h"
#include "sim/SourceUrlList.h"
#include "sim/TimingVerificationStatus.h"

namespace orvane {

// The timings of the triple-Jad setting.
struct InfernoTripleJadParameters {
    SourceUrlList sourceUrls{};
    std::int64_t attackCycleTicks = 0;
    std::int64_t staggerTicks = 0;
    // Starts as pending so that a default record's zero timings do not pass for confirmed ones.
    TimingVerificationStatus status = TimingVerificationStatus::observationPending;
    std::string verification{};

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static InfernoTripleJadParameters fromJson(const Json& object);

    friend bool operator==(const InfernoTripleJadParameters&, const InfernoTripleJadParameters&) = default;
};

}  // namespace orvane
