/*
 * Words insight and readiness values that were computed elsewhere; it keeps no state, and its one
 * decision on numbers is the colour band of a score.
 */
#include "features/codex/CodexInsightText.h"

#include <cstdio>

namespace orvane {

std::string CodexInsightText::expectedLine(const DryStreakInsight& insight) {
    char expected[64];
    // Rounds to one decimal, so 0.48 reads "0.5"; snprintf is given the buffer size and cuts a
    // longer text there.
    std::snprintf(expected, sizeof expected, "%.1f", insight.expectedCount);
    return "Expected " + std::string(expected) + " at " + std::to_string(insight.killCount) + " KC";
}

std::string CodexInsightText::emptyText(bool hasKillCount) {
    return hasKillCount ? noCuratedDrops : notEnoughKillCount;
}

std::string CodexInsightText::coachSubtitle(const BossReadinessAssessment& assessment) {
    return assessment.telemetryFactor ? "Includes labeled attempt telemetry." : "Stats, unlocks, and ladder KC.";
}

ColorToken CodexInsightText::scoreColor(std::int64_t score) {
    // Both bounds belong to the better band: 75 is moss, 74 and 50 are amber, 49 is clay.
    if (score >= 75) {
        return ColorToken::accentMoss;
    }
    return score >= 50 ? ColorToken::accentAmber : ColorToken::accentClay;
}

std::string CodexInsightText::telemetryLine(const ReadinessTelemetryFactor& factor) {
    return "+" + std::to_string(factor.earnedWeight) + "/" + std::to_string(factor.maximumWeight) + ": " + factor.label;
}

std::string CodexInsightText::telemetryDetail(const ReadinessTelemetryFactor& factor) {
    return factor.detail + " · inferred";
}

}  // namespace orvane
