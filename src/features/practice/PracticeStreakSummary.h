#pragma once

#include <cstdint>

namespace orvane {

// Best-streak figures over the practice results whose metrics decoded.
struct PracticeStreakSummary {
    std::int64_t best = 0;
    // The best streak of the most recently recorded result.
    std::int64_t latest = 0;
    double averageBest = 0.0;
    std::int64_t resultCount = 0;

    friend bool operator==(const PracticeStreakSummary&, const PracticeStreakSummary&) = default;
};

}  // namespace orvane
