/*
 * Follows a routine to its growth time in two steps, from template slug to timer kind and from
 * kind to growth time. The other two methods build on that lookup and repeat it on each call.
 */
#include "features/plans/RoutineTimerLookup.h"

namespace orvane {

const GameGrowthTime* RoutineTimerLookup::growthTime(const PlayerRoutine& routine,
                                                     const std::vector<GameRoutineTemplate>& templates,
                                                     const std::vector<GameGrowthTime>& growthTimes) {
    if (!routine.templateSlug) {
        return nullptr;
    }
    const GameRoutineTemplate* found = nullptr;
    for (const auto& candidate : templates) {
        if (candidate.slug == *routine.templateSlug) {
            found = &candidate;
            break;
        }
    }
    // Tested before the second search, which dereferences the timer kind.
    if (found == nullptr || !found->timerKind) {
        return nullptr;
    }
    for (const auto& time : growthTimes) {
        if (time.kind == *found->timerKind) {
            // Points into the caller's list and is valid only while that list is unchanged.
            // Verification is not looked at here, so an unverified first match hides a later
            // verified one.
            return &time;
        }
    }
    return nullptr;
}

bool RoutineTimerLookup::canStartTimer(const PlayerRoutine& routine, const std::vector<GameRoutineTemplate>& templates,
                                       const std::vector<GameGrowthTime>& growthTimes) {
    const auto* time = growthTime(routine, templates, growthTimes);
    // The null test must come first, as the others read through the pointer.
    return time != nullptr && time->isVerified && time->minutes.has_value();
}

std::string RoutineTimerLookup::timerLabel(const PlayerRoutine& routine,
                                           const std::vector<GameRoutineTemplate>& templates,
                                           const std::vector<GameGrowthTime>& growthTimes) {
    const auto* time = growthTime(routine, templates, growthTimes);
    return time != nullptr ? time->label : std::string("routine");
}

}  // namespace orvane
