#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arena/scene/ArenaHarnessDriver.h"
#include "arena/scene/ArenaHarnessLayers.h"
#include "arena/scene/ArenaPerformanceSnapshot.h"

namespace orvane {

// What the harness's statistics panel and its log line say.
struct ArenaPerformancePanelText {
    // The harness's identity: scenario, seed, run, driver and layers.
    struct Run {
        std::string slug;
        std::uint64_t seed = 0;
        std::int64_t runCount = 1;
        ArenaHarnessDriver driver = ArenaHarnessDriver::displayLink;
        ArenaHarnessLayers layers;
    };

    static std::string header(const Run& run);
    // A row's label padded with spaces to eight characters.
    static std::string label(std::string_view name);
    static std::string frameValue(const ArenaPerformanceSnapshot& snapshot);
    static std::string fpsValue(const ArenaPerformanceSnapshot& snapshot);
    static std::string droppedValue(const ArenaPerformanceSnapshot& snapshot);
    static std::string updateValue(const ArenaPerformanceSnapshot& snapshot);
    // The tick is the drill's live one, not the snapshot's.
    static std::string sceneValue(const ArenaPerformanceSnapshot& snapshot, std::int64_t tick);
    // Samples and a p95 within the dropped-frame threshold.
    static bool passesGate(const ArenaPerformanceSnapshot& snapshot);
    static std::string gateText(const ArenaPerformanceSnapshot& snapshot);
    // The snapshot's own line followed by scenario, driver, layers, run and the FOV verdict.
    static std::string logLine(const ArenaPerformanceSnapshot& snapshot, const Run& run, std::string_view fovVerdict);
};

}  // namespace orvane
