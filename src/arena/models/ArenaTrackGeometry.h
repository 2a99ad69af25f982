#pragma once

#include <string>
#include <vector>

#include "arena/models/ArenaFrameGeometry.h"

namespace orvane {

// One decoded weights animation.
struct ArenaTrackGeometry {
    std::string name;
    std::vector<ArenaFrameGeometry> frames;

    bool operator==(const ArenaTrackGeometry&) const = default;
};

}  // namespace orvane
