#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/practice/PracticeLatencyBucket.h"
#include "features/practice/PracticeStreakSummary.h"
#include "foundation/Instant.h"
#include "sim/SimResult.h"

namespace orvane {

// What one draw of the practice history panel shows, from the results, the
// scenario titles and the chosen scenario (empty: all scenarios).
struct TrainerHistoryContent {
    struct FilterOption {
        std::string slug;  // empty for "All scenarios"
        std::string label;
        friend bool operator==(const FilterOption&, const FilterOption&) = default;
    };
    struct AccuracyPoint {
        Instant recordedAt;
        double percent = 0;  // 0 … 100
        friend bool operator==(const AccuracyPoint&, const AccuracyPoint&) = default;
    };

    // False without results: the panel takes no space.
    bool shown = false;
    // "Last N", then " · " and the chosen scenario's title.
    std::string headerDetail;
    // "All scenarios" and one option per scenario; empty (no filter) with
    // fewer than two scenarios.
    std::vector<FilterOption> filterOptions;
    // Oldest first; empty shows the no-results line.
    std::vector<AccuracyPoint> accuracy;
    // Absent without decoded metrics or with a best streak of 0.
    std::optional<PracticeStreakSummary> streaks;
    // Empty without latencies: no latency chart.
    std::vector<PracticeLatencyBucket> latencyBars;
    std::string latencyCaption;

    static constexpr const char* allScenariosLabel = "All scenarios";
    static constexpr const char* noResultsText = "No results for this scenario yet.";
    static constexpr std::int64_t fastLatencyLimitMs = 100;

    static TrainerHistoryContent make(const std::vector<SimResult>& results,
                                      const std::map<std::string, std::string>& catalogTitles,
                                      const std::string& selectedScenarioSlug);
    // The choice after the results changed: kept while any result has its
    // slug, else all scenarios.
    static std::string selectionAfter(const std::string& selectedScenarioSlug, const std::vector<SimResult>& results);
    // Bars starting above 100 ms are drawn as slow.
    static bool isSlowBar(const PracticeLatencyBucket& bar) { return bar.lowerBoundMs > fastLatencyLimitMs; }
    // "%.1f", the same in every locale.
    static std::string averageText(double averageBest);
};

}  // namespace orvane
