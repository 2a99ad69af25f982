/*
 * Drives pointer, wheel and pinch input through a real scene controller and checks what reaches
 * the session and the scene. A press and release become either a click, which tags a healer or
 * requests a move, or a drag, which orbits the camera. Hover changes and session state show up in
 * the scene when driveFrame runs, which also rebuilds the arena if the session's map has changed.
 * Session, controller and input share one frame clock, so tests can compare times exactly.
 */
#include "arena/scene/ArenaViewportInput.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/scene/ArenaFrameClock.h"
#include "arena/scene/ArenaSceneController.h"
#include "arena/scene/ArenaViewportSession.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"

namespace orvane::arena_viewport_input_tests {
namespace {

using testing::FakeMonotonicClock;
using testing::RecordingRenderResourceFactory;

// Answers from plain public fields that a test may change between frames, and records requests
// instead of acting on them. Since moveTo leaves the player where it is, a recorded move says what
// was asked for, not what happened.
class FakeViewportSession final : public ArenaViewportSession {
public:
    const ArenaMap& map() const override { return arenaMap; }
    std::string title() const override { return "Fixture"; }
    std::string statusMessage() const override { return "Ready."; }
    TilePoint playerPosition() const override { return player; }
    double fractionalTick() const override { return tick; }
    std::vector<DrillActorState> healerActors() const override { return healers; }
    void moveTo(TilePoint tile) override { moves.push_back(tile); }
    void tagActor(const std::string& id) override { tags.push_back(id); }

    // Tile 6, 5 is the blocked one.
    ArenaMap arenaMap = ArenaMap::make(10, 10, {{6, 5}});
    TilePoint player{5, 6};
    double tick = 12.35;
    // The footprints overlap on purpose: healer-1 covers 3 to 4 in both directions, and healer-2
    // stands on 4, 4.
    std::vector<DrillActorState> healers{
        DrillActorState::make({.id = "healer-1", .kind = "healer", .size = 2, .origin = {3, 3}}),
        DrillActorState::make({.id = "healer-2", .kind = "healer", .size = 1, .origin = {4, 4}})};
    std::vector<TilePoint> moves;
    std::vector<std::string> tags;
};

// Named after the class so the tests read ArenaViewportInput.*.
struct ArenaViewportInput : ::testing::Test {
    static constexpr glm::dvec2 size{640.0, 480.0};

    FakeViewportSession session;
    RecordingRenderResourceFactory factory;
    FakeMonotonicClock source;
    ArenaFrameClock clock{source};
    // Members are built top to bottom, so the session, factory and clocks have to come before the
    // controller, and the controller before the input that refers to it.
    ArenaSceneController controller{session.arenaMap, factory, clock};
    orvane::ArenaViewportInput input{session, controller, clock};

    void SetUp() override {
        controller.installHierarchy();
        // One frame up front hands the viewport size to the controller, which pointOf relies on
        // when it projects tiles to the screen.
        input.driveFrame(size, false);
    }

