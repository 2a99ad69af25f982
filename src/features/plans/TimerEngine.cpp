/*
 * Derives a timer's state from its stored times and the given instant, keeping nothing between
 * calls.
 */
#include "features/plans/TimerEngine.h"

#include <chrono>

namespace orvane {

GrowTimerState TimerEngine::state(const GrowTimer& timer, Instant now) {
    if (timer.isDismissed) {
        return GrowTimerState::dismissed();
    }
    const double remaining = std::chrono::duration<double>(timer.readyAt - now).count();
    // At exactly readyAt the timer is ready, which agrees with the <= in notificationCandidates.
    return remaining > 0 ? GrowTimerState::running(remaining) : GrowTimerState::ready();
}

std::vector<GrowTimer> TimerEngine::notificationCandidates(const std::vector<GrowTimer>& timers, Instant now) {
    std::vector<GrowTimer> due;
    for (const auto& timer : timers) {
        if (!timer.isDismissed && !timer.isNotified && timer.readyAt <= now) {
            // These are copies: marking one as notified leaves the stored timer unmarked, and it
            // would be returned again.
            due.push_back(timer);
        }
    }
    return due;
}

}  // namespace orvane
