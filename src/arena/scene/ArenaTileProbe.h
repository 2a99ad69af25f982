#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "sim/TilePoint.h"

namespace orvane {

// One tile's round trip from the map to the screen and back. Points are unit
// coordinates of the viewport (0…1 from the left and from the top).
struct ArenaTileProbe {
    TilePoint tile;
    // None when the viewport has no area or the centre is behind the camera.
    std::optional<glm::dvec2> anchor;
    // The projected ground corners, leaving out any that cannot be projected.
    std::vector<glm::dvec2> corners;
    // None without an anchor or when the pick hits no tile.
    std::optional<TilePoint> picked;

    bool roundTrips() const { return anchor.has_value() && picked == tile; }

    bool operator==(const ArenaTileProbe&) const = default;
};

}  // namespace orvane
