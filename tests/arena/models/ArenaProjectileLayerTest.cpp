/*
 * Checks how pending hits become projectiles in the arena scene. Flight maths turns the drill
 * state into flights, each with an id, a start, a target and a time span, and the layer keeps one
 * scene entity per id while the frame's tick lies within that span. An entity starts as a coloured
 * sphere and is replaced by a model once the scripted source has delivered one. Delivery runs on a
 * manual executor after the layer's update, so a model asked for in one frame can show no earlier
 * than the next.
 */
#include "arena/models/ArenaProjectileLayer.h"

#include <gtest/gtest.h>

#include "arena/models/ArenaProjectileMath.h"
#include "foundation/ManualExecutor.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/ScriptedArenaModelSource.h"

namespace orvane::arena_projectile_layer_tests {
namespace {

using Layer = ::orvane::ArenaProjectileLayer;
using testing::FakeMonotonicClock;
using testing::RecordingRenderResourceFactory;
using testing::ScriptedArenaModelSource;

// The defaults describe a magic hit by the fixture's Jad that flies. The launch tick is given
// before the impact tick, and the attacker id must match an actor in the state for the hit to fly.
ScheduledHit hit(std::int64_t launch, std::int64_t resolve, JadAttackStyle style = JadAttackStyle::magic,
                 DrillHitKind kind = DrillHitKind::prayer, std::string attacker = "jad-1", std::int64_t travel = 3) {
    ScheduledHit made;
    made.resolveTick = resolve;
    made.travelTicks = travel;
    made.launchTick = launch;
    made.attackerID = std::move(attacker);
    made.style = style;
    made.kind = kind;
    return made;
}

// A 20 × 20 arena with one Jad; the player stands 4 tiles south of its centre.
class ArenaProjectileLayer : public ::testing::Test {
protected:
    // On this map tile (x, y) has its centre at (x + 0.5 - 10, 10 - y - 0.5), so the Jad at (10,
    // 6) stands at x 0.5, z 3.5 and the player at (10, 10) at x 0.5, z -0.5. The expected
    // positions below come from these numbers.
    ArenaProjectileLayer() {
        controller.installHierarchy();
        DrillActorState jad;
        jad.id = "jad-1";
        jad.kind = "jad";
        jad.size = 1;
        jad.origin = {10, 6};
        state.actors = {jad};
        state.player.position = {10, 10};
        state.tick = 10;
    }

    // The frame lengths are in ticks and form one "idle" track. A model must be added before the
    // first update that needs it, since the layer asks for a name only once.
    void addModel(const std::string& name, glm::vec3 size, std::vector<double> frames) {
        source.models.insert_or_assign(
            name, ScriptedArenaModelSource::boxModel(factory, name, size, {{"idle", std::move(frames)}}));
    }
    // Deliveries run after the update, which is why the tests that want a model on screen call
    // this twice.
    void frame(double tick) {
        layer.update(state, rules, tick, controller);
        main.runUntilIdle();
    }
    // The layer registers its entities with the controller under a prefixed id. Null means that
    // nothing with that id is in the scene.
    std::shared_ptr<ArenaEntity> entity(const std::string& id) const {
        const auto found = controller.actorEntities().find("arena.projectile." + id);
        return found == controller.actorEntities().end() ? nullptr : found->second;
    }

