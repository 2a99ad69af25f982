#pragma once

#include <cstdint>
#include <string>

#include "sim/TilePoint.h"

namespace orvane {

// An actor's square footprint on the arena grid, named by its corner tile.
struct ArenaActor {
    std::string id{};
    std::string kind{};
    std::int64_t size = 1;
    TilePoint origin{};

    // Raises a size below 1 to 1.
    static ArenaActor make(std::string id, std::string kind, std::int64_t size, TilePoint origin);

    std::int64_t maxX() const { return origin.x + size - 1; }
    std::int64_t maxY() const { return origin.y + size - 1; }

    friend bool operator==(const ArenaActor&, const ArenaActor&) = default;
};

}  // namespace orvane
