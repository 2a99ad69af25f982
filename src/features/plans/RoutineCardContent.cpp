/*
 * Turns one routine and the page's lists into the finished texts and looks of its card. make() is
 * the entry point: it takes the cadence word, icon and permission note from the helpers here and
 * asks RoutineTimerLookup whether a timer can start and under which label. The result owns its
 * strings and does not follow later changes, so a changed routine needs a new card.
 */
#include "features/plans/RoutineCardContent.h"

#include <algorithm>

#include "features/plans/RoutineTimerLookup.h"

namespace orvane {

std::string RoutineCardContent::cadenceTitleOf(RoutineCadence cadence) {
    switch (cadence) {
        case RoutineCadence::daily:
            return "Daily";
        case RoutineCadence::weekly:
            return "Weekly";
        case RoutineCadence::manual:
            return "Manual";
    }
    // Reached only by a value that none of the cases names; the function must still return a text.
    return "Daily";
}

// An empty emoji counts as no emoji, so the card never gets a blank icon.
std::string RoutineCardContent::iconOf(const std::optional<std::string>& emoji) {
    return emoji && !emoji->empty() ? *emoji : std::string(defaultIcon);
}

std::optional<std::string> RoutineCardContent::permissionNoteFor(OrvaneNotificationPermission permission, bool resetOn,
                                                                 bool requestsPermission) {
    // Denied is tested first and ignores the other two arguments: the note appears even with the
    // reset switch off.
    if (permission == OrvaneNotificationPermission::denied) {
        return std::string("Desktop notifications are unavailable. Timers still work inside Orvane RS.");
    }
    if (permission == OrvaneNotificationPermission::notRequested && resetOn && requestsPermission) {
        return std::string("Start your first timer to let Orvane request notification permission.");
    }
    return std::nullopt;
}

RoutineCardContent RoutineCardContent::make(const PlayerRoutine& routine,
                                            const std::vector<GameRoutineTemplate>& templates,
                                            const std::vector<GameGrowthTime>& growthTimes,
                                            const std::set<std::string>& resetNotificationRoutineIDs,
                                            OrvaneNotificationPermission permission, bool requestsPermission) {
    RoutineCardContent content;
    content.icon = iconOf(routine.emoji);
    content.title = routine.title;
    content.cadenceTitle = cadenceTitleOf(routine.cadence);
    // Two done steps of five read "2 / 5"; a routine without steps reads "0 / 0".
    const auto done =
        std::count_if(routine.steps.begin(), routine.steps.end(), [](const RoutineStep& step) { return step.isDone; });
    content.progressText = std::to_string(done) + " / " + std::to_string(routine.steps.size());
    // Comes from the routine itself, not from the count above, so "0 / 0" does not by itself make
    // a card complete.
    const bool complete = routine.isCompleteForRun;
    content.progressColor = complete ? ColorToken::accentMoss : ColorToken::textSecondary;
    content.surfaceRole = complete ? OrvaneSurfaceRole::header : OrvaneSurfaceRole::standard;
    // Once canStartTimer holds, a growth time exists, so timerLabel cannot fall back to "routine"
    // in this title.
    if (complete && RoutineTimerLookup::canStartTimer(routine, templates, growthTimes)) {
        content.timerButtonTitle =
            "Start " + RoutineTimerLookup::timerLabel(routine, templates, growthTimes) + " timer";
    }
    if (routine.cadence != RoutineCadence::manual) {
        content.resetToggleTitle =
            std::string("Notify at ") + (routine.cadence == RoutineCadence::weekly ? "weekly" : "daily") + " reset";
    }
    content.resetNotificationOn = resetNotificationRoutineIDs.contains(routine.id);
    // Reads resetNotificationOn, so it has to follow the line that sets it.
    content.permissionNote = permissionNoteFor(permission, content.resetNotificationOn, requestsPermission);
    return content;
}

}  // namespace orvane
