/*
 * Defines a grid tile with ordering by x, then y, and a hash so it can key unordered containers.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace orvane {

// A tile of the arena grid.
struct TilePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend auto operator<=>(const TilePoint&, const TilePoint&) = default;
    friend bool operator==(const TilePoint&, const TilePoint&) = default;
};

}  // namespace orvane

template <>
struct std::hash<orvane::TilePoint> {
    std::size_t operator()(const orvane::TilePoint& tile) const noexcept {
        // Unsigned arithmetic makes negative coordinates and overflow wrap in a defined way before
        // the two values are mixed.
        const auto x = static_cast<std::uint64_t>(tile.x);
        const auto y = static_cast<std::uint64_t>(tile.y);
        return std::hash<std::uint64_t>{}(x * 0x9E3779B97F4A7C15ULL ^ (y + (x << 6) + (x >> 2)));
    }
};
