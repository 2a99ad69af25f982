#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/loot/DeathRecord.h"

namespace orvane {

// The texts of the grave card: the two lines about the death, the countdown
// of the grave and the reclaim-fee estimate.
class TodayGraveAssistantCardContent {
public:
    TodayGraveAssistantCardContent() = delete;

    // Share of the value at stake the reclaim costs.
    static constexpr double reclaimFeeShare = 0.2;

    // "%d:%02d" of the truncated seconds, minutes uncapped; negative reads 0:00.
    static std::string durationText(double seconds);
    // Seconds left until the grave of a death at `diedAt` ends; negative once over.
    static double remainingSeconds(Instant diedAt, std::int64_t graveMinutes, Instant now);
    static bool isExpired(double remainingSeconds) { return !(remainingSeconds > 0); }
    // The countdown, or "Expired" once no time remains.
    static std::string countdownText(double remainingSeconds);
    // A fifth of the value, truncated, kept inside 64 bits.
    static std::int64_t reclaimFee(std::int64_t valueLostGP);
    // "≈ 247K gp reclaim fee (estimate)", or "Reclaim fee unknown" without a value.
    static std::string feeEstimate(std::optional<std::int64_t> valueLostGP);
    // "You died", with " at <location>" when one was reported.
    static std::string headline(const std::optional<std::string>& location);
    // "Killed by <killer>", or "Cause not reported".
    static std::string cause(const std::optional<std::string>& killer);
};

}  // namespace orvane
