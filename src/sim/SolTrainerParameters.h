#pragma once

#include <cstdint>
#include <string>

#include "foundation/JsonFwd.h"
#include "sim/SourceUrlList.h"
#include "sim/TimingVerificationStatus.h"

namespace orvane {

// The Sol trainer's timings as the parameters file states them, unbounded.
struct SolTrainerParameters {
    SourceUrlList sourceUrls{};
    std::int64_t spearCycleTicks = 0;
    std::int64_t shieldCycleTicks = 0;
    // Shorter cycles after the 75 % point; carried, not used by the trainer.
    std::int64_t post75CycleReductionTicks = 0;
    TimingVerificationStatus cycleStatus = TimingVerificationStatus::observationPending;
    std::int64_t grappleCycleTicks = 0;
    TimingVerificationStatus grappleCycleStatus = TimingVerificationStatus::observationPending;
    std::int64_t grappleResponseTicks = 0;
    TimingVerificationStatus grappleResponseStatus = TimingVerificationStatus::observationPending;
    std::int64_t aoeResponseTicks = 0;
    TimingVerificationStatus aoeResponseStatus = TimingVerificationStatus::observationPending;
    // Shown to the player.
    std::string verification{};

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static SolTrainerParameters fromJson(const Json& object);

    friend bool operator==(const SolTrainerParameters&, const SolTrainerParameters&) = default;
};

}  // namespace orvane
