/*
 * Pins down the conversion between tile coordinates and world space. The map is centred on the
 * world origin, one unit per tile, with tile x growing along +X and tile y along -Z. Centres,
 * footprints, grid lines and the reverse lookup all have to agree on this, or clicks would land on
 * other tiles than those drawn.
 */
#include "arena/scene/ArenaTileMath.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ArenaTileMath, TileCentresOfATenByTenMap) {
    const ArenaMap map = ArenaMap::make(10, 10, {});
    EXPECT_EQ(ArenaTileMath::tileCenter({0, 0}, 0.0f, map), glm::vec3(-4.5f, 0.0f, 4.5f));
    EXPECT_EQ(ArenaTileMath::tileCenter({9, 9}, 0.0f, map), glm::vec3(4.5f, 0.0f, -4.5f));
    // With odd sizes the middle tile sits on the origin: 3 + 0.5 - 3.5 = 0 and 2.5 - 2 - 0.5 = 0.
    // The height argument passes straight through to Y.
    EXPECT_EQ(ArenaTileMath::tileCenter({3, 2}, 0.015f, ArenaMap::make(7, 5, {})), glm::vec3(0.0f, 0.015f, 0.0f));
}

TEST(ArenaTileMath, TileUnderAWorldPoint) {
    const ArenaMap map = ArenaMap::make(10, 8, {});
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        glm::vec3 world;
        std::optional<TilePoint> tile;
    };
    // The lookup floors x + W / 2 and H / 2 - z: the point 0.2, 0.2 gives 5.2 and 3.8, hence tile
    // 5, 3. Low edges belong to the map and high edges do not. At x = -5.01 the sum is -0.01,
    // which truncation would wrongly turn into column 0. Huge and non-finite values must be
    // refused before the integer conversion, which is undefined for them.
    const Case cases[] = {
        {{5.0f, 0.0f, 0.0f}, std::nullopt},           // x = W
        {{0.0f, 0.0f, -4.0f}, std::nullopt},          // y = H
        {{-5.0f, 0.0f, 4.0f}, TilePoint{0, 0}},       // the map's corner
        {{4.99f, 0.0f, -3.99f}, TilePoint{9, 7}},     // the opposite corner's tile
        {{-5.01f, 0.0f, 0.0f}, std::nullopt},         // just west of the map
        {{0.2f, 7.0f, 0.2f}, TilePoint{5, 3}},        // height plays no part
        {{std::nanf(""), 0.0f, 0.0f}, std::nullopt},  // not a number
        {{0.0f, 0.0f, inf}, std::nullopt},            // not finite
        {{1e30f, 0.0f, 0.0f}, std::nullopt},          // beyond a 64-bit integer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaTileMath::tile(c.world, map), c.tile) << c.world.x << ", " << c.world.z;
    }
}

TEST(ArenaTileMath, FootprintCentre) {
    const ArenaMap map = ArenaMap::make(10, 10, {});
    // The origin is the footprint's lowest tile, so size 3 covers 4 to 6: x = 4 + 1.5 - 5 = 0.5.
    // Size 0 counts as 1.
    EXPECT_EQ(ArenaTileMath::footprintCenter({4, 4}, 3, map), glm::vec3(0.5f, 0.0f, -0.5f));
    EXPECT_EQ(ArenaTileMath::footprintCenter({4, 4}, 0, map), ArenaTileMath::footprintCenter({4, 4}, 1, map));
    EXPECT_EQ(ArenaTileMath::footprintCenter({4, 4}, 1, map), ArenaTileMath::tileCenter({4, 4}, 0.0f, map));
}

TEST(ArenaTileMath, GridLinesRunNorthSouthThenEastWest) {
    const auto lines = ArenaTileMath::gridLines(ArenaMap::make(10, 8, {}));
    ASSERT_EQ(lines.size(), 20u);
    for (int i = 0; i <= 10; ++i) {
        const float x = static_cast<float>(i) - 5.0f;
        EXPECT_EQ(lines[i], (ArenaGridLine{{x, 0.0f, 4.0f}, {x, 0.0f, -4.0f}, true})) << i;
    }
    for (int j = 0; j <= 8; ++j) {
        const float z = 4.0f - static_cast<float>(j);
        // Lines along X follow the W + 1 = 11 lines along Z.
        EXPECT_EQ(lines[11 + j], (ArenaGridLine{{-5.0f, 0.0f, z}, {5.0f, 0.0f, z}, false})) << j;
    }
}

}  // namespace
}  // namespace orvane
