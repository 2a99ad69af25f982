/*
 * Exercises the scene controller with a recording factory in place of real mesh and material
 * creation and a fake clock. The fixture installs the entity hierarchy on a 10 by 10 map before
 * each test. The tests then drive the controller through actor registration, map rebuilds,
 * markers, orbit and zoom, and read the results back from the entities and the camera rig. Others
 * follow the projection from tile to screen and back, which needs a usable viewport size to be set
 * first.
 */
#include "arena/scene/ArenaSceneController.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/scene/ArenaTileMath.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"

namespace orvane::arena_scene_controller_tests {
namespace {

using testing::FakeMonotonicClock;
using testing::RecordingRenderResourceFactory;

// Named after the class so the tests read ArenaSceneController.*; the class itself is orvane::ArenaSceneController
// here.
struct ArenaSceneController : ::testing::Test {
    // The controller's initializer uses the factory and the clock. Members are built in
    // declaration order and destroyed in reverse, so both must stay above it.
    RecordingRenderResourceFactory factory;
    FakeMonotonicClock clock;
    orvane::ArenaSceneController controller{ArenaMap::make(10, 10, {}), factory, clock};

    void SetUp() override { controller.installHierarchy(); }

    std::vector<std::string> rootChildNames() const {
        std::vector<std::string> names;
        for (const auto& child : controller.root()->children()) {
            names.push_back(child->name());
        }
        return names;
    }
};

TEST_F(ArenaSceneController, InstallsTheHierarchyOnce) {
    const std::vector<std::string> expected{"arena.ground", "arena.keyLight", "arena.fillLight",
                                            "arena.tiles",  "arena.actors",   "arena.camera"};
    EXPECT_EQ(controller.root()->name(), "arena.root");
    EXPECT_EQ(rootChildNames(), expected);
    // Counted after SetUp has already installed once. The call below must therefore make no mesh
    // or material, add no child and leave the camera where it was.
    const int meshes = factory.meshesMade;
    const int materials = factory.materialsMade;
    const ArenaTransform camera = controller.camera()->transform;
    controller.installHierarchy();
    EXPECT_EQ(rootChildNames(), expected);
    EXPECT_EQ(factory.meshesMade, meshes);
    EXPECT_EQ(factory.materialsMade, materials);
    EXPECT_EQ(controller.camera()->transform, camera);
    EXPECT_TRUE(controller.didInstall());
}

TEST_F(ArenaSceneController, GroundLightsAndCamera) {
    const auto& ground = *controller.groundPlane();
    // The slab is 0.04 thick and its centre sits at -0.02, which puts its top face at y = 0, the
    // height these tests use for tile centres.
    EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*ground.mesh), glm::vec3(10.0f, 0.04f, 10.0f));
    EXPECT_EQ(ground.position(), glm::vec3(0.0f, -0.02f, 0.0f));
    EXPECT_EQ(std::get<ArenaLitMaterial>(RecordingRenderResourceFactory::recorded(*ground.material).description),
              orvane::ArenaSceneController::groundMaterial());

    EXPECT_EQ(controller.keyLight()->directionalLight->intensity, 1.0f);
    EXPECT_EQ(controller.keyLight()->directionalLight->color, glm::vec3(1.0f));
    EXPECT_EQ(controller.fillLight()->directionalLight->intensity, 0.24f);
    // Each light shines from where it is placed toward the origin.
    struct Case {
        const ArenaEntity* light;
        glm::vec3 placedAt;
    };
    for (const Case& c : {Case{controller.keyLight().get(), {-3.4f, 6.0f, 3.0f}},
                          Case{controller.fillLight().get(), {3.0f, 3.4f, -2.4f}}}) {
        // The light shines along its local -Z axis, so rotating (0, 0, -1) gives its real
        // direction, which must match the unit vector from its place to the origin.
        const glm::vec3 shines = c.light->transform.rotation * glm::vec3(0.0f, 0.0f, -1.0f);
        const glm::vec3 expected = glm::normalize(-c.placedAt);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(shines[i], expected[i], 1e-5) << c.light->name();
        }
    }

    EXPECT_EQ(controller.camera()->camera, ArenaPerspectiveCamera{});
    const glm::vec3 eye = controller.rig().eye();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(controller.camera()->position()[i], eye[i], 1e-4);
    }
}

TEST_F(ArenaSceneController, RegisteringUnderAnExistingIdDetachesTheFirst) {
    auto first = ArenaEntity::make();
    auto second = ArenaEntity::make();
    controller.registerActorEntity("jad-1", first);
    controller.registerActorEntity("jad-1", second);
    // Only the link to the scene is cut: the test still holds first, while the id now leads to
    // second alone.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), controller.actorsRoot().get());
    EXPECT_EQ(second->name(), "jad-1");
    ASSERT_EQ(controller.actorEntities().size(), 1u);
    EXPECT_EQ(controller.actorEntities().at("jad-1"), second);
    EXPECT_EQ(controller.actorsRoot()->children().size(), 1u);
}

