/*
 * Formats a performance snapshot as the panel's rows, a pass or fail gate and a log line, holding
 * no state of its own. The frame rows read the frame statistics and the update row the update-pass
 * ones, while the header and the log line both describe the run. The gate rests on the window's
 * 95th percentile, so a few slow frames among many do not fail it.
 */
#include "arena/scene/ArenaPerformancePanelText.h"

#include <fmt/format.h>

#include "arena/scene/ArenaFrameStatsBuffer.h"

namespace orvane {

namespace {

// One 60 Hz refresh, about 16.67 ms. It is only displayed; the gate compares with the
// dropped-frame threshold, which is 1 ms higher.
constexpr double panelBudgetMilliseconds = 1000.0 / 60.0;

// Milliseconds per frame to frames per second: 20 ms gives 50. A duration of 0, as in an empty
// summary, gives 0 instead of infinity.
double panelRate(double milliseconds) { return milliseconds > 0.0 ? 1000.0 / milliseconds : 0.0; }

}  // namespace

std::string ArenaPerformancePanelText::header(const Run& run) {
    return fmt::format("Arena performance \u00b7 {} \u00b7 seed {} \u00b7 run {} \u00b7 driver {} \u00b7 layers {}",
                       run.slug, run.seed, run.runCount, rawValue(run.driver), run.layers.summary());
}

// Pads to eight columns so the values line up; a longer name is not cut.
std::string ArenaPerformancePanelText::label(std::string_view name) { return fmt::format("{:<8}", name); }

std::string ArenaPerformancePanelText::frameValue(const ArenaPerformanceSnapshot& snapshot) {
    const auto& frames = snapshot.frames;
    return fmt::format("{:.2f}ms now \u00b7 {:.2f}ms avg \u00b7 {:.2f}ms p95 \u00b7 {:.2f}ms worst",
                       frames.currentMilliseconds, frames.averageMilliseconds, frames.p95Milliseconds,
                       frames.worstMilliseconds);
}

std::string ArenaPerformancePanelText::fpsValue(const ArenaPerformanceSnapshot& snapshot) {
    // The p95 rate comes from the slow end of the frames: 16 ms average and 20 ms p95 read as 62.5
    // and 50.0.
    return fmt::format("{:.1f} avg \u00b7 {:.1f} p95 \u00b7 budget {:.2f} ms \u00b7 display {:.0f} Hz",
                       panelRate(snapshot.frames.averageMilliseconds), panelRate(snapshot.frames.p95Milliseconds),
                       panelBudgetMilliseconds, snapshot.displayRefreshHertz);
}

std::string ArenaPerformancePanelText::droppedValue(const ArenaPerformanceSnapshot& snapshot) {
    // Both counts are lifetime totals, unlike the durations in frameValue(), which cover the
    // window apart from the latest one.
    return fmt::format("{}/{} frames over budget \u00b7 {:.1f} s recorded", snapshot.frames.totalDroppedFrames,
                       snapshot.frames.totalSampleCount, snapshot.recordedSeconds);
}

std::string ArenaPerformancePanelText::updateValue(const ArenaPerformanceSnapshot& snapshot) {
    const auto& update = snapshot.updatePass;
    // The pass count is a lifetime total too, while the three durations cover only the samples
    // still held.
    return fmt::format("{:.2f}ms avg \u00b7 {:.2f}ms p95 \u00b7 {:.2f}ms worst \u00b7 {} passes",
                       update.averageMilliseconds, update.p95Milliseconds, update.worstMilliseconds,
                       update.totalSampleCount);
}

std::string ArenaPerformancePanelText::sceneValue(const ArenaPerformanceSnapshot& snapshot, std::int64_t tick) {
    return fmt::format("{} entities \u00b7 {} actors \u00b7 {} projectiles \u00b7 tick {} \u00b7 {:.0f}\u00d7{:.0f}",
                       snapshot.entityCount, snapshot.actorCount, snapshot.projectileCount, tick,
                       snapshot.viewportSize.x, snapshot.viewportSize.y);
}

bool ArenaPerformancePanelText::passesGate(const ArenaPerformanceSnapshot& snapshot) {
    // An empty window has a p95 of 0 and would pass without the sample check. The limit is
    // inclusive because record() counts only longer frames as dropped.
    return snapshot.frames.sampleCount > 0 &&
           snapshot.frames.p95Milliseconds <= ArenaFrameStatsBuffer::droppedFrameThresholdMilliseconds;
}

std::string ArenaPerformancePanelText::gateText(const ArenaPerformanceSnapshot& snapshot) {
    return passesGate(snapshot) ? "60 fps gate: PASS" : "60 fps gate: FAIL";
}

std::string ArenaPerformancePanelText::logLine(const ArenaPerformanceSnapshot& snapshot, const Run& run,
                                               std::string_view fovVerdict) {
    // The verdict contains spaces, so fov stays last and runs to the end of the line.
    return fmt::format("{} scenario={} driver={} layers={} run={} fov={}", snapshot.logLine(), run.slug,
                       rawValue(run.driver), run.layers.summary(), run.runCount, fovVerdict);
}

}  // namespace orvane
