/*
 * Checks the entities that draw the arena's tiles: a grid built from the map, plus hover,
 * destination and true-tile markers. The layer builds them on construction; rebuild swaps the grid
 * for a new map, flashDestination starts a timed fade, and update advances that fade from the
 * injected clock. The tests set the clock by hand, so opacity at a given moment can be worked out
 * exactly, and read sizes and materials back through the recording factory.
 */
#include "arena/scene/ArenaTileLayer.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/scene/ArenaTilePalette.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"

namespace orvane::arena_tile_layer_tests {
namespace {

using namespace std::chrono_literals;
using testing::FakeMonotonicClock;
using testing::RecordingRenderResourceFactory;

// Named after the class so the tests read ArenaTileLayer.*; the class itself is orvane::ArenaTileLayer here.
struct ArenaTileLayer : ::testing::Test {
    RecordingRenderResourceFactory factory;
    FakeMonotonicClock clock;
    // Declared after the factory and clock because members are constructed in order and the layer
    // is handed both; on destruction it also goes first.
    orvane::ArenaTileLayer layer{ArenaMap::make(10, 8, {}), factory, clock};

    // An unset opacity reads as -1, a value no fade produces, so a missing override cannot pass
    // for a faded marker.
    float destinationOpacity() const { return layer.destinationMarker()->opacity.value_or(-1.0f); }
};

TEST_F(ArenaTileLayer, BuildsMarkersInOrderWithTheirLooks) {
    std::vector<std::string> names;
    for (const auto& child : layer.root()->children()) {
        names.push_back(child->name());
    }
    EXPECT_EQ(layer.root()->name(), "arena.tiles");
    EXPECT_EQ(names, (std::vector<std::string>{"arena.grid", "arena.hover", "arena.destination", "arena.trueTile"}));
    EXPECT_FALSE(layer.hoverMarker()->enabled);
    EXPECT_FALSE(layer.destinationMarker()->enabled);
    EXPECT_TRUE(layer.trueTileMarker()->enabled);

    // Tiles are one unit wide, so 0.94 leaves a gap of 0.03 on each side and the grid lines stay
    // visible around the hovered tile.
    EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*layer.hoverMarker()->mesh), glm::vec3(0.94f, 0.008f, 0.94f));
    const ArenaUnlitMaterial& hover = RecordingRenderResourceFactory::unlit(*layer.hoverMarker()->material);
    EXPECT_EQ(hover.tint, ArenaTilePalette::hover);
    EXPECT_FLOAT_EQ(hover.opacity, 0.28f);
    EXPECT_TRUE(hover.blendsTransparent);

    // Outlines: four bars along the tile's edges sharing one material.
    struct Case {
        const ArenaEntity* outline;
        float thickness;
        glm::vec4 tint;
    };
    for (const Case& c : {Case{layer.trueTileMarker().get(), 0.03f, ArenaTilePalette::trueTile},
                          Case{layer.destinationMarker().get(), 0.05f, ArenaTilePalette::destination}}) {
        const auto& bars = c.outline->children();
        ASSERT_EQ(bars.size(), 4u) << c.outline->name();
        const float t = c.thickness;
        // Bars 0 and 3 stand for the two orientations: the first runs along X at the tile's +Z
        // edge, the last along Z at its -X edge.
        EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*bars[0]->mesh), glm::vec3(1.0f, t, t));
        EXPECT_EQ(bars[0]->position(), glm::vec3(0.0f, 0.0f, 0.5f));
        EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*bars[3]->mesh), glm::vec3(t, t, 1.0f));
        EXPECT_EQ(bars[3]->position(), glm::vec3(-0.5f, 0.0f, 0.0f));
        for (const auto& bar : bars) {
            // Compares the handles, not the looks: one shared material, rather than four equal
            // copies.
            EXPECT_EQ(bar->material, bars[0]->material);
        }
        EXPECT_EQ(RecordingRenderResourceFactory::unlit(*bars[0]->material).tint, c.tint);
    }
    EXPECT_FALSE(
        RecordingRenderResourceFactory::unlit(*layer.trueTileMarker()->children()[0]->material).blendsTransparent);
    EXPECT_FLOAT_EQ(RecordingRenderResourceFactory::unlit(*layer.destinationMarker()->children()[0]->material).opacity,
                    0.95f);
}

TEST_F(ArenaTileLayer, GridLinesAreThinBoxesJustAboveTheGround) {
    const auto& lines = layer.gridRoot()->children();
    // A 10 by 8 map has 11 lines along Z and 9 along X, one more than the tiles in each direction
    // because both borders are drawn.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*lines[0]->mesh), glm::vec3(0.02f, 0.02f, 8.0f));
    EXPECT_EQ(lines[0]->position(), glm::vec3(-5.0f, 0.006f, 0.0f));
    EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*lines[11]->mesh), glm::vec3(10.0f, 0.02f, 0.02f));
    EXPECT_EQ(lines[11]->position(), glm::vec3(0.0f, 0.006f, 4.0f));
    const ArenaUnlitMaterial& material = RecordingRenderResourceFactory::unlit(*lines[0]->material);
    EXPECT_EQ(material.tint, ArenaTilePalette::gridLine);
    EXPECT_FLOAT_EQ(material.opacity, 0.5f);
    EXPECT_TRUE(material.blendsTransparent);
}

