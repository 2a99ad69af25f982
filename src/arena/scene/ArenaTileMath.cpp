/*
 * Converts between whole tiles and world points, and lays out the grid lines on the same axes.
 * Tile y grows towards negative Z, which is why Z is subtracted from half the height throughout.
 */
#include "arena/scene/ArenaTileMath.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Divided as a float so that an odd extent keeps its half: 5 gives 2.5.
float tileMathHalf(std::int64_t extent) { return static_cast<float>(extent) / 2.0f; }

// The floor of a finite value as a 64-bit integer, when it fits one.
std::optional<std::int64_t> tileMathFloor(float value) {
    // Converting NaN, an infinity or an out-of-range value to an integer is undefined, so these
    // are turned away before the cast.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double floored = std::floor(static_cast<double>(value));
    // 2^63 is exact in a double; anything at or above it does not fit.
    if (floored < -9223372036854775808.0 || floored >= 9223372036854775808.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(floored);
}

}  // namespace

glm::vec3 ArenaTileMath::tileCenter(TilePoint tile, float height, const ArenaMap& map) {
    // On a 10 by 10 map, tile (0, 0) lands at X = −4.5, Z = 4.5.
    return {static_cast<float>(tile.x) + 0.5f - tileMathHalf(map.width), height,
            tileMathHalf(map.height) - (static_cast<float>(tile.y) + 0.5f)};
}

glm::vec3 ArenaTileMath::footprintCenter(TilePoint origin, std::int64_t size, const ArenaMap& map) {
    // On that map, size 2 at (0, 0) is centred on the corner its four tiles share, X = −4, Z = 4.
    const float half = static_cast<float>(std::max<std::int64_t>(size, 1)) / 2.0f;
    return {static_cast<float>(origin.x) + half - tileMathHalf(map.width), 0.0f,
            tileMathHalf(map.height) - (static_cast<float>(origin.y) + half)};
}

std::optional<TilePoint> ArenaTileMath::tile(glm::vec3 world, const ArenaMap& map) {
    // Flooring matters just outside the map: at width 10, X = −5.2 gives −0.2, which floors to −1
    // and is rejected, where truncation would give tile 0.
    const auto x = tileMathFloor(world.x + tileMathHalf(map.width));
    const auto y = tileMathFloor(tileMathHalf(map.height) - world.z);
    if (!x || !y || *x < 0 || *x >= map.width || *y < 0 || *y >= map.height) {
        return std::nullopt;
    }
    return TilePoint{*x, *y};
}

std::vector<ArenaGridLine> ArenaTileMath::gridLines(const ArenaMap& map) {
    const float halfWidth = tileMathHalf(map.width);
    const float halfHeight = tileMathHalf(map.height);
    std::vector<ArenaGridLine> lines;
    // Checked before the sum is cast to an unsigned size, where a negative one would become
    // enormous.
    if (map.width < 0 || map.height < 0) {
        return lines;
    }
    lines.reserve(static_cast<std::size_t>(map.width + map.height + 2));
    // Inclusive, so the far border gets its line too.
    for (std::int64_t i = 0; i <= map.width; ++i) {
        const float x = static_cast<float>(i) - halfWidth;
        lines.push_back({{x, 0.0f, halfHeight}, {x, 0.0f, -halfHeight}, true});
    }
    for (std::int64_t j = 0; j <= map.height; ++j) {
        const float z = halfHeight - static_cast<float>(j);
        lines.push_back({{-halfWidth, 0.0f, z}, {halfWidth, 0.0f, z}, false});
    }
    return lines;
}

}  // namespace orvane
