/*
 * Drives the actor layer frame by frame with invented drill states and fractional ticks, then
 * inspects the entities it leaves in the scene controller. Model loads complete when a manual
 * executor is drained, so each test decides whether a model is still pending or ready. The usual
 * path is an update that asks for a model, a drain that delivers it, and a second update that puts
 * the entity in the scene; most tests therefore run two frames before looking. The whole part of a
 * tick value picks the drill tick, and the fraction is the progress through it.
 */
#include "arena/models/ArenaActorLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "foundation/ManualExecutor.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/ScriptedArenaModelSource.h"

namespace orvane::arena_actor_layer_tests {
namespace {

using Layer = ::orvane::ArenaActorLayer;
using testing::FakeMonotonicClock;
using testing::RecordingRenderResourceFactory;
using testing::ScriptedArenaModelSource;

// The origin is the footprint's lowest tile in both directions: size 5 at {2, 2} covers tiles 2 to
// 6.
DrillActorState actor(std::string id, std::string kind, std::int64_t size, TilePoint origin) {
    DrillActorState made;
    made.id = std::move(id);
    made.kind = std::move(kind);
    made.size = size;
    made.origin = origin;
    return made;
}

// A 20 × 20 arena whose model loads finish when the test drains `main` between frames.
class ArenaActorLayer : public ::testing::Test {
protected:
    // The dying tests depend on these tracks. Jad's death lasts three ticks, 1.0 for each of its
    // three frames, while the healer has no track and so nothing to play when it goes.
    ArenaActorLayer() {
        controller.installHierarchy();
        state.player.position = {10, 10};
        addModel("player-base", {0.5f, 1.8f, 0.25f});
        addModel("tztok-jad", {1.0f, 1.0f, 1.0f}, {{"idle", {1.0, 1.0}}, {"death", {1.0, 1.0, 1.0}}});
        addModel("yt-hurkot", {1.0f, 1.0f, 1.0f});
    }

    // Assigning over an existing name lets a test swap one of the fixture's models, as long as it
    // does so before the first frame asks for it.
    void addModel(const std::string& name, glm::vec3 size,
                  const std::vector<std::pair<std::string, std::vector<double>>>& tracks = {}) {
        source.models.insert_or_assign(name, ScriptedArenaModelSource::boxModel(factory, name, size, tracks));
    }
    // One display frame, then whatever loads it started finish.
    void frame(double tick, Layer& on) {
        // The drain comes after the update, so a model asked for in this frame can be used in the
        // next one at the earliest.
        on.update(state, rules, tick, controller);
        main.runUntilIdle();
    }
    void frame(double tick) { frame(tick, layer); }
    std::shared_ptr<ArenaEntity> entity(const std::string& id) const {
        const auto found = controller.actorEntities().find(id);
        return found == controller.actorEntities().end() ? nullptr : found->second;
    }
    // Being listed by the controller is not enough: the entity must also hang directly under the
    // actors root, or it would not be drawn.
    bool inScene(const std::string& id) const {
        const auto e = entity(id);
        return e && e->parent() == controller.actorsRoot().get();
    }
    // The root must already have a "model" child, since its children are read without a check.
    // Names come back in child order, so comparing them also checks the order of the gear.
    static std::vector<std::string> gearNames(const ArenaEntity& root) {
        std::vector<std::string> names;
        for (const auto& child : root.childNamed("model")->children()) {
            if (child->name().starts_with("gear.")) {
                names.push_back(child->name());
            }
        }
        return names;
    }

