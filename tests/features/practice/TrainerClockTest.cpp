/*
 * Checks the repeating 600 ms wake-up behind the trainers. TrainerClock asks the timer for one
 * deadline at a time, counts each firing, and calls its handler only while it is set running. The
 * fake timer runs whatever falls due when a test moves the time forward.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "features/practice/TrainerClock.h"
#include "support/FakeDrillTickTimer.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeDrillTickTimer;
using testing::FakeMonotonicClock;

TEST(TrainerClock, DeadlinesStepBySixHundredMillisecondsHoweverLateTheyRun) {
    FakeMonotonicClock clock;
    FakeDrillTickTimer timer(clock);
    const MonotonicInstant start = clock.now();
    int ticks = 0;
    TrainerClock trainer(clock, timer, [&] { ++ticks; });
    trainer.setRunning(true);

    // A firing 400 ms late: the next deadline keeps the original cadence.
    timer.advanceTo(start + 1000ms);
    // The 600 ms deadline runs at 1000 ms. The next is 600 + 600 = 1200 and not 1000 + 600, so
    // lateness does not add up.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.pendingDeadline(), start + 1200ms);

    // A stall over three deadlines runs them back to back, none skipped.
    timer.advanceTo(start + 3100ms);
    // The deadlines at 1200, 1800, 2400 and 3000 ms all run in this one step, which adds four
    // ticks to the first.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(timer.pendingDeadline(), start + 3600ms);
    std::vector<MonotonicInstant> expected;
    for (int n = 1; n <= 6; ++n) {
        expected.push_back(start + n * 600ms);
    }
    EXPECT_EQ(timer.requestedDeadlines, expected);
}

TEST(TrainerClock, KeepsFiringWhileStoppedButTheHandlerActsOnlyWhileRunning) {
    FakeMonotonicClock clock;
    FakeDrillTickTimer timer(clock);
    const MonotonicInstant start = clock.now();
    int ticks = 0;
    TrainerClock trainer(clock, timer, [&] { ++ticks; });

    timer.advanceTo(start + 1200ms);
    EXPECT_EQ(trainer.firings(), 2);
    EXPECT_EQ(ticks, 0);
    // Starting does not begin a new interval: the next firing still comes at 1800 ms, on the
    // cadence set at construction.
    trainer.setRunning(true);
    timer.advanceTo(start + 1800ms);
    trainer.setRunning(false);
    timer.advanceTo(start + 2400ms);
    EXPECT_EQ(trainer.firings(), 4);
    EXPECT_EQ(ticks, 1);
}

TEST(TrainerClock, AGoneClockLeavesNoWakeUpBehind) {
    FakeMonotonicClock clock;
    FakeDrillTickTimer timer(clock);
    auto trainer = std::make_unique<TrainerClock>(clock, timer, [] {});
    // The wake is requested by the constructor, before setRunning() is ever called.
    EXPECT_TRUE(timer.hasPendingWake());
    // The timer outlives the trainer here, so a wake left pending would fire for an object that no
    // longer exists.
    trainer.reset();
    EXPECT_FALSE(timer.hasPendingWake());
}

}  // namespace
}  // namespace orvane
