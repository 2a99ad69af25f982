/*
 * Filters and formats what the mini panel shows, as stateless functions over lists and records
 * handed in by the caller. The current time is a parameter as well, so a timer's text depends on
 * its arguments alone.
 */
#include "features/minipanel/MiniPanelContent.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "features/today/TodayReadouts.h"

namespace orvane {

std::string_view MiniPanelContent::segmentTitle(Segment segment) {
    switch (segment) {
        case Segment::today:
            return "Today";
        case Segment::checklist:
            return "Checklist";
        case Segment::pinned:
            return "Pinned";
    }
    return {};
}

std::vector<PlayerRoutine> MiniPanelContent::dueRoutines(const std::vector<PlayerRoutine>& routines) {
    std::vector<PlayerRoutine> result;
    // Every due routine is returned; the row limits declared in the class are not applied here.
    std::copy_if(routines.begin(), routines.end(), std::back_inserter(result),
                 [](const PlayerRoutine& routine) { return !routine.isArchived && !routine.isCompleteForRun; });
    return result;
}

std::vector<GrowTimer> MiniPanelContent::activeTimers(const std::vector<GrowTimer>& timers) {
    return TodayReadouts::activeGrowTimers(timers);
}

std::string MiniPanelContent::stepCountText(const PlayerRoutine& routine) {
    const auto done =
        std::count_if(routine.steps.begin(), routine.steps.end(), [](const RoutineStep& step) { return step.isDone; });
    return std::to_string(done) + "/" + std::to_string(routine.steps.size()) + " steps";
}

std::optional<std::string> MiniPanelContent::nextOpenStepID(const PlayerRoutine& routine) {
    const auto it =
        std::find_if(routine.steps.begin(), routine.steps.end(), [](const RoutineStep& step) { return !step.isDone; });
    // A routine without steps gives nullopt, just like one whose steps are all done.
    return it == routine.steps.end() ? std::nullopt : std::optional(it->id);
}

std::string MiniPanelContent::timerText(Instant readyAt, Instant now) {
    const double seconds = std::chrono::duration<double>(readyAt - now).count();
    // Rounding up keeps "0:00" for a timer that is really ready: 0.2 seconds left still reads
    // "0:01", and 59.2 seconds reads "1:00". A ready time in the past is held at zero, so no
    // negative time appears.
    const auto total = seconds <= 0 ? std::int64_t{0} : static_cast<std::int64_t>(std::ceil(seconds));
    if (total >= 3600) {
        // For example, 3725 seconds gives 1 hour, 2 minutes and 5 seconds, shown as "1:02:05".
        return fmt::format("{}:{:02}:{:02}", total / 3600, (total % 3600) / 60, total % 60);
    }
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

std::string MiniPanelContent::pinnedTitle(const PlayerNote& note) {
    return note.title && !note.title->empty() ? *note.title : "Note";
}

}  // namespace orvane
