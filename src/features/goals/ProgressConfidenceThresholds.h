#pragma once

#include <chrono>

namespace orvane {

// The limits of the progress-confidence verdicts.
struct ProgressConfidenceThresholds {
    // Share of the look-back weeks that must grow for "improving".
    static constexpr double improvingWeekFraction = 0.6;
    static constexpr int improvingLookbackWeeks = 4;
    // Newest weeks without growth that make a goal "stuck".
    static constexpr int stuckWeeks = 2;
    // Whole weeks since the last touch that make a goal "drifting".
    static constexpr int driftingWeeks = 3;
    // The weeks since the last touch are counted in plain 7 × 24 hours.
    static constexpr std::chrono::seconds weekDuration{604'800};
};

}  // namespace orvane
