#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "arena/scene/ArenaGridLine.h"
#include "sim/ArenaMap.h"
#include "sim/TilePoint.h"

namespace orvane {

// Tiles and world points: one unit per tile, the arena centred on the origin,
// tile (x, y) centred at X = x + 0.5 − W/2, Z = H/2 − (y + 0.5), the ground at Y = 0.
struct ArenaTileMath {
    // The centre of tile `tile` at the given height.
    static glm::vec3 tileCenter(TilePoint tile, float height, const ArenaMap& map);
    // The centre of the size × size square whose lowest tile is `origin`; a size below 1 counts as 1.
    static glm::vec3 footprintCenter(TilePoint origin, std::int64_t size, const ArenaMap& map);
    // The tile under a world point; none outside the map or for a point that is not finite.
    static std::optional<TilePoint> tile(glm::vec3 world, const ArenaMap& map);
    // The W + 1 north–south lines from X = −W/2 up, then the H + 1 east–west lines from Z = H/2 down.
    static std::vector<ArenaGridLine> gridLines(const ArenaMap& map);
};

}  // namespace orvane