TEST_F(ArenaSceneController, RebuildResetsTheCameraAndKeepsActors) {
    auto actor = ArenaEntity::make();
    controller.registerActorEntity("player", actor);
    // Rig yaw, committed yaw and distance are all moved first, so that the checks below can tell a
    // reset from values that never changed.
    controller.orbit(50.0);
    controller.setCommittedYawDegrees(8.0f);
    controller.zoom(4.0);

    const ArenaMap bigger = ArenaMap::make(20, 20, {});
    controller.rebuildArena(bigger);
    // A second rebuild with the same map must replace and not add: the grid still has 42 children,
    // which is 2 * (20 + 1), and the root still has 6.
    controller.rebuildArena(bigger);
    EXPECT_EQ(controller.rig(), ArenaCameraRig::framing(20.0f, orvane::ArenaSceneController::orbitTarget));
    EXPECT_EQ(controller.committedYawDegrees(), 0.0f);
    EXPECT_EQ(controller.map(), bigger);
    EXPECT_EQ(RecordingRenderResourceFactory::boxSize(*controller.groundPlane()->mesh), glm::vec3(20.0f, 0.04f, 20.0f));
    EXPECT_EQ(controller.tileLayer().gridRoot()->children().size(), 42u);
    EXPECT_EQ(controller.tileLayer().map(), bigger);
    EXPECT_EQ(actor->parent(), controller.actorsRoot().get());
    EXPECT_EQ(controller.actorEntities().size(), 1u);
    EXPECT_EQ(controller.root()->children().size(), 6u);
    const glm::vec3 eye = controller.rig().eye();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(controller.camera()->position()[i], eye[i], 1e-4);
    }
}

TEST_F(ArenaSceneController, MarkersFollowTilesAndHideInPlace) {
    // These references are taken once and read after each change, so the markers have to remain
    // the same entities. Hiding clears enabled and leaves the position alone.
    const auto& trueTile = *controller.tileLayer().trueTileMarker();
    const auto& hover = *controller.tileLayer().hoverMarker();
    controller.setPlayerTile(TilePoint{0, 0});
    controller.setHoverTile(TilePoint{9, 9});
    EXPECT_TRUE(trueTile.enabled);
    // On 10 tiles the centre of column 0 is 0.5 - 5 = -4.5, and row 0 lies at 5 - 0.5 = 4.5
    // because z falls as the tile's y grows.
    EXPECT_EQ(trueTile.position(), glm::vec3(-4.5f, 0.015f, 4.5f));
    EXPECT_TRUE(hover.enabled);
    EXPECT_EQ(hover.position(), glm::vec3(4.5f, 0.009f, -4.5f));

    controller.setPlayerTile(std::nullopt);
    controller.setHoverTile(std::nullopt);
    EXPECT_FALSE(trueTile.enabled);
    EXPECT_EQ(trueTile.position(), glm::vec3(-4.5f, 0.015f, 4.5f));
    EXPECT_FALSE(hover.enabled);
    controller.setPlayerTile(TilePoint{1, 0});
    EXPECT_TRUE(trueTile.enabled);
    EXPECT_EQ(trueTile.position(), glm::vec3(-3.5f, 0.015f, 4.5f));
}

TEST_F(ArenaSceneController, OrbitStaysWithinFifteenDegreesOfZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        float committed;
        double drag;
        float yaw;
    };
    // The yaw is the committed value plus 0.16 degrees per unit of drag, held within 15 either
    // way: 10 + 20 * 0.16 = 13.2, and 10 + 100 * 0.16 = 26 becomes 15. A NaN in either input ends
    // at -15 and does not reach the camera.
    const Case cases[] = {{10.0f, 100.0, 15.0f},
                          {10.0f, -200.0, -15.0f},
                          {0.0f, -200.0, -15.0f},
                          {10.0f, nan, -15.0f},
                          {10.0f, 20.0, 13.2f},
                          {0.0f, 0.0, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 10.0, -15.0f}};
    for (const Case& c : cases) {
        controller.setCommittedYawDegrees(c.committed);
        // Drag is added to the committed yaw, not to the yaw left by the case before, so the cases
        // do not build on each other.
        controller.orbit(c.drag);
        EXPECT_FLOAT_EQ(controller.rig().yawDegrees, c.yaw) << c.committed << " + " << c.drag;
        // The drag never moves the committed yaw; the viewport does at its end.
        if (!std::isnan(c.committed)) {
            // NaN compares unequal to itself, so the NaN case would fail here even if the value
            // was kept.
            EXPECT_EQ(controller.committedYawDegrees(), c.committed);
        }
        const glm::vec3 eye = controller.rig().eye();
        EXPECT_NEAR(controller.camera()->position().x, eye.x, 1e-4);
    }
}

