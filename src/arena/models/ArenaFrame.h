#pragma once

#include <cstdint>
#include <memory>

#include "arena/scene/RenderMesh.h"

namespace orvane {

// One frame of a track: the ready-made mesh of its morph target and how long it shows.
struct ArenaFrame {
    std::shared_ptr<const RenderMesh> mesh;
    double durationTicks = 0;
    std::int64_t morphTargetIndex = 0;

    bool operator==(const ArenaFrame&) const = default;
};

}  // namespace orvane