    // Members are built in this order, and the later ones take the earlier ones as arguments: the
    // source needs the executor, and the layer needs the source and the factory. Moving one up
    // would hand over an object that is not built yet.
    ManualExecutor main;
    RecordingRenderResourceFactory factory;
    FakeMonotonicClock clock;
    ArenaSceneController controller{ArenaMap::make(20, 20, {}), factory, clock};
    ScriptedArenaModelSource source{main};
    Layer layer{source, factory};
    DrillState state;
    DrillRules rules;
};

// A hit flies if its style is magic or ranged, its kind is prayer or zukSafeLine, its impact lies
// after the current tick, 10, and its attacker is among the actors. Each refused case breaks one
// of these conditions.
TEST_F(ArenaProjectileLayer, OnlyPrayerHitsOfMagicOrRangedThatHaveNotLandedFly) {
    const struct {
        ScheduledHit hit;
        bool flies;
    } cases[] = {
        {hit(10, 13), true},
        {hit(10, 13, JadAttackStyle::ranged, DrillHitKind::zukSafeLine), true},
        {hit(10, 13, JadAttackStyle::melee), false},
        {hit(10, 13, JadAttackStyle::magic, DrillHitKind::melee), false},
        {hit(10, 13, JadAttackStyle::magic, DrillHitKind::solDodge), false},
        {hit(7, 10), false},  // lands on the current tick
        {hit(10, 13, JadAttackStyle::magic, DrillHitKind::prayer, "gone"), false},
    };
    for (const auto& c : cases) {
        state.pendingHits = {c.hit};
        // Asks the flight maths directly, so these rules are tested without entities or models.
        EXPECT_EQ(ArenaProjectileMath::flights(state, rules, controller.map()).size(), c.flies ? 1u : 0u)
            << c.hit.attackerID << " " << rawValue(c.hit.style) << " " << rawValue(c.hit.kind) << " "
            << c.hit.resolveTick;
    }
}

TEST_F(ArenaProjectileLayer, FliesFromLaunchUntilImpactOverAnArc) {
    state.pendingHits = {hit(10, 13)};
    const auto flights = ArenaProjectileMath::flights(state, rules, controller.map());
    ASSERT_EQ(flights.size(), 1u);
    const ArenaProjectileFlight& flight = flights.front();
    // The id joins attacker, impact tick and style. The launch tick is not in it, so two hits that
    // differ only in launch share an id.
    EXPECT_EQ(flight.id, "jad-1#13#magic");
    EXPECT_EQ(flight.source, glm::vec3(0.5f, 0.6f, 3.5f));
    EXPECT_EQ(flight.target, glm::vec3(0.5f, 0.7f, -0.5f));
    // Launched at 10 and landing at 13, the flight is (11.5 - 10) / 3 = 0.5 of the way. Its height
    // there is the midpoint of 0.6 and 0.7, which is 0.65, plus the arc.
    EXPECT_DOUBLE_EQ(flight.progress(11.5), 0.5);
    const glm::vec3 top = flight.position(11.5);
    EXPECT_NEAR(top.y, 0.65f + 0.4f, 1e-5f) << "4 tiles apart: the arc rises 0.4 at mid-flight";
    EXPECT_EQ(flight.position(10.0), flight.source);
    EXPECT_EQ(flight.position(13.0), flight.target);

    // The launch tick is included and the impact tick is not, so the projectile is gone in the
    // frame where the hit lands.
    const struct {
        double tick;
        bool visible;
    } ticks[] = {{9.99, false}, {10.0, true}, {11.5, true}, {12.99, true}, {13.0, false}};
    for (const auto& t : ticks) {
        frame(t.tick);
        EXPECT_EQ(entity(flight.id) != nullptr, t.visible) << t.tick;
    }
}

// A launch equal to the impact would leave a flight of no length. The launch is then the impact
// tick less the hit's own travel time, or the rules' travel time if that is 0, or one tick if both
// are: 20 - 2 = 18, 20 - 3 = 17 and 20 - 1 = 19.
TEST_F(ArenaProjectileLayer, FallsBackToATravelTimeWhenTheLaunchIsNotBeforeTheImpact) {
    const struct {
        std::int64_t travel;
        std::int64_t rulesTravel;
        double launch;
    } cases[] = {{0, 0, 19}, {0, 3, 17}, {2, 3, 18}};
    state.tick = 15;
    for (const auto& c : cases) {
        rules.travelTicks = c.rulesTravel;
        state.pendingHits = {hit(20, 20, JadAttackStyle::ranged, DrillHitKind::prayer, "jad-1", c.travel)};
        const auto flights = ArenaProjectileMath::flights(state, rules, controller.map());
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights.front().launchTick, c.launch) << c.travel << " " << c.rulesTravel;
    }
}

// A distance of 1 would give 0.1 and is raised to 0.15; 12 would give 1.2 and is held at 0.9.
TEST_F(ArenaProjectileLayer, ArcHeightIsATenthOfTheDistanceWithinBounds) {
    const struct {
        float distance;
        float height;
    } cases[] = {{4, 0.4f}, {1, 0.15f}, {12, 0.9f}, {0, 0.15f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ArenaProjectileFlight::arcHeight(c.distance), c.height, 1e-6f) << c.distance;
    }
}

TEST_F(ArenaProjectileLayer, SwapsTheSphereForTheModelUnderTheSameIdOnceItArrives) {
    addModel("jad-magic-projectile", {2.0f, 1.0f, 1.0f}, {0.5, 0.5});
    state.pendingHits = {hit(10, 13)};
    // Calls the layer without running the executor, so the model has been asked for but has not
    // arrived and the sphere can be examined.
    layer.update(state, rules, 10.2, controller);
    ASSERT_EQ(layer.backing("jad-1#13#magic"), Layer::Backing::fallbackSphere);
    const std::shared_ptr<ArenaEntity> sphere = entity("jad-1#13#magic");
    EXPECT_NO_THROW((void)std::get<RecordingRenderResourceFactory::SphereMesh>(
        RecordingRenderResourceFactory::recorded(*sphere->mesh).shape));
    EXPECT_EQ(RecordingRenderResourceFactory::unlit(*sphere->material).tint,
              glm::vec4(111.0f / 255.0f, 168.0f / 255.0f, 1.0f, 1.0f));
    main.runUntilIdle();

    frame(10.3);
    EXPECT_EQ(layer.backing("jad-1#13#magic"), Layer::Backing::cacheModel);
    const std::shared_ptr<ArenaEntity> model = entity("jad-1#13#magic");
    EXPECT_NE(model, sphere);
    // The replaced sphere must leave the scene tree as well as the id table, or both shapes would
    // be drawn.
    EXPECT_EQ(sphere->parent(), nullptr);
    EXPECT_EQ(model->parent(), controller.actorsRoot().get());
    EXPECT_EQ(model->transform.scale, glm::vec3(0.25f)) << "a 2-unit model is drawn half a tile long";
    const ArenaAnimationTrack& track = source.models.at("jad-magic-projectile").animations.front();
    EXPECT_EQ(model->mesh, track.frames[0].mesh);
    // The track lasts 0.5 + 0.5 = 1 tick. Counted from the launch at 10, tick 10.7 is 0.7 into it,
    // the second frame, and 11.1 is 0.1 into the next round, the first frame. Counted from the
    // swap at 10.3, both checks would see the other frame.
    frame(10.7);
    EXPECT_EQ(model->mesh, track.frames[1].mesh) << "loops from launch";
    frame(11.1);
    EXPECT_EQ(model->mesh, track.frames[0].mesh);
    EXPECT_EQ(entity("jad-1#13#magic"), model);
    EXPECT_EQ(source.asks["jad-magic-projectile"], 1);
}

// No models are added, so both requests fail. Twenty frames between ticks 10.0 and 11.9 must not
// repeat a request, and the spheres keep the colour of their style.
TEST_F(ArenaProjectileLayer, KeepsSpheresForGoodWhenTheModelsFailAndAsksOnce) {
    state.pendingHits = {hit(10, 13), hit(10, 14, JadAttackStyle::ranged)};
    for (int f = 0; f < 20; ++f) {
        frame(10.0 + f * 0.1);
    }
    EXPECT_EQ(layer.backing("jad-1#13#magic"), Layer::Backing::fallbackSphere);
    EXPECT_EQ(layer.backing("jad-1#14#ranged"), Layer::Backing::fallbackSphere);
    EXPECT_EQ(RecordingRenderResourceFactory::unlit(*entity("jad-1#14#ranged")->material).tint,
              glm::vec4(200.0f / 255.0f, 118.0f / 255.0f, 60.0f / 255.0f, 1.0f));
    EXPECT_EQ(source.asks["jad-magic-projectile"], 1);
    EXPECT_EQ(source.asks["jad-ranged-projectile"], 1);
}

TEST_F(ArenaProjectileLayer, NeverSwapsAOneFrameTrack) {
    addModel("jad-magic-projectile", {0.5f, 0.5f, 0.5f}, {1.0});
    state.pendingHits = {hit(10, 13)};
    frame(10.0);
    frame(10.1);
    const std::shared_ptr<ArenaEntity> model = entity("jad-1#13#magic");
    const auto shown = model->mesh;
    EXPECT_EQ(shown, source.models.at("jad-magic-projectile").animations.front().frames[0].mesh);
    // These ticks reach into later rounds of the one-tick track, where a loop could wrongly
    // restart or replace the mesh.
    for (const double t : {10.6, 11.2, 12.5}) {
        frame(t);
        EXPECT_EQ(entity("jad-1#13#magic"), model);
        EXPECT_EQ(model->mesh, shown);
    }
}

TEST_F(ArenaProjectileLayer, KeepsAModelWithoutFramesAsItsRestMesh) {
    // Built without animations, so there is no track to play and the rest mesh is what can be
    // shown.
    ArenaModelDefinition still = ScriptedArenaModelSource::boxModel(factory, "jad-magic-projectile", {1, 1, 1});
    source.models.insert_or_assign("jad-magic-projectile", still);
    state.pendingHits = {hit(10, 13)};
    frame(10.0);
    frame(10.1);
    const std::shared_ptr<ArenaEntity> model = entity("jad-1#13#magic");
    EXPECT_EQ(layer.backing("jad-1#13#magic"), Layer::Backing::cacheModel);
    EXPECT_EQ(model->mesh, still.restMesh);
    frame(10.2);
    EXPECT_EQ(entity("jad-1#13#magic"), model) << "kept, not rebuilt every frame";
}

TEST_F(ArenaProjectileLayer, HitsWithOneIdShareOneEntity) {
    // The hits have the same attacker, impact tick and style but launch at 10 and 11. At tick 11.5
    // the first is 1.5 / 3 = 0.5 along and the second 0.5 / 2 = 0.25, so the entity's position
    // shows which one was applied last.
    state.pendingHits = {hit(10, 13), hit(11, 13)};
    frame(11.5);
    EXPECT_EQ(layer.spawnedCount(), 1u);
    const auto flights = ArenaProjectileMath::flights(state, rules, controller.map());
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(entity("jad-1#13#magic")->position(), flights[1].position(11.5)) << "the later hit is placed last";
}

TEST_F(ArenaProjectileLayer, RemoveAllThenUpdateRebuildsWithTheLoadedModels) {
    addModel("jad-magic-projectile", {1.0f, 1.0f, 1.0f}, {0.5, 0.5});
    addModel("jad-ranged-projectile", {1.0f, 1.0f, 1.0f}, {0.5, 0.5});
    state.pendingHits = {hit(10, 13), hit(10, 14, JadAttackStyle::ranged)};
    frame(10.0);
    frame(10.1);
    ASSERT_EQ(layer.spawnedCount(), 2u);
    // Clears the entities from both the layer and the controller but keeps the models that were
    // loaded.
    layer.removeAll(controller);
    EXPECT_EQ(layer.spawnedCount(), 0u);
    EXPECT_TRUE(controller.actorEntities().empty());
    EXPECT_TRUE(controller.actorsRoot()->children().empty());
    // One frame is enough here: the models are already held, so no sphere stands in and the
    // request counts stay at 1.
    frame(10.2);
    EXPECT_EQ(layer.backing("jad-1#13#magic"), Layer::Backing::cacheModel);
    EXPECT_EQ(layer.backing("jad-1#14#ranged"), Layer::Backing::cacheModel);
    EXPECT_EQ(source.asks["jad-magic-projectile"], 1);
    EXPECT_EQ(source.asks["jad-ranged-projectile"], 1);
}

}  // namespace
}  // namespace orvane::arena_projectile_layer_tests
