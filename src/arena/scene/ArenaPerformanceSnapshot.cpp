/*
 * Turns one reading of frame and update figures into a single line of key=value fields, working
 * out the average frame rate and the verdict from the frame summary on each call.
 */
#include "arena/scene/ArenaPerformanceSnapshot.h"

#include <fmt/format.h>

#include "arena/scene/ArenaFrameStatsBuffer.h"

namespace orvane {

std::string ArenaPerformanceSnapshot::logLine() const {
    // An average of 20 ms gives 50 fps; an average of zero reports 0 instead of dividing by it.
    const double fps = frames.averageMilliseconds > 0.0 ? 1000.0 / frames.averageMilliseconds : 0.0;
    // The sample count is tested too, because a reading without samples could otherwise pass on a
    // p95 of zero.
    const bool pass =
        frames.sampleCount > 0 && frames.p95Milliseconds <= ArenaFrameStatsBuffer::droppedFrameThresholdMilliseconds;
    return fmt::format(
        "arena-perf seconds={:.1f} viewport={:.0f}x{:.0f} refresh={:.0f}Hz entities={} actors={} projectiles={} "
        "frame_avg_ms={:.2f} frame_p95_ms={:.2f} frame_worst_ms={:.2f} frame_avg_fps={:.1f} dropped={}/{} "
        "update_avg_ms={:.3f} update_p95_ms={:.3f} update_worst_ms={:.3f} verdict={}",
        recordedSeconds, viewportSize.x, viewportSize.y, displayRefreshHertz, entityCount, actorCount, projectileCount,
        frames.averageMilliseconds, frames.p95Milliseconds, frames.worstMilliseconds, fps, frames.totalDroppedFrames,
        frames.totalSampleCount, updatePass.averageMilliseconds, updatePass.p95Milliseconds,
        updatePass.worstMilliseconds, pass ? "PASS" : "FAIL");
}

}  // namespace orvane
