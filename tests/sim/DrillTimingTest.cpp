/*
 * Checks how the drill measures time: tick lengths at each practice speed, a clock that can be
 * paused, and the delay between a cue and a response. The clock and the tracker take the current
 * instant as an argument, so the tests pass offsets from one fixed instant and never sleep or read
 * a real clock. Times before a start or a cue must come out as zero, not as negative values.
 */
#include "sim/DrillElapsedClock.h"
#include "sim/DrillLatencyTracker.h"
#include "sim/DrillPracticeSpeed.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Well above zero, so that t - 2s is still a positive instant.
const MonotonicInstant t{std::chrono::hours(5)};

TEST(DrillPracticeSpeed, LabelsAndDurations) {
    struct Case {
        DrillPracticeSpeed speed;
        const char* label;
        std::chrono::milliseconds tick;
    };
    // Tick length is 600 ms divided by the speed: 600 / 0.75 = 800 and 600 / 0.5 = 1200. The row
    // order must also match allCases.
    const Case cases[] = {{DrillPracticeSpeed::normal, "1\u00D7", 600ms},
                          {DrillPracticeSpeed::threeQuarters, "0.75\u00D7", 800ms},
                          {DrillPracticeSpeed::half, "0.5\u00D7", 1200ms}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(DrillPracticeSpeed::allCases()[i], cases[i].speed);
        EXPECT_EQ(cases[i].speed.rawValue(), cases[i].label);
        EXPECT_EQ(cases[i].speed.tickDuration(), cases[i].tick);
        EXPECT_EQ(DrillPracticeSpeed::fromRawValue(cases[i].label), cases[i].speed);
    }
    // Parsing needs the exact label: the letter x does not stand in for the multiplication sign,
    // and the sign cannot be left out.
    EXPECT_EQ(DrillPracticeSpeed::fromRawValue("1x"), std::nullopt);
    EXPECT_EQ(DrillPracticeSpeed::fromRawValue("0.75"), std::nullopt);

    EXPECT_EQ(DrillPracticeSpeed::helpLabel(), "Practice speed \u2014 real cycle is 8 ticks");
    // Cycle lengths below 2 are shown as 2.
    EXPECT_EQ(DrillPracticeSpeed::helpLabel(0), "Practice speed \u2014 real cycle is 2 ticks");
    EXPECT_EQ(DrillPracticeSpeed::helpLabel(7), "Practice speed \u2014 real cycle is 7 ticks");
}

TEST(DrillElapsedClock, CountsOnlyRunningTime) {
    DrillElapsedClock clock;
    clock.start(t);
    clock.pause(t + 1500ms);
    clock.start(t + 10s);
    clock.start(t + 11s);  // already running: the run's start stays
    EXPECT_TRUE(clock.isRunning());
    // The first run adds 1500 ms and the second, counted from 10s, 2250 ms. Had the repeated start
    // moved the beginning to 11s, the total would be 2750.
    EXPECT_EQ(clock.elapsedMilliseconds(t + 12250ms), 3750);

    clock.pause(t + 13s);
    const DrillElapsedClock paused = clock;
    // Pausing a paused clock must change nothing; the total stays 1500 + 3000 = 4500 however late
    // it is read.
    clock.pause(t + 20s);
    EXPECT_EQ(clock, paused);
    EXPECT_EQ(clock.elapsedMilliseconds(t + 99s), 4500);

    clock.reset();
    EXPECT_EQ(clock, DrillElapsedClock());
}

TEST(DrillElapsedClock, NeverNegative) {
    EXPECT_EQ(DrillElapsedClock().elapsedMilliseconds(t), 0);
    EXPECT_EQ(DrillElapsedClock(-5s).accumulated(), MonotonicDuration::zero());
    DrillElapsedClock clock;
    clock.start(t);
    EXPECT_EQ(clock.elapsedMilliseconds(t - 2s), 0);
}

TEST(DrillLatencyTracker, MillisecondsAfterTheCue) {
    struct Case {
        MonotonicDuration after;
        std::int64_t milliseconds;
    };
    // Partial milliseconds are dropped, so 1.9999 ms reads as 1, and a response before the cue
    // reads as 0.
    const Case cases[] = {{999900ns, 0}, {1999900ns, 1}, {-3ms, 0}, {450ms, 450}};
    for (const Case& c : cases) {
        DrillLatencyTracker tracker;
        tracker.markCue("jad", t);
        EXPECT_EQ(tracker.latencyMilliseconds("jad", t + c.after), c.milliseconds);
        // With a single open cue, the overload without an id must agree with the one that names
        // it.
        EXPECT_EQ(tracker.latencyMilliseconds(t + c.after), c.milliseconds);
    }
}

TEST(DrillLatencyTracker, EarliestOpenCue) {
    DrillLatencyTracker tracker;
    EXPECT_EQ(tracker.latencyMilliseconds(t), std::nullopt);
    tracker.markCue("A", t);
    tracker.markCue("B", t + 300ms);
    EXPECT_EQ(tracker.latencyMilliseconds(t + 1s), 1000);
    EXPECT_EQ(tracker.latencyMilliseconds("B", t + 1s), 700);
    EXPECT_EQ(tracker.latencyMilliseconds("C", t + 1s), std::nullopt);
    tracker.clearCue("A");
    // Clearing an id that was never marked leaves the other cues alone, so B becomes the earliest
    // at 1000 - 300 = 700.
    tracker.clearCue("nobody");
    EXPECT_EQ(tracker.latencyMilliseconds(t + 1s), 700);
    // Marking an open cue again replaces its instant: 1000 - 900 = 100.
    tracker.markCue("B", t + 900ms);
    EXPECT_EQ(tracker.latencyMilliseconds(t + 1s), 100);
    tracker.clearAll();
    EXPECT_EQ(tracker.earliestCueInstant(), std::nullopt);
}

}  // namespace
}  // namespace orvane