    // Turns a tile into pointer coordinates by running the camera projection forwards, so tests
    // need no hard-coded pixels. The anchor is a fraction of the viewport and is scaled by its
    // size. The result depends on the current camera, so it goes stale after an orbit, zoom or
    // rebuild. A missing anchor fails the test and yields a point outside the view.
    glm::dvec2 pointOf(TilePoint tile) const {
        const auto anchor = controller.screenAnchor(controller.tileCenter(tile, 0.0f));
        EXPECT_TRUE(anchor.has_value());
        return anchor.value_or(glm::dvec2(-1.0)) * size;
    }
    const ArenaEntity& destination() const { return *controller.tileLayer().destinationMarker(); }
};

TEST_F(ArenaViewportInput, AClickWithinTheSlopMovesAndFlashes) {
    const glm::dvec2 point = pointOf({5, 4});
    input.press(point);
    // This is about 2.2 points from the press, inside the slop; the drag cases below start at 5
    // points.
    input.move(point + glm::dvec2(2.0, 1.0));
    input.release(point + glm::dvec2(2.0, 1.0));
    EXPECT_EQ(session.moves, (std::vector<TilePoint>{TilePoint{5, 4}}));
    EXPECT_TRUE(session.tags.empty());
    EXPECT_TRUE(destination().enabled);
    EXPECT_EQ(destination().position(), controller.tileCenter({5, 4}, ArenaTileLayer::destinationHeight));
    EXPECT_EQ(controller.tileLayer().destinationFlashStart(), source.now());
    EXPECT_EQ(controller.rig().yawDegrees, 0.0f);
}

TEST_F(ArenaViewportInput, DragsOrbitAndCommitWithoutClicking) {
    struct Case {
        const char* name;
        std::vector<glm::dvec2> moves;
        glm::dvec2 release;
        float committedYaw;
    };
    // Yaw turns 0.16 degrees per point: 5 points give 0.8, 30 give 4.8, and -500 would give -80
    // but stops at -15. Once a press has become a drag it never turns back into a click. Positions
    // back within the slop leave the yaw as it was, hence 4.8 and not 0.32 for the small last
    // move. The release point counts too, so letting go at 10 gives 1.6.
    const Case cases[] = {
        {"five points sideways", {{5.0, 0.0}}, {5.0, 0.0}, 0.8f},
        {"back to its start", {{5.0, 0.0}, {0.0, 0.0}}, {0.0, 0.0}, 0.8f},
        {"a small last move", {{30.0, 0.0}, {2.0, 0.0}}, {2.0, 0.0}, 4.8f},
        {"vertical only", {{0.0, 40.0}}, {0.0, 40.0}, 0.0f},
        {"held at the limit", {{-500.0, 0.0}}, {-500.0, 0.0}, -15.0f},
        {"released beyond the last move", {{5.0, 0.0}}, {10.0, 0.0}, 1.6f},
    };
    for (const Case& c : cases) {
        // Resets the camera, because each case expects its yaw to be measured from zero.
        controller.rebuildArena(session.arenaMap);
        session.moves.clear();
        const glm::dvec2 start = pointOf({5, 4});
        input.press(start);
        for (const glm::dvec2 move : c.moves) {
            input.move(start + move);
        }
        input.release(start + c.release);
        EXPECT_TRUE(session.moves.empty()) << c.name;
        EXPECT_FALSE(destination().enabled) << c.name;
        EXPECT_FLOAT_EQ(controller.committedYawDegrees(), c.committedYaw) << c.name;
        EXPECT_FLOAT_EQ(controller.rig().yawDegrees, c.committedYaw) << c.name;
        // The orbit flag is cleared on release, or the next plain click would be taken for a drag.
        EXPECT_FALSE(input.didOrbit()) << c.name;
    }
}

TEST_F(ArenaViewportInput, AnyTileOfAHealersFootprintTagsIt) {
    // healer-2 sits on healer-1's footprint: the first in state order wins.
    for (const TilePoint tile : {TilePoint{3, 3}, TilePoint{4, 3}, TilePoint{3, 4}, TilePoint{4, 4}}) {
        session.tags.clear();
        // Calls click directly, which leaves the press and slop handling out of this test.
        input.click(pointOf(tile));
        EXPECT_EQ(session.tags, std::vector<std::string>{"healer-1"}) << tile.x << "," << tile.y;
    }
    EXPECT_TRUE(session.moves.empty());
    EXPECT_FALSE(destination().enabled);
}

TEST_F(ArenaViewportInput, ClicksThatMoveNothingVisible) {
    // Off the arena: nothing at all.
    input.click({2.0, 2.0});
    EXPECT_TRUE(session.moves.empty());
    EXPECT_TRUE(session.tags.empty());
    // A blocked tile goes to the session, which ignores it, and shows no destination.
    input.click(pointOf({6, 5}));
    // The input does not judge whether a tile can be walked on; it forwards the request and merely
    // withholds the flash.
    EXPECT_EQ(session.moves, (std::vector<TilePoint>{TilePoint{6, 5}}));
    EXPECT_FALSE(destination().enabled);
    EXPECT_FALSE(controller.tileLayer().destinationFlashStart().has_value());
}

TEST_F(ArenaViewportInput, AMapChangeRebuildsOnTheNextFrame) {
    input.press(pointOf({5, 4}));
    input.move(pointOf({5, 4}) + glm::dvec2(50.0, 0.0));
    input.release(pointOf({5, 4}) + glm::dvec2(50.0, 0.0));
    input.wheel(120.0);
    // The exact angle is of no interest here; it just has to differ from zero so that the reset
    // below can be seen.
    ASSERT_NE(controller.rig().yawDegrees, 0.0f);
    const std::size_t gridLines = controller.tileLayer().gridRoot()->children().size();

    session.arenaMap = ArenaMap::make(14, 8, {});
    // The controller keeps its own copy of the map, so the session's change stays unseen until the
    // next frame compares the two.
    EXPECT_EQ(controller.map().width, 10);
    input.driveFrame(size, false);
    EXPECT_EQ(controller.map(), session.arenaMap);
    EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*controller.groundPlane()->mesh), glm::vec3(14.0f, 0.04f, 8.0f));
    // A 14 by 8 map has 15 + 9 = 24 lines, where the 10 by 10 map had 11 + 11 = 22.
    EXPECT_EQ(controller.tileLayer().gridRoot()->children().size(), 15u + 9u);
    EXPECT_NE(controller.tileLayer().gridRoot()->children().size(), gridLines);
    EXPECT_EQ(controller.rig(), ArenaCameraRig::framing(14.0f, ArenaSceneController::orbitTarget));
    EXPECT_EQ(controller.committedYawDegrees(), 0.0f);
}

