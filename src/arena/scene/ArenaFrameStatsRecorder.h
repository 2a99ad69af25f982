#pragma once

#include <functional>
#include <optional>
#include <string>

#include "arena/scene/ArenaFrameStatsBuffer.h"
#include "arena/scene/ArenaPerformanceSnapshot.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// Display-frame intervals and update-pass durations of one arena view.
// GUI thread only.
class ArenaFrameStatsRecorder {
public:
    // The clock times update passes and must outlive the recorder.
    explicit ArenaFrameStatsRecorder(const MonotonicClock& clock);

    ArenaFrameStatsBuffer frames;
    ArenaFrameStatsBuffer updatePass;
    ArenaPerformanceSnapshot snapshot;
    double lastSnapshotTimestamp = 0.0;
    // Hears each accepted interval above the dropped-frame threshold, in milliseconds.
    std::function<void(double)> onDroppedFrame;

    // Seconds on any monotonic time base. The first call only remembers the
    // timestamp; each later one records the interval since the previous call.
    void recordDisplayFrame(double timestampSeconds);
    void beginUpdatePass();
    // Records the pass begun last; does nothing without one.
    void endUpdatePass();

    std::optional<double> lastDisplayTimestamp() const { return lastDisplayTimestamp_; }
    std::optional<double> firstDisplayTimestamp() const { return firstDisplayTimestamp_; }

    // "12.35 ms": how a dropped frame is written to the log.
    static std::string droppedFrameMessage(double intervalMilliseconds);

private:
    const MonotonicClock& clock_;
    std::optional<double> lastDisplayTimestamp_;
    std::optional<double> firstDisplayTimestamp_;
    std::optional<MonotonicInstant> updatePassStart_;
};

}  // namespace orvane