    // Declaration order matters here. The executor, factory and clock come before the controller,
    // source and layer that refer to them, so they are destroyed after them.
    ManualExecutor main;
    RecordingRenderResourceFactory factory;
    FakeMonotonicClock clock;
    ArenaSceneController controller{ArenaMap::make(20, 20, {}), factory, clock};
    ScriptedArenaModelSource source{main};
    Layer layer{source, {}};
    DrillState state;
    DrillRules rules;
};

TEST_F(ArenaActorLayer, ShowsMappedKindsOnceLoadedAndReportsAnUnmappedKindOnce) {
    state.actors = {actor("jad-1", "jad", 5, {2, 2}), actor("healer-1", "healer", 1, {12, 3}),
                    actor("wyrm-1", "wyrm", 3, {14, 14})};
    // Calls update() directly instead of frame(), because frame() would drain the executor and
    // hide the moment at which the load is still pending.
    layer.update(state, rules, 1.0, controller);
    EXPECT_EQ(entity("jad-1"), nullptr) << "nothing is built before its model has loaded";
    main.runUntilIdle();
    // Runs from tick 1.0 to 5.95. Asking again or reporting again on each frame would show up as
    // counts far above one.
    for (int f = 0; f < 100; ++f) {
        frame(1.0 + f * 0.05);
    }
    EXPECT_TRUE(inScene("jad-1"));
    EXPECT_TRUE(inScene("healer-1"));
    EXPECT_TRUE(inScene("player"));
    EXPECT_EQ(entity("wyrm-1"), nullptr);
    EXPECT_EQ(layer.diagnostics(),
              std::vector<std::string>{"Arena actor kind 'wyrm' has no exported model yet \u2014 it renders nothing."});
    EXPECT_EQ(source.asks["tztok-jad"], 1);
    EXPECT_EQ(source.asks["yt-hurkot"], 1);
    EXPECT_EQ(source.asks["player-base"], 1);
}

TEST_F(ArenaActorLayer, AFailedModelIsReportedOnceAndNeverAskedForAgain) {
    // Removed before the first frame, so the layer's first and only request for it fails.
    source.models.erase("tztok-jad");
    state.actors = {actor("jad-1", "jad", 5, {2, 2})};
    for (int f = 0; f < 10; ++f) {
        frame(1.0 + f);
    }
    EXPECT_EQ(entity("jad-1"), nullptr);
    EXPECT_EQ(source.asks["tztok-jad"], 1);
    ASSERT_EQ(layer.diagnostics().size(), 1u);
    EXPECT_TRUE(layer.diagnostics().front().starts_with("Arena model 'tztok-jad' is unavailable: "));
    EXPECT_EQ(layer.failedModels(), std::vector<std::string>{"tztok-jad"});
}

TEST_F(ArenaActorLayer, NotesListUnmappedKindsAndFailedModels) {
    const auto kinds = [](std::vector<std::string> names) {
        std::vector<DrillScenarioActor> actors;
        for (auto& name : names) {
            DrillScenarioActor scenarioActor;
            scenarioActor.id = name;
            scenarioActor.kind = name;
            actors.push_back(scenarioActor);
        }
        return actors;
    };
    // The repeated 'wyrm' is listed once, the mapped 'jad' is dropped, and the rest come out
    // sorted rather than in the order given.
    EXPECT_EQ(Layer::unmappedKinds(kinds({"wyrm", "jad", "ogre", "wyrm"})), (std::vector<std::string>{"ogre", "wyrm"}));
    // Every kind the shipped drills use has a model: Zuk, his shield, Sol and the melee brute too.
    EXPECT_TRUE(Layer::unmappedKinds(kinds({"jad", "healer", "zuk", "shield", "sol", "boss"})).empty());

    // Kinds without a model come first and failed models second, each group with its own wording.
    EXPECT_EQ(Layer::unavailableNote({"sol", "zuk"}, {"yt-hurkot"}),
              "Some actors will not render: no model is exported for 'sol' and 'zuk'; 'yt-hurkot' failed to load. "
              "Everything else \u2014 the sim, the timings and the metrics \u2014 is unaffected.");
    // The names arrive as zeta, alpha and are sorted for the note. With no unmapped kinds, that
    // clause disappears completely.
    EXPECT_EQ(Layer::unavailableNote({}, {"zeta", "alpha"}),
              "Some actors will not render: 'alpha' and 'zeta' failed to load. "
              "Everything else \u2014 the sim, the timings and the metrics \u2014 is unaffected.");
    // Nothing wrong means no note at all, not an empty or half-built sentence.
    EXPECT_EQ(Layer::unavailableNote({}, {}), std::nullopt);
    EXPECT_EQ(Layer::list({"'a'", "'b'", "'c'"}), "'a', 'b' and 'c'");
    EXPECT_EQ(Layer::list({"a"}), "a");
    EXPECT_EQ(Layer::list({}), "");
}

TEST_F(ArenaActorLayer, SlidesOverTheTickInWhichTheDrillMovedIt) {
    state.actors = {actor("healer-1", "healer", 1, {3, 3})};
    frame(11.2);
    frame(11.3);
    const glm::vec3 start = controller.tileCenter({3, 3}, 0.0f);
    EXPECT_EQ(entity("healer-1")->position(), start) << "a new entity stands on its tile without sliding";
    frame(11.9);
    EXPECT_EQ(entity("healer-1")->position(), start);

    // The drill moves the actor between the frames at 11.9 and 12.4, so the move belongs to tick
    // 12.
    state.actors[0].origin = {4, 3};
    const glm::vec3 end = controller.tileCenter({4, 3}, 0.0f);
    frame(12.4);
    // The slide is measured from the start of the tick, not from the frame that first saw the
    // move: at 12.4 the healer is already 0.4 of the way, and at 12.7 it is 0.7.
    EXPECT_NEAR(entity("healer-1")->position().x, start.x + 0.4f * (end.x - start.x), 1e-4f);
    frame(12.7);
    EXPECT_NEAR(entity("healer-1")->position().x, start.x + 0.7f * (end.x - start.x), 1e-4f);
    frame(13.0);
    // Compared exactly, because at the end of the tick the actor must stand on its tile with no
    // rounding left over.
    EXPECT_EQ(entity("healer-1")->position(), end);
}

TEST_F(ArenaActorLayer, FacingSnapsToTheNearestEighthTurn) {
    constexpr float degree = std::numbers::pi_v<float> / 180.0f;
    constexpr float eighth = 0.7853981f;
    // Measured in eighths of 45°: 30° is 0.67 and rounds to 1, 20° is 0.44 and rounds to 0, 170°
    // is 3.78 and rounds to 4, and -100° is -2.22 and rounds to -2. The two exact halves, ±22.5°,
    // go away from zero.
    const struct {
        float radians;
        float expected;
    } cases[] = {
        {30 * degree, eighth},  {20 * degree, 0.0f},        {eighth / 2, eighth},
        {-eighth / 2, -eighth}, {170 * degree, 4 * eighth}, {-100 * degree, -2 * eighth},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Layer::snappedYaw(c.radians), c.expected, 1e-6f) << c.radians;
    }
}

TEST_F(ArenaActorLayer, TurnsToThePlayerAtMostOncePerWholeTick) {
    // A healer standing on the player's own tile has nothing to turn to, but uses up the tick's turn.
    state.actors = {actor("healer-1", "healer", 1, {10, 10})};
    frame(4.0);
    frame(5.1);
    // glm's quaternion constructor takes w first, so this is the identity, meaning no turn.
    const glm::quat unturned{1, 0, 0, 0};
    EXPECT_EQ(entity("healer-1")->transform.rotation, unturned);
    state.player.position = {11, 10};  // due east: +X, a quarter turn
    frame(5.6);
    // The player has moved, but tick 5's turn was used up at 5.1, so the healer waits for the next
    // whole tick.
    EXPECT_EQ(entity("healer-1")->transform.rotation, unturned);
    frame(6.0);
    const glm::quat quarter = entity("healer-1")->transform.rotation;
    // A turn of angle a about Y has y = sin(a/2) and w = cos(a/2). For a quarter turn, half the
    // angle is π/4, so both are about 0.707.
    EXPECT_NEAR(quarter.y, std::sin(std::numbers::pi_v<float> / 4), 1e-5f);
    EXPECT_NEAR(quarter.w, std::cos(std::numbers::pi_v<float> / 4), 1e-5f);
}

TEST_F(ArenaActorLayer, ThePlayerFacesTheAttackerWhoseFootprintIsNearest) {
    // By footprint the big Jad to the west is 4 tiles off, the small one to the east 5; by centre it is the other
    // way round. A healer right beside the player is no attacker.
    state.player.position = {8, 2};
    // The big Jad covers x 0 to 4, a gap of 8 - 4 = 4, although its centre at x 2 is 6 away. The
    // small one is 13 - 8 = 5 away either way. Measuring from centres would turn the player east.
    state.actors = {actor("jad-big", "jad", 5, {0, 0}), actor("jad-small", "jad", 1, {13, 2}),
                    actor("healer-1", "healer", 1, {9, 2})};
    frame(3.0);
    frame(4.0);
    const glm::quat west = entity("player")->transform.rotation;
    // West is a quarter turn the other way from east, hence the negative y.
    EXPECT_NEAR(west.y, -std::sin(std::numbers::pi_v<float> / 4), 1e-5f);
    EXPECT_NEAR(west.w, std::cos(std::numbers::pi_v<float> / 4), 1e-5f);

    state.player.position = {8, 1};  // one tile north: walks facing where it goes
    frame(5.2);
    const glm::quat north = entity("player")->transform.rotation;
    // Absolute values, because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::abs(north.y), 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(north.w), 1.0f, 1e-5f);
}

TEST_F(ArenaActorLayer, KeepsADyingActorForItsDeathAnimationThenRemovesIt) {
    state.actors = {actor("jad-1", "jad", 5, {2, 2}), actor("healer-1", "healer", 1, {12, 3})};
    frame(4.0);
    frame(4.5);
    ASSERT_TRUE(inScene("jad-1"));
    ASSERT_TRUE(inScene("healer-1"));
    // Holding shared pointers keeps the entities alive after the layer lets go of them, so their
    // parent can still be checked.
    const std::shared_ptr<ArenaEntity> jad = entity("jad-1");
    const std::shared_ptr<ArenaEntity> healer = entity("healer-1");

    state.actors.clear();
    frame(5.0);
    EXPECT_EQ(entity("healer-1"), nullptr) << "no death track: gone in the same frame";
    EXPECT_EQ(healer->parent(), nullptr);
    EXPECT_TRUE(layer.isDying("jad-1"));
    // Death starts at 5.0, when the actor is first absent. At 6.5 it is 1.5 ticks in, on the
    // second frame; at 7.99 it has run 2.99 of 3 ticks and is still shown; at 8.0 the track has
    // ended and the entity goes.
    const ArenaModelDefinition& jadModel = source.models.at("tztok-jad");
    const ArenaEntity* body = jad->childNamed("model")->childNamed("body");
    EXPECT_EQ(body->mesh, jadModel.track("death")->frames[0].mesh);
    frame(6.5);
    EXPECT_EQ(body->mesh, jadModel.track("death")->frames[1].mesh);
    frame(7.99);
    EXPECT_TRUE(inScene("jad-1"));
    frame(8.0);
    EXPECT_EQ(entity("jad-1"), nullptr);
    EXPECT_EQ(jad->parent(), nullptr);
}

TEST_F(ArenaActorLayer, RevivesAnActorThatReturnsBeforeItsRemoval) {
    state.actors = {actor("jad-1", "jad", 5, {2, 2})};
    frame(4.0);
    frame(4.5);
    const std::shared_ptr<ArenaEntity> jad = entity("jad-1");
    state.actors.clear();
    frame(5.0);
    ASSERT_TRUE(layer.isDying("jad-1"));
    // The same id returns at 6.0, one tick into a death that would end at 8.0.
    state.actors = {actor("jad-1", "jad", 5, {2, 2})};
    frame(6.0);
    EXPECT_FALSE(layer.isDying("jad-1"));
    // Later than the original removal time, so a removal that had not been called off would have
    // happened by now.
    frame(9.0);
    // The very same entity must come back; a rebuilt one with the same id would fail here.
    EXPECT_EQ(entity("jad-1"), jad);
    EXPECT_TRUE(inScene("jad-1"));
    const ArenaEntity* body = jad->childNamed("model")->childNamed("body");
    // A revived actor must also leave the death track, not stay frozen on its last frame.
    EXPECT_NE(body->mesh, source.models.at("tztok-jad").track("death")->frames[2].mesh);
}

TEST_F(ArenaActorLayer, ChangesTheWornGearOnlyForADifferentList) {
    addModel("masori-mask-f", {0.3f, 0.3f, 0.3f});
    addModel("pegasian-boots", {0.4f, 0.2f, 0.3f});
    addModel("toxic-blowpipe", {0.1f, 0.1f, 0.6f});
    // A second layer on the fixture's source and controller. The fixture's own layer is never
    // updated in this test, so the two do not compete for the player entity.
    Layer dressed(source, {"masori-mask-f", "pegasian-boots"});
    frame(1.0, dressed);
    frame(1.1, dressed);
    frame(1.2, dressed);
    const std::shared_ptr<ArenaEntity> player = entity("player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(gearNames(*player), (std::vector<std::string>{"gear.masori-mask-f", "gear.pegasian-boots"}));
    // Kept as a pointer so that the next check can tell an untouched mask from one rebuilt under
    // the same name.
    const ArenaEntity* mask = player->childNamed("model")->childNamed("gear.masori-mask-f");

    dressed.setGearModelNames({"masori-mask-f", "pegasian-boots"});
    frame(1.3, dressed);
    EXPECT_EQ(player->childNamed("model")->childNamed("gear.masori-mask-f"), mask) << "an equal list changes nothing";

    dressed.setGearModelNames({"toxic-blowpipe"});
    // Old gear comes off inside setGearModelNames itself, before any frame runs. The player is
    // bare until the new model has loaded and been attached.
    EXPECT_TRUE(gearNames(*player).empty());
    frame(1.4, dressed);
    frame(1.5, dressed);
    EXPECT_EQ(gearNames(*player), std::vector<std::string>{"gear.toxic-blowpipe"});
    EXPECT_EQ(source.asks["masori-mask-f"], 1);
}

TEST_F(ArenaActorLayer, ANewControllerGetsTheLiveActorsWithoutReloadingAndDropsTheDyingOnes) {
    state.actors = {actor("jad-1", "jad", 5, {2, 2}), actor("jad-2", "jad", 5, {12, 2})};
    frame(4.0);
    frame(4.5);
    // Takes out jad-2, which then starts dying at 5.0 and would otherwise stay until 8.0.
    state.actors.pop_back();
    frame(5.0);
    ASSERT_TRUE(layer.isDying("jad-2"));

    ArenaSceneController other{ArenaMap::make(20, 20, {}), factory, clock};
    other.installHierarchy();
    // One update is enough for the new scene, as the models were loaded for the old one; the ask
    // counts below confirm that nothing was requested again.
    layer.update(state, rules, 5.2, other);
    main.runUntilIdle();
    // The old controller must be left empty, since an entity has one parent and cannot stay in
    // both scenes.
    EXPECT_TRUE(controller.actorEntities().empty());
    EXPECT_TRUE(controller.actorsRoot()->children().empty());
    ASSERT_TRUE(other.actorEntities().contains("jad-1"));
    EXPECT_TRUE(other.actorEntities().contains("player"));
    EXPECT_FALSE(other.actorEntities().contains("jad-2"));
    EXPECT_EQ(source.asks["tztok-jad"], 1);
    EXPECT_EQ(source.asks["player-base"], 1);
}

TEST_F(ArenaActorLayer, FitsModelsToTheirFootprintAndGivesHealersAPickingBox) {
    // Replaces the fixture's Jad. Fitting a width of zero to a five-tile footprint would mean
    // dividing by zero, so the scale has to stay at 1.
    addModel("tztok-jad", {0.0f, 2.0f, 0.0f});  // flat in X and Z
    state.actors = {actor("jad-1", "jad", 5, {2, 2})};
    frame(1.0);
    frame(1.1);
    EXPECT_EQ(entity("jad-1")->childNamed("model")->transform.scale, glm::vec3(1.0f));

    // The picking box is one tile wide and at least 1 high: a 0.6 tall healer still gets a box of
    // height 1, while a 2.5 tall one gets 2.5.
    const struct {
        float modelHeight;
        glm::vec3 box;
    } healers[] = {{0.6f, {1, 1, 1}}, {2.5f, {1, 2.5f, 1}}};
    for (const auto& c : healers) {
        // A new source, scene and layer for each case, so that no model or entity carries over
        // from the one before.
        ManualExecutor drain;
        ScriptedArenaModelSource own{drain};
        // Built at twice the wanted size. Fitting its width of 2 to a one-tile footprint halves
        // it, so the heights 1.2 and 5 come out as 0.6 and 2.5.
        own.models.emplace("yt-hurkot",
                           ScriptedArenaModelSource::boxModel(factory, "yt-hurkot", {2, 2 * c.modelHeight, 2}));
        ArenaSceneController scene{ArenaMap::make(20, 20, {}), factory, clock};
        scene.installHierarchy();
        Layer healerLayer(own, {});
        state.actors = {actor("healer-1", "healer", 1, {3, 3})};
        healerLayer.update(state, rules, 1.0, scene);
        drain.runUntilIdle();
        healerLayer.update(state, rules, 1.1, scene);
        const std::shared_ptr<ArenaEntity> healer = scene.actorEntities().at("healer-1");
        ASSERT_TRUE(healer->collisionBox.has_value());
        EXPECT_EQ(healer->collisionBox->extents(), c.box) << c.modelHeight;
        EXPECT_EQ(healer->collisionBox->min.y, 0.0f);
        const auto bounds = healer->visualBounds();
        ASSERT_TRUE(bounds.has_value());
        EXPECT_NEAR(bounds->min.y, 0.0f, 1e-5f) << "stands on the ground";
        // The visible height follows the model even where the picking box is taller, so the
        // minimum box height must not stretch what is drawn.
        EXPECT_NEAR(bounds->max.y, c.modelHeight, 1e-5f);
    }
}

}  // namespace
}  // namespace orvane::arena_actor_layer_tests
