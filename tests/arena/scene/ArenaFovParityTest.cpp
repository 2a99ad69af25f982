/*
 * Checks the probe that projects chosen map tiles to the screen, picks the tile under each
 * projected point and reports whether the same tile came back. The failure cases run against a
 * fake picker with a plain top-down mapping, where wrong picks, hidden tiles and a screen shift
 * can be injected to reach the different verdict texts. The last case runs the probe on a real
 * ArenaSceneController.
 */
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "arena/scene/ArenaFovParityProbe.h"
#include "arena/scene/ArenaSceneController.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"

namespace orvane::arena_fov_parity_tests {
namespace {

using testing::FakeMonotonicClock;
using testing::RecordingRenderResourceFactory;

// A straight top-down view: the map fills the viewport, one tile per cell,
// with faults injected per tile.
struct TopDownPicker final : ArenaTilePicking {
    ArenaMap arena;
    glm::dvec2 viewport{900.0, 700.0};
    glm::dvec2 shift{0.0, 0.0};
    std::set<TilePoint> behindCamera;
    std::map<TilePoint, std::optional<TilePoint>> wrongPicks;

    explicit TopDownPicker(ArenaMap map) : arena(std::move(map)) {}

    const ArenaMap& map() const override { return arena; }
    // The map's middle is the origin, and z falls as the row grows. On a 9 by 9 map tile (4,4)
    // lands on x 0, z 0.
    glm::vec3 tileCenter(TilePoint tile, float height) const override {
        return {static_cast<float>(tile.x) + 0.5F - static_cast<float>(arena.width) / 2.0F, height,
                static_cast<float>(arena.height) / 2.0F - (static_cast<float>(tile.y) + 0.5F)};
    }
    // Anchors are fractions of the viewport, not pixels. Tile (4,4) of a 9 by 9 map gives 0.5,
    // 0.5; at 900 by 700 that is pixel 450, 350, which pickTile scales back to 4.5 and floors to
    // 4.
    std::optional<glm::dvec2> screenAnchor(glm::vec3 world) const override {
        const double x = (world.x + static_cast<double>(arena.width) / 2.0) / static_cast<double>(arena.width);
        const double y = (static_cast<double>(arena.height) / 2.0 - world.z) / static_cast<double>(arena.height);
        for (const TilePoint hidden : behindCamera) {
            // Exact float equality matches only the tile's centre at height 0, computed by the
            // same tileCenter, so a hidden tile's corners still project.
            if (tileCenter(hidden, 0.0F) == world) {
                return std::nullopt;
            }
        }
        return glm::dvec2{x, y} + shift;
    }
    std::optional<TilePoint> pickTile(glm::dvec2 point) const override {
        const TilePoint tile{
            static_cast<std::int64_t>(std::floor(point.x / viewport.x * static_cast<double>(arena.width))),
            static_cast<std::int64_t>(std::floor(point.y / viewport.y * static_cast<double>(arena.height)))};
        // Looked up before the bounds check. A stored nullopt is still a found entry, so it makes
        // the tile a miss instead of falling through to the true answer.
        if (const auto wrong = wrongPicks.find(tile); wrong != wrongPicks.end()) {
            return wrong->second;
        }
        if (tile.x < 0 || tile.y < 0 || tile.x >= arena.width || tile.y >= arena.height) {
            return std::nullopt;
        }
        return tile;
    }
};

TEST(ArenaFovParity, ProbeTilesSpreadOverTheMapWithoutRepeats) {
    EXPECT_EQ(ArenaFovParityProbe::probeTiles(ArenaMap::make(1, 1, {})), (std::vector<TilePoint>{{0, 0}}));
    EXPECT_EQ(ArenaFovParityProbe::probeTiles(ArenaMap::make(2, 2, {})),
              (std::vector<TilePoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // Probes are the first, middle and last column and row, listed row by row, with (10 - 1) / 2 =
    // 4 and (7 - 1) / 2 = 3 as the middles. On the small maps above some of these coincide and are
    // kept once.
    EXPECT_EQ(ArenaFovParityProbe::probeTiles(ArenaMap::make(10, 7, {})),
              (std::vector<TilePoint>{{0, 0}, {4, 0}, {9, 0}, {0, 3}, {4, 3}, {9, 3}, {0, 6}, {4, 6}, {9, 6}}));
}

TEST(ArenaFovParity, ZeroViewportIsPending) {
    const TopDownPicker picker(ArenaMap::make(10, 7, {}));
    EXPECT_TRUE(ArenaFovParityProbe::probe(picker, {0.0, 700.0}).empty());
    EXPECT_TRUE(ArenaFovParityProbe::probe(picker, {900.0, 0.0}).empty());
    EXPECT_EQ(ArenaFovParityProbe::verdict({}), "FOV parity: pending (no viewport yet)");
}

TEST(ArenaFovParity, VerdictCountsOnlyOnScreenProbes) {
    TopDownPicker picker(ArenaMap::make(9, 9, {}));
    const auto all = ArenaFovParityProbe::probe(picker, picker.viewport);
    ASSERT_EQ(all.size(), 9U);
    EXPECT_EQ(all[0].corners.size(), 4U);
    EXPECT_EQ(ArenaFovParityProbe::verdict(all), "FOV parity: PASS 9/9 on-screen probe tiles round-trip");

    picker.wrongPicks[{0, 0}] = TilePoint{1, 0};
    EXPECT_EQ(ArenaFovParityProbe::verdict(ArenaFovParityProbe::probe(picker, picker.viewport)),
              "FOV parity: OFFSET 1/9 \u2014 (0,0)\u2192(1,0)");
    picker.wrongPicks[{4, 4}] = std::nullopt;
    const auto missed = ArenaFovParityProbe::probe(picker, picker.viewport);
    EXPECT_EQ(ArenaFovParityProbe::verdict(missed), "FOV parity: OFFSET 2/9 \u2014 (0,0)\u2192(1,0) (4,4)\u2192nil");
    EXPECT_FALSE(missed[4].roundTrips());

    picker.wrongPicks.clear();
    // Adding 5 to a fraction pushes all nine anchors past the right edge. The probes exist but
    // none is counted, which gives 0/0 and not the pending text of an empty list.
    picker.shift = {5.0, 0.0};
    EXPECT_EQ(ArenaFovParityProbe::verdict(ArenaFovParityProbe::probe(picker, picker.viewport)),
              "FOV parity: PASS 0/0 on-screen probe tiles round-trip");
}

TEST(ArenaFovParity, AbsentAnchorKeepsCornersButIsNotCounted) {
    TopDownPicker picker(ArenaMap::make(9, 9, {}));
    picker.behindCamera = {{4, 4}};
    const auto probes = ArenaFovParityProbe::probe(picker, picker.viewport);
    EXPECT_EQ(probes[4].anchor, std::nullopt);
    EXPECT_EQ(probes[4].picked, std::nullopt);
    EXPECT_EQ(probes[4].corners.size(), 4U);
    EXPECT_FALSE(probes[4].roundTrips());
    EXPECT_EQ(ArenaFovParityProbe::verdict(probes), "FOV parity: PASS 8/8 on-screen probe tiles round-trip");
}

TEST(ArenaFovParity, TheSceneControllerRoundTripsItsOwnProjection) {
    RecordingRenderResourceFactory factory;
    FakeMonotonicClock clock;
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{10, 7}, std::pair{20, 20}}) {
        ArenaSceneController controller(ArenaMap::make(width, height, {}), factory, clock);
        controller.installHierarchy();
        // The controller and the probe need the same size: anchors are scaled to pixels with the
        // probe's viewport, and the controller picks with the one set here.
        controller.setViewportSize({1440.0, 900.0});
        const auto probes = ArenaFovParityProbe::probe(controller, {1440.0, 900.0});
        // The 1 by 1 map has one probe tile and the other two have nine; all must be on screen for
        // the text to match.
        const auto count = ArenaFovParityProbe::probeTiles(controller.map()).size();
        EXPECT_EQ(ArenaFovParityProbe::verdict(probes), "FOV parity: PASS " + std::to_string(count) + "/" +
                                                            std::to_string(count) + " on-screen probe tiles round-trip")
            << width << "x" << height;
    }
}

}  // namespace
}  // namespace orvane::arena_fov_parity_tests
