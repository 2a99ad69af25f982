#pragma once

#include <cstdint>
#include <string>

#include "features/codex/BossReadinessAssessment.h"
#include "features/codex/DryStreakInsight.h"
#include "kit/ColorToken.h"

namespace orvane {

// The dry-streak panel's and the readiness coach card's texts and colours.
class CodexInsightText {
public:
    static constexpr const char* dryTitle = "Luck / dry streak";
    static constexpr const char* dryFootnote =
        "Rates are wiki-sourced estimates. Dry streaks assume no unique yet — your real drop history may differ.";
    static constexpr const char* noCuratedDrops = "No curated drop rates for this boss in the content pack.";
    static constexpr const char* notEnoughKillCount =
        "Not enough KC — refresh Hiscores or log kills via Dink to see dry-streak math.";
    static constexpr const char* coachTitle = "Coach · Readiness";
    static constexpr const char* showFactors = "Show factors";
    static constexpr const char* hideFactors = "Hide factors";

    // "Expected 0.5 at 250 KC"
    static std::string expectedLine(const DryStreakInsight& insight);
    // The empty panel's one line, by whether a kill count is known.
    static std::string emptyText(bool hasKillCount);
    // "Includes labeled attempt telemetry." with telemetry, else "Stats, unlocks, and ladder KC."
    static std::string coachSubtitle(const BossReadinessAssessment& assessment);
    // Moss from 75, amber from 50, clay below.
    static ColorToken scoreColor(std::int64_t score);
    // "+7/10: Recent attempt evidence"
    static std::string telemetryLine(const ReadinessTelemetryFactor& factor);
    // The factor's detail and " · inferred".
    static std::string telemetryDetail(const ReadinessTelemetryFactor& factor);
};

}  // namespace orvane
