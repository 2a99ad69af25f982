#pragma once

#include <compare>
#include <cstdint>

namespace orvane {

// One tile of an arena grid (column x, row y).
struct TilePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    auto operator<=>(const TilePoint&) const = default;
};

}  // namespace orvane
