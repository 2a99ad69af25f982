#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/DrillReview.h"
#include "sim/DrillReviewHit.h"

namespace orvane {

// What the death review card shows of an ended attempt.
struct DrillDeathReviewContent {
    // One of the last hits before the end.
    struct HitRow {
        std::string damage;
        // Attacker, style and tick.
        std::string headline;
        std::string prayerLine;
        bool correct = false;

        friend bool operator==(const HitRow&, const HitRow&) = default;
    };

    static constexpr std::size_t shownHits = 8;

    std::string subtitle;
    std::string accuracy;
    std::string damage;
    std::string bestStreak;
    std::string supplies;
    // None when no switch was timed.
    std::optional<std::string> latencies;
    // None when no hit was taken; then there are no rows either.
    std::optional<std::string> hitsHeading;
    std::vector<HitRow> rows;

    static DrillDeathReviewContent make(const DrillReview& review);
    // "ranged · none · incorrect".
    static std::string prayerLine(const DrillReviewHit& hit);

    friend bool operator==(const DrillDeathReviewContent&, const DrillDeathReviewContent&) = default;
};

}  // namespace orvane
