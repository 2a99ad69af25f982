#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "arena/scene/ArenaFrameStatsSummary.h"

namespace orvane {

// One published reading of the arena's frame figures.
struct ArenaPerformanceSnapshot {
    ArenaFrameStatsSummary frames;
    ArenaFrameStatsSummary updatePass;
    std::int64_t entityCount = 0;
    std::int64_t actorCount = 0;
    std::int64_t projectileCount = 0;
    glm::dvec2 viewportSize{0.0, 0.0};
    double displayRefreshHertz = 0.0;
    // From the first to the latest display frame; never negative.
    double recordedSeconds = 0.0;

    // The one-line report, "arena-perf seconds=… verdict=PASS|FAIL".
    std::string logLine() const;

    bool operator==(const ArenaPerformanceSnapshot&) const = default;
};

}  // namespace orvane
