/*
 * Fills two statistics buffers, one from the gaps between display timestamps and one from timed
 * update passes. The caller supplies the timestamps while the passes read clock_, so the two time
 * bases never mix.
 */
#include "arena/scene/ArenaFrameStatsRecorder.h"

#include <chrono>

#include <fmt/format.h>

namespace orvane {

ArenaFrameStatsRecorder::ArenaFrameStatsRecorder(const MonotonicClock& clock) : clock_(clock) {}

void ArenaFrameStatsRecorder::recordDisplayFrame(double timestampSeconds) {
    if (!firstDisplayTimestamp_) {
        firstDisplayTimestamp_ = timestampSeconds;
        lastSnapshotTimestamp = timestampSeconds;
    } else if (lastDisplayTimestamp_) {
        const double interval = (timestampSeconds - *lastDisplayTimestamp_) * 1000.0;
        // record() refuses an interval that is not above 0, such as a repeated timestamp, and the
        // callback then stays silent.
        if (frames.record(interval) && interval > ArenaFrameStatsBuffer::droppedFrameThresholdMilliseconds &&
            onDroppedFrame) {
            onDroppedFrame(interval);
        }
    }
    // Kept even when the interval was refused, so after a step backwards the next interval counts
    // from the new timestamp.
    lastDisplayTimestamp_ = timestampSeconds;
}

void ArenaFrameStatsRecorder::beginUpdatePass() { updatePassStart_ = clock_.now(); }

void ArenaFrameStatsRecorder::endUpdatePass() {
    if (!updatePassStart_) {
        return;
    }
    const MonotonicInstant start = *updatePassStart_;
    // Cleared so that a second end without a new begin records nothing.
    updatePassStart_.reset();
    updatePass.record(std::chrono::duration<double, std::milli>(clock_.now() - start).count());
}

std::string ArenaFrameStatsRecorder::droppedFrameMessage(double intervalMilliseconds) {
    return fmt::format("{:.2f} ms", intervalMilliseconds);
}

}  // namespace orvane
