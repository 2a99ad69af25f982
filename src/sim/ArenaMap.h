#pragma once

#include <algorithm>
#include <cstdint>
#include <set>

#include "sim/TilePoint.h"

namespace orvane {

// The arena grid: its size and blocked tiles.
struct ArenaMap {
    std::int64_t width = 1;
    std::int64_t height = 1;
    std::set<TilePoint> blocked;

    // Width and height are raised to at least 1.
    static ArenaMap make(std::int64_t width, std::int64_t height, std::set<TilePoint> blocked) {
        return {std::max<std::int64_t>(width, 1), std::max<std::int64_t>(height, 1), std::move(blocked)};
    }

    bool contains(TilePoint tile) const { return tile.x >= 0 && tile.x < width && tile.y >= 0 && tile.y < height; }
    // Tiles outside the map count as blocked.
    bool isBlocked(TilePoint tile) const { return !contains(tile) || blocked.contains(tile); }

    bool operator==(const ArenaMap&) const = default;
};

}  // namespace orvane
