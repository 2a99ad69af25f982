#pragma once

#include <algorithm>
#include <cstdint>
#include <set>

#include "core/sim/TilePoint.h"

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

    bool operator==(const ArenaMap&) const = default;
};

}  // namespace orvane
