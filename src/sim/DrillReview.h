#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/DrillReviewHit.h"
#include "sim/SimResultMetrics.h"

namespace orvane {

// The running record of one drill attempt; a default review is the empty one a drill starts with.
struct DrillReview {
    // The player's hitpoints reached 0; an ended state is never advanced again.
    bool ended = false;
    std::optional<std::int64_t> deathTick{};
    // Every counted impact, in the order it resolved.
    std::vector<DrillReviewHit> hits{};
    // Milliseconds from the earliest open cue to each counted switch that answered it.
    std::vector<std::int64_t> switchLatenciesMs{};
    std::int64_t bestStreak = 0;
    std::int64_t currentStreak = 0;
    std::int64_t damageTaken = 0;
    // Warm-up included.
    std::int64_t suppliesUsed = 0;
    std::int64_t correctImpacts = 0;
    std::int64_t totalImpacts = 0;

    // Raises the six counts to at least 0; everything else is kept.
    static DrillReview make(DrillReview given);

    SimResultMetrics simResultMetrics() const;
    // The given metrics JSON text with this review's four metric keys set.
    std::string mergingMetrics(std::string_view baseMetricsJSON) const;

    friend bool operator==(const DrillReview&, const DrillReview&) = default;
};

}  // namespace orvane