TEST_F(ArenaSceneController, ZoomStopsExactlyAtItsLimits) {
    const ArenaCameraRig framed = controller.rig();
    // Positive amounts move the camera closer, 0.35 per unit, so the -2 at the end adds 0.7.
    // Limits are compared exactly because the distance is clamped to them, and NaN ends at the
    // near limit.
    controller.zoom(1000.0);
    EXPECT_EQ(controller.rig().distance, framed.minDistance);
    controller.zoom(-1000.0);
    EXPECT_EQ(controller.rig().distance, framed.maxDistance);
    controller.zoom(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(controller.rig().distance, framed.minDistance);
    controller.zoom(-2.0);
    EXPECT_FLOAT_EQ(controller.rig().distance, framed.minDistance + 0.7f);
}

TEST_F(ArenaSceneController, NothingProjectsOrPicksWithoutAViewport) {
    const glm::vec3 centre = controller.tileCenter({5, 5}, 0.0f);
    for (const glm::dvec2 size : {glm::dvec2{0, 0}, glm::dvec2{800, 0}, glm::dvec2{-800, 600},
                                  glm::dvec2{std::numeric_limits<double>::quiet_NaN(), 600}}) {
        // One unusable side is enough, be it zero, negative or NaN. Both projecting and picking
        // must then return nothing.
        controller.setViewportSize(size);
        EXPECT_FALSE(controller.screenAnchor(centre)) << size.x << " x " << size.y;
        EXPECT_FALSE(controller.pickTile({400, 300})) << size.x << " x " << size.y;
    }
}

TEST_F(ArenaSceneController, ActorBoundsCountDisabledChildren) {
    auto actor = ArenaEntity::make();
    actor->setPosition(controller.tileCenter({2, 2}, 0.0f));
    auto body = ArenaEntity::make();
    body->mesh = factory.makeBox({1.0f, 2.0f, 1.0f});
    body->setPosition({0.0f, 1.0f, 0.0f});
    actor->addChild(body);
    auto hat = ArenaEntity::make();
    hat->mesh = factory.makeBox({0.5f, 0.5f, 0.5f});
    // The hat hangs on the body, so its centre is at 1 + 2.25 = 3.25 and its top at 3.5. Counting
    // it although disabled is what lifts the bounds above the body's own top at 2.
    hat->setPosition({0.0f, 2.25f, 0.0f});
    hat->enabled = false;
    body->addChild(hat);
    controller.registerActorEntity("healer-1", actor);

    const auto bounds = controller.actorBounds("healer-1");
    ASSERT_TRUE(bounds);
    EXPECT_FLOAT_EQ(bounds->max.y, 3.5f);
    EXPECT_FLOAT_EQ(bounds->min.y, 0.0f);
    EXPECT_FLOAT_EQ(bounds->center().x, -2.5f);
    EXPECT_FLOAT_EQ(bounds->center().z, 2.5f);
    EXPECT_FALSE(controller.actorBounds("nobody"));
}

TEST_F(ArenaSceneController, EveryVisibleTilePicksBackToItself) {
    for (const ArenaMap& map : {ArenaMap::make(1, 1, {}), ArenaMap::make(10, 7, {}), ArenaMap::make(20, 20, {})}) {
        orvane::ArenaSceneController controller(map, factory, clock);
        controller.installHierarchy();
        for (const glm::dvec2 size : {glm::dvec2{800, 600}, glm::dvec2{1280, 720}, glm::dvec2{1440, 900}}) {
            controller.setViewportSize(size);
            int visible = 0;
            for (std::int64_t y = 0; y < map.height; ++y) {
                for (std::int64_t x = 0; x < map.width; ++x) {
                    const TilePoint tile{x, y};
                    const auto anchor = controller.screenAnchor(controller.tileCenter(tile, 0.0f));
                    ASSERT_TRUE(anchor);
                    // An anchor exists even for a tile outside the view, so off-screen tiles are
                    // recognised by fractions outside 0 to 1 and skipped.
                    if (anchor->x < 0.0 || anchor->x > 1.0 || anchor->y < 0.0 || anchor->y > 1.0) {
                        continue;
                    }
                    ++visible;
                    // Anchors are fractions and pickTile takes pixels, hence the product with the
                    // viewport size.
                    EXPECT_EQ(controller.pickTile(*anchor * size), tile)
                        << map.width << " x " << map.height << " at " << size.x << " x " << size.y << ": " << x << ", "
                        << y;
                }
            }
            // Without this the test would also pass if the skip above dropped all the tiles.
            EXPECT_GT(visible, 0);
        }
    }
}

}  // namespace
}  // namespace orvane::arena_scene_controller_tests
