#pragma once

#include <cstdint>

namespace orvane {

// One decoded keyframe: which morph target it shows and for how many ticks.
struct ArenaFrameGeometry {
    std::int64_t morphTargetIndex = 0;
    double durationTicks = 0;

    bool operator==(const ArenaFrameGeometry&) const = default;
};

}  // namespace orvane
