/*
 * Condenses a player's sessions with a method into a summary, and blends its median with the guide
 * band into a ranking score. The two steps are separate: summarize does not look at the guide
 * band, and blendScore takes only the median and the session count.
 */
#include "features/money/MoneyMethodPersonalRates.h"

#include <algorithm>

namespace orvane {

std::optional<MoneyMethodPersonalSummary> MoneyMethodPersonalRates::summarize(
    std::vector<MethodSessionStat> stats, const std::string& methodName, const std::vector<std::string>& npcNames) {
    if (stats.empty()) {
        return std::nullopt;
    }
    // Oldest first, so that the tail of the rates taken below is the most recent part.
    std::stable_sort(stats.begin(), stats.end(),
                     [](const MethodSessionStat& a, const MethodSessionStat& b) { return a.startedAt < b.startedAt; });
    MoneyMethodPersonalSummary summary;
    summary.sessionCount = static_cast<std::int64_t>(stats.size());
    std::vector<std::int64_t> rates;
    rates.reserve(stats.size());
    bool tagged = false;
    for (const auto& stat : stats) {
        summary.totalHours += stat.hours;
        rates.push_back(stat.gpPerHour);
        tagged = tagged || stat.matchedVia == MethodSessionStat::MatchSource::manualTag;
    }
    // With 15 sessions and a limit of 12 this is 3, which skips the three oldest. The size test
    // prevents unsigned wraparound for shorter lists.
    const auto recentFrom = rates.size() > recentRateCount ? rates.size() - recentRateCount : 0;
    summary.sessionRates.assign(rates.begin() + static_cast<std::ptrdiff_t>(recentFrom), rates.end());
    // The recent rates must be copied before this sort, which destroys their time order.
    std::sort(rates.begin(), rates.end());
    // Four sorted rates give index 2, the third. The early return on empty input keeps this index
    // valid.
    summary.medianGPPerHour = rates[rates.size() / 2];
    // A single tagged session is enough to choose this wording for the whole summary.
    if (tagged) {
        summary.becauseLine = "from sessions you tagged as " + methodName;
    } else if (!npcNames.empty()) {
        summary.becauseLine = "from loot in sessions matched to " + npcNames.front();
    } else {
        summary.becauseLine = "from loot matched to " + methodName;
    }
    return summary;
}

std::int64_t MoneyMethodPersonalRates::blendScore(std::int64_t guideLow, std::int64_t guideHigh,
                                                  std::optional<std::int64_t> personalMedian,
                                                  std::int64_t sampleCount) {
    // C++ integer division already truncates toward zero.
    const std::int64_t midpoint = (guideLow + guideHigh) / 2;
    if (!personalMedian || sampleCount < minimumBlendSample) {
        return midpoint;
    }
    return (midpoint + *personalMedian) / 2;
}

}  // namespace orvane