TEST_F(ArenaTileLayer, RebuildReplacesTheGridAndLeavesTheMarkers) {
    layer.flashDestination({2, 3});
    layer.rebuild(ArenaMap::make(10, 8, {}));
    // The second rebuild with an equal map shows that old lines are removed: if they piled up, the
    // count would exceed 20.
    layer.rebuild(ArenaMap::make(10, 8, {}));
    EXPECT_EQ(layer.gridRoot()->children().size(), 20u);
    layer.rebuild(ArenaMap::make(3, 2, {}));
    // 3 by 2 tiles give 4 + 3 = 7 lines.
    EXPECT_EQ(layer.gridRoot()->children().size(), 7u);
    EXPECT_EQ(layer.map(), ArenaMap::make(3, 2, {}));
    EXPECT_EQ(layer.root()->children().size(), 4u);
    // The flash started before the rebuilds is still showing, so a rebuild must not reset the
    // markers.
    EXPECT_TRUE(layer.destinationMarker()->enabled);
}

TEST_F(ArenaTileLayer, DestinationFlashFadesOverNineTenthsOfASecond) {
    const MonotonicInstant start = clock.now();
    layer.flashDestination({2, 3});
    EXPECT_TRUE(layer.destinationMarker()->enabled);
    // Tile 2, 3 on a 10 by 8 map: x = 2 + 0.5 - 5 = -2.5 and z = 4 - 3 - 0.5 = 0.5.
    EXPECT_EQ(layer.destinationMarker()->position(), glm::vec3(-2.5f, 0.012f, 0.5f));
    EXPECT_EQ(destinationOpacity(), 1.0f);

    struct Step {
        MonotonicDuration at;
        bool reduceMotion;
        bool enabled;
        float opacity;
    };
    // Opacity is 1 - elapsed / 0.9 s, so half remains at 450 ms and about 0.001 at 899 ms, with
    // the marker still enabled.
    const Step fading[] = {{450ms, false, true, 0.5f}, {899ms, false, true, 1.0f - 0.899f / 0.9f}};
    for (const Step& step : fading) {
        clock.set(start + step.at);
        layer.update(step.reduceMotion);
        EXPECT_EQ(layer.destinationMarker()->enabled, step.enabled);
        EXPECT_NEAR(destinationOpacity(), step.opacity, 1e-6);
    }
    // The end is inclusive: at exactly 900 ms the marker goes off and the start time is cleared,
    // which makes later updates do nothing.
    clock.set(start + 900ms);
    layer.update(false);
    EXPECT_FALSE(layer.destinationMarker()->enabled);
    EXPECT_FALSE(layer.destinationFlashStart());
    layer.update(false);  // no flash: nothing happens
    EXPECT_FALSE(layer.destinationMarker()->enabled);
}

TEST_F(ArenaTileLayer, ReduceMotionHoldsFullOpacityUntilTheEnd) {
    const MonotonicInstant start = clock.now();
    layer.flashDestination({0, 0});
    // With reduced motion the duration stays the same and just the fade is left out, so 899 ms
    // still shows full opacity.
    for (const auto at : {100ms, 450ms, 899ms}) {
        clock.set(start + at);
        layer.update(true);
        EXPECT_TRUE(layer.destinationMarker()->enabled);
        EXPECT_EQ(destinationOpacity(), 1.0f);
    }
    // Frames need not land on the end of the flash; a late update has to finish it as well.
    clock.set(start + 1200ms);
    layer.update(true);
    EXPECT_FALSE(layer.destinationMarker()->enabled);
    EXPECT_FALSE(layer.destinationFlashStart());
}

TEST_F(ArenaTileLayer, SecondFlashMovesTheMarkerAndRestartsTheFade) {
    const MonotonicInstant start = clock.now();
    layer.flashDestination({0, 0});
    clock.set(start + 600ms);
    layer.update(false);
    layer.flashDestination({9, 7});
    EXPECT_EQ(destinationOpacity(), 1.0f);
    EXPECT_EQ(layer.destinationMarker()->position(), glm::vec3(4.5f, 0.012f, -3.5f));
    clock.set(start + 1000ms);  // 0.4 s into the second flash
    layer.update(false);
    EXPECT_TRUE(layer.destinationMarker()->enabled);
    // Counted from the first flash, 1000 ms would be past the end and the marker off. Counted from
    // the second, 1 - 0.4 / 0.9 leaves about 0.56.
    EXPECT_NEAR(destinationOpacity(), 1.0f - 0.4f / 0.9f, 1e-6);
}

}  // namespace
}  // namespace orvane::arena_tile_layer_tests
