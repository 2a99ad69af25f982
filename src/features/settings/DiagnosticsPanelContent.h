#pragma once

#include <optional>
#include <string>

#include "features/settings/ServiceReachability.h"
#include "records/mistakes/MistakeBackfillSummary.h"

namespace orvane {

// How a rebuild of the stored mistake events ended, as the panel reports it.
struct MistakeRebuildOutcome {
    std::optional<MistakeBackfillSummary> summary;
    // Whether any mistake kinds were loaded when the rebuild was asked for.
    bool kindsLoaded = true;
    // Why a rebuild with kinds loaded wrote nothing.
    std::optional<std::string> failure;

    friend bool operator==(const MistakeRebuildOutcome&, const MistakeRebuildOutcome&) = default;
};

// The texts of the Settings diagnostics panel that need no widgets.
struct DiagnosticsPanelContent {
    static constexpr std::size_t kShownEventCount = 8;

    // "KILL_COUNT" → "Kill Count"; none → "Unrecognized event".
    static std::string eventTitle(const std::optional<std::string>& type);
    // "N recent events" for every N ≥ 1 (no singular), else "Live status".
    static std::string headerDetail(std::int64_t recentEventCount);
    // "Not checked yet", "Reachable", "Unreachable".
    static std::string statusWord(ServiceReachabilityStatus status);
    // The reachability's detail when it has one, else the status word.
    static std::string reachabilityLine(const ServiceReachability& reachability);
    // "3 events from 2 attempts · 1 drills"; "No mistake taxonomy loaded"
    // only when no kinds were loaded; else "Rebuild failed: <why>".
    static std::string rebuildLine(const MistakeRebuildOutcome& outcome);
    // "N events from unknown RSNs"
    static std::string unmatchedHeading(std::int64_t count);
    // "N events · last <when>"
    static std::string unmatchedDetail(std::int64_t eventCount, const std::string& lastReceived);
};

}  // namespace orvane
