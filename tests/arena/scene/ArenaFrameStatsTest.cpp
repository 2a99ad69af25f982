/*
 * Tests the path of a frame time from display timestamps to a log line. ArenaFrameStatsRecorder
 * turns successive timestamps into millisecond intervals and stores them in an
 * ArenaFrameStatsBuffer, a ring that also keeps running totals and can summarise its window.
 * ArenaPerformanceSnapshot formats such figures and adds the verdict. The update pass has a buffer
 * of its own, filled from the monotonic clock and not from display timestamps.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/scene/ArenaFrameStatsBuffer.h"
#include "arena/scene/ArenaFrameStatsRecorder.h"
#include "arena/scene/ArenaPerformanceSnapshot.h"
#include "arena/scene/ArenaRefreshRate.h"
#include "support/FakeMonotonicClock.h"

namespace orvane::arena_frame_stats_tests {
namespace {

using testing::FakeMonotonicClock;

// Given to full double precision because the tests compare it with the buffer's constant by exact
// equality and also record it as the boundary sample.
constexpr double threshold = 17.666666666666668;

TEST(ArenaFrameStats, FirstDisplayFrameRecordsNothingAndTheSecondItsInterval) {
    FakeMonotonicClock clock;
    ArenaFrameStatsRecorder recorder(clock);
    // Timestamps are in seconds, samples in milliseconds. The first timestamp has no predecessor
    // and only sets the starting points; 100.016 - 100.0 then gives about 16 ms, with a tolerance
    // for rounding in the subtraction.
    recorder.recordDisplayFrame(100.0);
    EXPECT_EQ(recorder.frames.totalSampleCount(), 0);
    EXPECT_EQ(recorder.firstDisplayTimestamp(), 100.0);
    EXPECT_EQ(recorder.lastSnapshotTimestamp, 100.0);
    recorder.recordDisplayFrame(100.016);
    ASSERT_EQ(recorder.frames.totalSampleCount(), 1);
    EXPECT_NEAR(recorder.frames.lastSampleMilliseconds(), 16.0, 1e-6);
    EXPECT_EQ(recorder.firstDisplayTimestamp(), 100.0);
    EXPECT_EQ(recorder.lastDisplayTimestamp(), 100.016);
}

TEST(ArenaFrameStats, DroppedFramesAreThoseAboveTheThreshold) {
    ArenaFrameStatsBuffer buffer;
    ASSERT_EQ(ArenaFrameStatsBuffer::droppedFrameThresholdMilliseconds, threshold);
    ASSERT_TRUE(buffer.record(threshold));
    EXPECT_EQ(buffer.totalDroppedFrames(), 0);
    ASSERT_TRUE(buffer.record(17.67));
    EXPECT_EQ(buffer.totalDroppedFrames(), 1);
    EXPECT_EQ(buffer.summary().droppedFrames, 1);
}

TEST(ArenaFrameStats, RefusedSamplesChangeNothing) {
    ArenaFrameStatsBuffer buffer(8);
    ASSERT_TRUE(buffer.record(20.0));
    const ArenaFrameStatsBuffer before = buffer;
    for (const double value : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // Whole buffers are compared, so a refused value may touch neither samples nor totals. A
        // single NaN or infinity let in would spoil the average.
        EXPECT_FALSE(buffer.record(value)) << value;
        EXPECT_EQ(buffer, before) << value;
    }
}

TEST(ArenaFrameStats, AFullBufferOverwritesItsOldestSample) {
    ArenaFrameStatsBuffer buffer;
    for (int sample = 1; sample <= 4097; ++sample) {
        ASSERT_TRUE(buffer.record(sample));
    }
    EXPECT_EQ(buffer.filled(), 4096);
    EXPECT_EQ(buffer.totalSampleCount(), 4097);
    const std::vector<double> window = buffer.windowSamples();
    ASSERT_EQ(window.size(), 4096u);
    EXPECT_EQ(window.front(), 2.0);
    EXPECT_EQ(window.back(), 4097.0);
    // Totals count every accepted sample; the window's dropped count only those it still holds.
    const ArenaFrameStatsSummary summary = buffer.summary();
    // Samples 1 to 17 are within the threshold, so 4097 - 17 = 4080 were dropped in total. The
    // window has lost sample 1 and holds 16 such samples, 2 to 17, so it counts 4096 - 16, again
    // 4080.
    EXPECT_EQ(summary.totalDroppedFrames, 4097 - 17);
    EXPECT_EQ(summary.droppedFrames, 4096 - 16);
    EXPECT_EQ(summary.bestMilliseconds, 2.0);
    EXPECT_EQ(summary.worstMilliseconds, 4097.0);
    EXPECT_EQ(summary.currentMilliseconds, 4097.0);
}

TEST(ArenaFrameStats, NearestRankPercentile) {
    std::vector<double> big(4096);
    for (std::size_t index = 0; index < big.size(); ++index) {
        // Each value equals its index, so the expected result shows the rank picked: 0.95 of 4096
        // is 3891.2, rounded up to rank 3892, which is index 3891. For twenty samples rank 19 is
        // index 18.
        big[index] = static_cast<double>(index);
    }
    std::vector<double> twenty(big.begin(), big.begin() + 20);
    struct Case {
        const std::vector<double>* sorted;
        double fraction;
        double expected;
    };
    const std::vector<double> none;
    // Negative fractions and NaN take the smallest sample, those above 1 the largest, and an empty
    // list gives 0.
    const Case cases[] = {
        {&big, 0.95, 3891.0},
        {&twenty, 0.95, 18.0},
        {&twenty, 0.0, 0.0},
        {&twenty, -3.0, 0.0},
        {&twenty, std::numeric_limits<double>::quiet_NaN(), 0.0},
        {&twenty, 1.0, 19.0},
        {&twenty, 7.0, 19.0},
        {&none, 0.95, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaFrameStatsBuffer::percentile(*c.sorted, c.fraction), c.expected)
            << c.sorted->size() << " samples at " << c.fraction;
    }
}

TEST(ArenaFrameStats, SummaryOfAWindow) {
    ArenaFrameStatsBuffer buffer(4);
    // With four slots the 30 is overwritten, leaving 10, 20, 16 and 12: the average is 58 / 4 =
    // 14.5, and the 95th percentile is rank 4 of 4, so 20. In the window only 20 is over the
    // threshold, while the total still counts 30.
    for (const double sample : {30.0, 10.0, 20.0, 16.0, 12.0}) {
        buffer.record(sample);
    }
    const ArenaFrameStatsSummary summary = buffer.summary();
    EXPECT_EQ(summary, (ArenaFrameStatsSummary{.sampleCount = 4,
                                               .totalSampleCount = 5,
                                               .currentMilliseconds = 12.0,
                                               .averageMilliseconds = 14.5,
                                               .p95Milliseconds = 20.0,
                                               .worstMilliseconds = 20.0,
                                               .bestMilliseconds = 10.0,
                                               .droppedFrames = 1,
                                               .totalDroppedFrames = 2}));
}

TEST(ArenaFrameStats, EmptySummaryIsZeroWithTheBuffersTotals) {
    EXPECT_EQ(ArenaFrameStatsBuffer().summary(), ArenaFrameStatsSummary{});
    // A one-slot buffer still reports totals the window no longer shows as zero.
    ArenaFrameStatsBuffer buffer(1);
    buffer.record(40.0);
    const ArenaFrameStatsSummary summary = buffer.summary();
    EXPECT_EQ(summary.totalSampleCount, 1);
    EXPECT_EQ(summary.totalDroppedFrames, 1);
}

TEST(ArenaFrameStats, UpdatePassesRecordOnlyAfterABeginning) {
    FakeMonotonicClock clock;
    ArenaFrameStatsRecorder recorder(clock);
    // An end without a beginning has no start time and adds no sample. The last of the ends below
    // is the same case, since the one before it has used up the start.
    recorder.endUpdatePass();
    EXPECT_EQ(recorder.updatePass.totalSampleCount(), 0);
    recorder.beginUpdatePass();
    clock.advance(std::chrono::microseconds(2500));
    recorder.endUpdatePass();
    recorder.endUpdatePass();
    EXPECT_EQ(recorder.updatePass.totalSampleCount(), 1);
    EXPECT_DOUBLE_EQ(recorder.updatePass.lastSampleMilliseconds(), 2.5);
}

TEST(ArenaFrameStats, DroppedFramesAreReportedWithTheirInterval) {
    FakeMonotonicClock clock;
    ArenaFrameStatsRecorder recorder(clock);
    std::vector<std::string> messages;
    recorder.onDroppedFrame = [&](double interval) {
        messages.push_back(ArenaFrameStatsRecorder::droppedFrameMessage(interval));
    };
    // The intervals are about 16, 25, 0 and -11 ms. Only the 25 is over the threshold and reaches
    // the callback; the last two are refused, which leaves 2 samples.
    for (const double timestamp : {1.0, 1.016, 1.041, 1.041, 1.030}) {
        recorder.recordDisplayFrame(timestamp);
    }
    // A repeated or earlier timestamp is refused and reported nowhere.
    EXPECT_EQ(messages, std::vector<std::string>{"25.00 ms"});
    EXPECT_EQ(recorder.frames.totalSampleCount(), 2);
}

TEST(ArenaFrameStats, LogLines) {
    const std::string empty = ArenaPerformanceSnapshot{}.logLine();
    // Calling rfind with position 0 tests for a prefix. With no samples the average rate prints as
    // 0.0 instead of dividing by zero, and the verdict is FAIL although a 95th percentile of 0
    // lies under the threshold.
    EXPECT_EQ(empty.rfind("arena-perf seconds=0.0 viewport=0x0 refresh=0Hz ", 0), 0u) << empty;
    EXPECT_NE(empty.find("frame_avg_fps=0.0 dropped=0/0"), std::string::npos) << empty;
    EXPECT_TRUE(empty.ends_with("verdict=FAIL")) << empty;

    ArenaPerformanceSnapshot snapshot;
    snapshot.recordedSeconds = 12.34;
    snapshot.viewportSize = {1440.0, 900.0};
    snapshot.displayRefreshHertz = 60.0;
    snapshot.entityCount = 40;
    snapshot.actorCount = 3;
    snapshot.projectileCount = 1;
    // The rate in the log is 1000 / 16 = 62.5, and dropped=2/12 comes from the totals, not from
    // the window's 10 samples.
    snapshot.frames = {.sampleCount = 10,
                       .totalSampleCount = 12,
                       .averageMilliseconds = 16.0,
                       .p95Milliseconds = threshold,
                       .worstMilliseconds = 17.5,
                       .totalDroppedFrames = 2};
    snapshot.updatePass = {.averageMilliseconds = 0.5, .p95Milliseconds = 0.75, .worstMilliseconds = 1.25};
    EXPECT_EQ(snapshot.logLine(),
              "arena-perf seconds=12.3 viewport=1440x900 refresh=60Hz entities=40 actors=3 projectiles=1 "
              "frame_avg_ms=16.00 frame_p95_ms=17.67 frame_worst_ms=17.50 frame_avg_fps=62.5 dropped=2/12 "
              "update_avg_ms=0.500 update_p95_ms=0.750 update_worst_ms=1.250 verdict=PASS");
    // Both values print as 17.67, but the verdict uses the unrounded number: the threshold itself
    // passes and 17.67 fails.
    snapshot.frames.p95Milliseconds = 17.67;
    EXPECT_TRUE(snapshot.logLine().ends_with("verdict=FAIL"));
}

TEST(ArenaFrameStats, RefreshRatesBelowOneHertzAreNotReported) {
    struct Case {
        double hertz;
        std::optional<double> reported;
    };
    const Case cases[] = {{0.0, std::nullopt},
                          {0.5, std::nullopt},
                          {-60.0, std::nullopt},
                          {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                          {std::numeric_limits<double>::infinity(), std::nullopt},
                          {1.0, 1.0},
                          {59.94, 59.94}};
    // A rate must be finite and at least 1 to be reported, and is then passed on unrounded, as
    // 59.94 shows.
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaRefreshRate::reported(c.hertz), c.reported) << c.hertz;
    }
}

}  // namespace
}  // namespace orvane::arena_frame_stats_tests
