#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/money/MethodSessionStat.h"
#include "records/money/MoneyMethodPersonalSummary.h"

namespace orvane {

// The player's own rates with a method, and their blend with the guide band.
class MoneyMethodPersonalRates {
public:
    static constexpr std::int64_t minimumBlendSample = MoneyMethodPersonalSummary::minimumBlendSample;
    static constexpr std::size_t recentRateCount = 12;

    // Nothing without sessions. The median is the upper middle of an even
    // count, never an average of the two.
    static std::optional<MoneyMethodPersonalSummary> summarize(std::vector<MethodSessionStat> stats,
                                                               const std::string& methodName,
                                                               const std::vector<std::string>& npcNames);

    // The band's midpoint, averaged with the median once enough sessions back
    // it; both divisions truncate toward zero.
    static std::int64_t blendScore(std::int64_t guideLow, std::int64_t guideHigh,
                                   std::optional<std::int64_t> personalMedian, std::int64_t sampleCount);

    MoneyMethodPersonalRates() = delete;
};

}  // namespace orvane
