/*
 * Checks how TimerEngine derives a grow timer's state from its ready time, its flags and the
 * instant passed in, and which timers it picks for a notification. The tests fix that instant, so
 * boundary cases do not depend on the clock.
 */
#include <gtest/gtest.h>

#include "features/goals/GoalTestValues.h"
#include "features/plans/TimerEngine.h"

namespace orvane {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The start lies 80 minutes before the ready time, so moving readyAt shifts the whole timer.
GrowTimer timerReadyAt(std::string id, Instant readyAt, bool notified = false, bool dismissed = false) {
    return {std::move(id), "p1", "herb", "Herbs", readyAt - 80min, readyAt, notified, dismissed};
}

TEST(GrowTimerState, StatesFromTheReadyTime) {
    const Instant now = utc(2024, 5, 3, 10);
    struct Case {
        const char* name;
        GrowTimer timer;
        GrowTimerState state;
    };
    // Ready begins at the exact instant, and being notified does not change it. Dismissal wins
    // over the time: the last timer has an hour left but does not count as running.
    const Case cases[] = {
        {"90 s ahead", timerReadyAt("a", now + 90s), GrowTimerState::running(90)},
        {"half a second ahead", timerReadyAt("a", now + 500ms), GrowTimerState::running(0.5)},
        {"exactly ready", timerReadyAt("a", now), GrowTimerState::ready()},
        {"long ready and notified", timerReadyAt("a", now - 1h, true), GrowTimerState::ready()},
        {"dismissed early", timerReadyAt("a", now + 1h, false, true), GrowTimerState::dismissed()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerEngine::state(c.timer, now), c.state) << c.name;
    }
}

TEST(GrowTimerState, NotificationCandidatesAreReadyUnnotifiedAndNotDismissed) {
    const Instant now = utc(2024, 5, 3, 10);
    const std::vector<GrowTimer> timers = {
        timerReadyAt("notified", now - 1min, true),
        timerReadyAt("soon", now + 1s),
        timerReadyAt("dismissed", now - 1min, false, true),
        timerReadyAt("due", now - 1min),
        timerReadyAt("due now", now),
    };
    std::vector<std::string> ids;
    for (const auto& timer : TimerEngine::notificationCandidates(timers, now)) {
        ids.push_back(timer.id);
    }
    // The result keeps the input order. "due now" shows that the ready instant itself counts,
    // while "soon" is one second short.
    EXPECT_EQ(ids, (std::vector<std::string>{"due", "due now"}));
}

}  // namespace
}  // namespace orvane
