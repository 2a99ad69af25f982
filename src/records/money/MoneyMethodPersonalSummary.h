#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// What the player's own sessions say about one money-making method.
struct MoneyMethodPersonalSummary {
    // Fewer sessions than this leave the guide band alone in a blend.
    static constexpr std::int64_t minimumBlendSample = 3;

    std::int64_t sessionCount = 0;
    double totalHours = 0;
    std::int64_t medianGPPerHour = 0;
    // The most recent rates, at most 12, oldest first.
    std::vector<std::int64_t> sessionRates;
    std::string becauseLine;

    bool hasEnoughSamplesForBlend() const { return sessionCount >= minimumBlendSample; }

    bool operator==(const MoneyMethodPersonalSummary&) const = default;
};

}  // namespace orvane
