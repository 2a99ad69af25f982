/*
 * Runs a whole drill session against the arena stage, which drives the actors, the projectiles and
 * the feedback overlay from one call per frame. The session is stepped by hand, the controller is
 * told the session's tick, and the stage then updates the scene from the session's state. The
 * tests cover frames before a controller is attached, repeated attaching, and a restart, which has
 * to be given to both the session and the stage.
 */
#include "arena/models/DrillArenaStage.h"

#include <gtest/gtest.h>

#include "foundation/ManualExecutor.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingCueAudioSink.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/ScriptedArenaModelSource.h"

namespace orvane::drill_arena_stage_tests {
namespace {

using testing::FakeDrillTickTimer;
using testing::FakeMonotonicClock;
using testing::RecordingCueAudioSink;
using testing::RecordingRenderResourceFactory;
using testing::ScriptedArenaModelSource;

// One magic Jad on an 11 × 11 floor that cues at tick 4.
DrillScenarioDefinition stageScenario() {
    // The Jad uses magic alone, so its attacks produce projectiles. With a first attack at tick 4
    // and a cycle of 8, sixteen steps are enough to see an attack launched.
    DrillScenarioDefinition scenario;
    scenario.slug = "stage-jad";
    scenario.title = "Stage Jad";
    scenario.map = ArenaMap::make(11, 11, {});
    scenario.playerSpawn = {5, 8};
    scenario.actors = {{.id = "jad",
                        .kind = "jad",
                        .label = "Jad",
                        .size = 3,
                        .spawn = {4, 1},
                        .cycleTicks = 8,
                        .firstAttackTick = 4,
                        .styles = {"magic"},
                        .maxHit = 20,
                        .meleeRange = 1}};
    return scenario;
}

class DrillArenaStageFrames : public ::testing::Test {
protected:
    DrillArenaStageFrames() {
        controller.installHierarchy();
        second.installHierarchy();
    }
    // The controller gets the session's fractional tick before the stage drives it, so the frame
    // is drawn for the current time. Models asked for during the frame are delivered afterwards
    // and are there for the next one.
    void frame(ArenaSceneController& on) {
        on.setRenderFractionalTick(session.fractionalTick());
        stage.drive(session, on, clock.now());
        main.runUntilIdle();
    }
    // Makes a new object on each call with a callback that plays nothing, so the tests can tell by
    // address which one the stage kept.
    std::unique_ptr<ArenaAudioCues> audio() {
        return std::make_unique<ArenaAudioCues>(defaults, std::nullopt, [](const ArenaAudioSource&) {});
    }

    ManualExecutor main;
    RecordingRenderResourceFactory factory;
    FakeMonotonicClock clock;
    // The clock comes before the timer and the session, and the session before the tests' frames,
    // because members are built in order and these keep using the objects passed to them.
    FakeDrillTickTimer timer{clock};
    RecordingCueAudioSink sound;
    UserDefaults defaults;
    DrillSessionModel session{stageScenario(), 7, 99, 99, 0, false, clock, timer, sound};
    ArenaSceneController controller{ArenaMap::make(11, 11, {}), factory, clock};
    ArenaSceneController second{ArenaMap::make(11, 11, {}), factory, clock};
    ScriptedArenaModelSource source{main};
    DrillArenaStage stage{source, factory};
};

// Projectiles and feedback need no attaching, while the actor layer does not exist until then. The
// status message reaching the overlay shows that the frame did run.
TEST_F(DrillArenaStageFrames, AFrameBeforeAttachUpdatesOnlyProjectilesAndFeedback) {
    session.setStatusMessage("Ready");
    frame(controller);
    EXPECT_EQ(stage.actors(), nullptr);
    EXPECT_FALSE(controller.actorEntities().contains("player"));
    ASSERT_TRUE(stage.feedback().overlay().narration);
    EXPECT_EQ(stage.feedback().overlay().narration->model.text, "Ready");
}

// Attaching again must not rebuild the actor layer: the pointer stays the same while the gear list
// and the controller are replaced.
TEST_F(DrillArenaStageFrames, ASecondAttachKeepsTheActorLayerWithTheNewGearAndController) {
    stage.attach(controller, {"helm"});
    ArenaActorLayer* first = stage.actors();
    ASSERT_NE(first, nullptr);
    stage.attach(second, {"cape", "boots"});
    EXPECT_EQ(stage.actors(), first);
    EXPECT_EQ(first->gearModelNames(), (std::vector<std::string>{"cape", "boots"}));
    EXPECT_EQ(stage.controller(), &second);
}

TEST_F(DrillArenaStageFrames, ASecondAttachAudioKeepsTheFirst) {
    stage.attachAudio(audio());
    const ArenaAudioCues* first = stage.feedback().audio();
    ASSERT_NE(first, nullptr);
    // The second object is created while the first is still held, so their addresses differ and a
    // replacement could not go unnoticed.
    stage.attachAudio(audio());
    EXPECT_EQ(stage.feedback().audio(), first);
}

TEST_F(DrillArenaStageFrames, AfterARestartTheNextFrameStartsEmpty) {
    stage.attach(controller, {});
    bool sawProjectile = false;
    // The loops stop as soon as they see what they wait for, with sixteen steps as the limit, so a
    // drill that never fires fails the assertion instead of hanging.
    for (int t = 0; t < 16 && !sawProjectile; ++t) {
        session.stepOnce();
        frame(controller);
        sawProjectile = stage.projectiles().spawnedCount() > 0;
    }
    ASSERT_TRUE(sawProjectile);
    bool sawSplat = false;
    for (int t = 0; t < 16 && !sawSplat; ++t) {
        session.stepOnce();
        frame(controller);
        sawSplat = !stage.feedback().overlay().hitsplats.empty();
    }
    ASSERT_TRUE(sawSplat);
    // The first projectile may have landed by the time a hitsplat shows. Stepping on until one is
    // in flight again gives the restart something to clear.
    for (int t = 0; t < 16 && stage.projectiles().spawnedCount() == 0; ++t) {
        session.stepOnce();
        frame(controller);
    }
    ASSERT_GT(stage.projectiles().spawnedCount(), 0u);

    session.restart();
    // The session's restart resets the drill, and this call resets what the stage has drawn from
    // it. The overlay is checked before the next frame, so it must be emptied here and not by the
    // update that follows.
    stage.restartDrill();
    EXPECT_EQ(stage.feedback().overlay(), ArenaOverlayEvents{});
    // The new frame must not bring back old projectiles, hitsplats or XP drops. Only these are
    // checked, since a frame may fill the narration from the session.
    frame(controller);
    EXPECT_EQ(stage.projectiles().spawnedCount(), 0u);
    EXPECT_TRUE(stage.feedback().overlay().hitsplats.empty());
    EXPECT_TRUE(stage.feedback().overlay().xpDrops.empty());
}

}  // namespace
}  // namespace orvane::drill_arena_stage_tests
