#pragma once

#include <optional>
#include <string>

#include "features/shell/RootDestination.h"
#include "features/today/ReentryBriefSummary.h"

namespace orvane {

class LocalizedFormatter;

// The texts of the re-entry card and where its suggested action leads.
class TodayReentryBriefCardContent {
public:
    TodayReentryBriefCardContent() = delete;

    // "Last activity Jan 5, 2026": the date only.
    static std::string lastActivity(const ReentryBriefSummary& brief, const LocalizedFormatter& formatter);
    // "Started Jan 5, 2026, 3:04 PM"; absent without a last session.
    static std::optional<std::string> lastSession(const ReentryBriefSummary& brief,
                                                  const LocalizedFormatter& formatter);
    // "2 active, 0 ready", or "None running".
    static std::string timers(const ReentryBriefSummary& brief);
    // "1 active", or "None active".
    static std::string goals(const ReentryBriefSummary& brief);
    // The page the suggested action names: timers live on Routines, goals on
    // Goals, the hiscores refresh on the Account page. Decided by the same
    // counts that chose the action's text.
    static RootDestination suggestedDestination(const ReentryBriefSummary& brief);
};

}  // namespace orvane
