#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/practice/PracticeLatencyBucket.h"
#include "features/practice/PracticeStreakSummary.h"
#include "sim/SimResult.h"

namespace orvane {

// The arithmetic behind the practice history panel, over stored practice
// results. Pure: nothing is cached, every call decodes the metrics again.
class PracticeHistoryLogic {
public:
    // Width and maximum the history panel's latency chart uses.
    static constexpr std::int64_t latencyBucketWidthMs = 50;
    static constexpr std::int64_t latencyMaxBoundMs = 500;

    // Distinct scenario slugs in code point order.
    static std::vector<std::string> scenarioSlugs(const std::vector<SimResult>& results);
    // The results of one scenario (exact, case-sensitive slug), in their
    // order; all of them for none or the empty slug.
    static std::vector<SimResult> filtered(const std::vector<SimResult>& results,
                                           const std::optional<std::string>& scenarioSlug);
    // A non-empty catalogue title, else "Legacy Jad / Sol / Flick" for the
    // legacy slugs, else the slug's words capitalised.
    static std::string displayTitle(const std::string& scenarioSlug,
                                    const std::map<std::string, std::string>& catalogTitles);
    // Every result's switch latencies, oldest result first (stable by time).
    static std::vector<std::int64_t> switchLatenciesMs(const std::vector<SimResult>& results);
    // Regular bars from 0 to the maximum and, when used, one overflow bar;
    // empty without latencies. A width below 1 counts as 1 and a maximum
    // below the width as the width. The last regular bar ends at the
    // maximum, so every latency lands in a bar whatever the pair.
    static std::vector<PracticeLatencyBucket> latencyDistribution(const std::vector<std::int64_t>& latenciesMs,
                                                                  std::int64_t bucketWidthMs, std::int64_t maxBoundMs);
    static PracticeStreakSummary streakSummary(const std::vector<SimResult>& results);
};

}  // namespace orvane