TEST_F(ArenaViewportInput, HoverFollowsThePointerAndLeavingClearsIt) {
    const auto& hover = *controller.tileLayer().hoverMarker();
    input.move(pointOf({2, 7}));
    EXPECT_EQ(input.hoverTile(), (TilePoint{2, 7}));
    // The tile is known at once, but the marker waits for the next frame. Leaving works the same
    // way further down: the tile clears immediately and the marker stays on until a frame has run.
    EXPECT_FALSE(hover.enabled);
    input.driveFrame(size, false);
    EXPECT_TRUE(hover.enabled);
    EXPECT_EQ(hover.position(), controller.tileCenter({2, 7}, ArenaTileLayer::hoverHeight));

    input.move({2.0, 2.0});
    EXPECT_EQ(input.hoverTile(), std::nullopt);
    input.move(pointOf({2, 7}));
    input.driveFrame(size, false);
    input.leave();
    EXPECT_EQ(input.hoverTile(), std::nullopt);
    EXPECT_TRUE(hover.enabled);
    input.driveFrame(size, false);
    EXPECT_FALSE(hover.enabled);
}

TEST_F(ArenaViewportInput, EachFrameCopiesTheSessionIntoTheScene) {
    input.driveFrame({800.0, 600.0}, true);
    EXPECT_EQ(controller.viewportSize(), glm::dvec2(800.0, 600.0));
    EXPECT_TRUE(controller.reduceMotion());
    EXPECT_EQ(controller.renderFractionalTick(), 12.35);
    EXPECT_TRUE(controller.tileLayer().trueTileMarker()->enabled);
    EXPECT_EQ(controller.tileLayer().trueTileMarker()->position(),
              controller.tileCenter({5, 6}, ArenaTileLayer::trueTileHeight));
}

// Moves a little on every reading, as real time does.
class CreepingClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override {
        instant_ += std::chrono::milliseconds(7);
        return instant_;
    }

private:
    // Mutable because now() is const in the interface and yet has to advance the time.
    mutable MonotonicInstant instant_{std::chrono::hours(1)};
};

TEST(ArenaViewportFrame, OnFrameReceivesTheInstantTheTileLayerUsed) {
    FakeViewportSession session;
    RecordingRenderResourceFactory factory;
    CreepingClock source;
    ArenaFrameClock clock{source};
    ArenaSceneController controller{session.arenaMap, factory, clock};
    controller.installHierarchy();
    orvane::ArenaViewportInput input{session, controller, clock};
    input.driveFrame({640.0, 480.0}, false);
    const auto anchor = controller.screenAnchor(controller.tileCenter({5, 4}, 0.0f));
    ASSERT_TRUE(anchor);
    input.click(*anchor * glm::dvec2(640.0, 480.0));
    // The click happens between frames, so the flash starts at a fresh reading of the source.
    const MonotonicInstant flashStart = controller.tileLayer().destinationFlashStart().value();

    std::optional<MonotonicInstant> seen;
    input.onFrame = [&](ArenaSceneController& frameController, MonotonicInstant now) {
        EXPECT_EQ(&frameController, &controller);
        // During the callback the frame clock repeats the frame's instant, even though the source
        // would have moved on.
        EXPECT_EQ(clock.now(), now);
        seen = now;
    };
    const MonotonicInstant returned = input.driveFrame({640.0, 480.0}, false);
    ASSERT_EQ(seen, returned);
    const double elapsed = std::chrono::duration<double>(*seen - flashStart).count();
    // A second reading for the tile layer would shift the opacity by at least 0.007 / 0.9, about
    // 0.008, far more than this comparison tolerates.
    EXPECT_FLOAT_EQ(controller.tileLayer().destinationMarker()->opacity.value_or(-1.0f),
                    static_cast<float>(1.0 - elapsed / ArenaTileLayer::flashDurationSeconds));
    // Between frames the clock runs again.
    EXPECT_GT(clock.now(), returned);
}

TEST_F(ArenaViewportInput, WheelAndPinchStopAtTheZoomLimits) {
    const float nearest = controller.rig().minDistance;
    const float farthest = controller.rig().maxDistance;
    const float start = controller.rig().distance;
    struct Case {
        const char* name;
        std::function<void()> action;
        float distance;
    };
    // One notch is 120 wheel units and changes the distance by 0.7, so 40 notches ask for 28 and
    // run into a limit. Positive wheel and pinch values both bring the camera closer.
    const Case cases[] = {
        {"many notches forward",
         [&] {
             for (int i = 0; i < 40; ++i)
                 input.wheel(120.0);
         },
         nearest},
        {"many notches back",
         [&] {
             for (int i = 0; i < 40; ++i)
                 input.wheel(-120.0);
         },
         farthest},
        {"one notch forward", [&] { input.wheel(120.0); }, start - 0.7f},
        {"one notch back", [&] { input.wheel(-120.0); }, start + 0.7f},
        {"spreading fingers", [&] { input.pinch(1.0); }, nearest},
        {"pinching in", [&] { input.pinch(-1.0); }, farthest},
    };
    for (const Case& c : cases) {
        // Puts the distance back to its starting value, without which the single notches would
        // begin at a limit left by the case before.
        controller.rebuildArena(session.arenaMap);
        c.action();
        EXPECT_FLOAT_EQ(controller.rig().distance, c.distance) << c.name;
    }
}

}  // namespace
}  // namespace orvane::arena_viewport_input_tests
