/*
 * Turns one ReentryBriefSummary into card strings and the page its action opens. Each method is
 * static and reads only its arguments, so they can be called in any order. The goal count feeds
 * both goals() and suggestedDestination(), so a change to what counts as having goals has to reach
 * both.
 */
#include "features/today/TodayReentryBriefCardContent.h"

#include "kit/LocalizedFormatter.h"

namespace orvane {

std::string TodayReentryBriefCardContent::lastActivity(const ReentryBriefSummary& brief,
                                                       const LocalizedFormatter& formatter) {
    return "Last activity " + formatter.abbreviatedDate(brief.awaySince);
}

std::optional<std::string> TodayReentryBriefCardContent::lastSession(const ReentryBriefSummary& brief,
                                                                     const LocalizedFormatter& formatter) {
    if (!brief.lastSession) {
        return std::nullopt;
    }
    return "Started " + formatter.abbreviatedDateShortTime(brief.lastSession->startedAt);
}

std::string TodayReentryBriefCardContent::timers(const ReentryBriefSummary& brief) {
    // The ready count appears only beside a non-zero active count; zero active decides the text
    // alone.
    if (brief.activeTimerCount == 0) {
        return "None running";
    }
    return std::to_string(brief.activeTimerCount) + " active, " + std::to_string(brief.readyTimerCount) + " ready";
}

std::string TodayReentryBriefCardContent::goals(const ReentryBriefSummary& brief) {
    if (brief.activeGoalCount == 0) {
        return "None active";
    }
    return std::to_string(brief.activeGoalCount) + " active";
}

// Ready timers win over goals: 1 ready timer and 4 goals give routines, 0 and 4 give goals, 0 and
// 0 fall through to profile.
RootDestination TodayReentryBriefCardContent::suggestedDestination(const ReentryBriefSummary& brief) {
    // The same order as ReentryBrief::suggestedFirstAction.
    if (brief.readyTimerCount >= 1) {
        return RootDestination::routines;
    }
    if (brief.activeGoalCount >= 1) {
        return RootDestination::goals;
    }
    return RootDestination::profile;
}

}  // namespace orvane
