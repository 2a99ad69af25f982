#pragma once

#include <cstdint>
#include <string>

#include "foundation/JsonFwd.h"
#include "sim/SourceUrlList.h"
#include "sim/TimingVerificationStatus.h"

namespace orvane {

// The Jad trainer's timings as the parameters file states them, unbounded.
struct JadTrainerParameters {
    SourceUrlList sourceUrls{};
    std::int64_t attackCycleTicks = 0;
    TimingVerificationStatus attackCycleStatus = TimingVerificationStatus::observationPending;
    std::int64_t cueLeadTicks = 0;
    TimingVerificationStatus cueLeadStatus = TimingVerificationStatus::observationPending;
    std::int64_t multiJadStaggerTicks = 0;
    TimingVerificationStatus multiJadStaggerStatus = TimingVerificationStatus::observationPending;
    // Shown to the player.
    std::string verification{};

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static JadTrainerParameters fromJson(const Json& object);

    friend bool operator==(const JadTrainerParameters&, const JadTrainerParameters&) = default;
};

}  // namespace orvane
