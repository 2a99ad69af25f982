/*
 * Checks how drill states become overlay events frame by frame. Each test edits the state, sends
 * it through update() with a fake projector and a fake clock, and reads the overlay back. The
 * bridge remembers what it has already turned into events, so repeated frames of one tick add
 * nothing, while events still showing get fresh anchors. It publishes only when the overlay has
 * changed.
 */
#include "arena/scene/ArenaFeedbackBridge.h"

#include <chrono>

#include <gtest/gtest.h>

#include "support/FakeAnchorProjector.h"
#include "support/FakeMonotonicClock.h"

namespace orvane::arena_feedback_bridge_tests {
namespace {

using namespace std::chrono_literals;
using testing::FakeAnchorProjector;
using testing::FakeMonotonicClock;

DrillReviewHit bridgeHit(std::int64_t tick, std::string attacker, std::int64_t damage) {
    DrillReviewHit hit;
    hit.tick = tick;
    hit.attackerID = std::move(attacker);
    hit.damage = damage;
    return hit;
}

class ArenaFeedbackBridgeScenario : public ::testing::Test {
protected:
    // Jad's maximum of 97 decides which splat a hit gets. The publish counter is connected before
    // the first frame, so that frame is counted too.
    ArenaFeedbackBridgeScenario() {
        state.player.position = {20, 5};
        DrillActorState jad;
        jad.id = "jad";
        jad.maxHit = 97;
        state.actors = {jad};
        counting = bridge.overlayChanged.connect([this](const ArenaOverlayEvents&) { ++publishes; });
    }

    // Sends the current state at the current fake time. Time moves only through clock.advance(),
    // so frames in a row happen at the same instant.
    void frame(std::string_view status = "", std::optional<JadPrayer> overhead = std::nullopt) {
        bridge.update(state, status, speed, projector, overhead, clock.now());
    }
    // The next tick, with these impacts landing on it.
    void tick(std::vector<DrillReviewHit> impacts = {}) {
        // The tick moves on together with the new impacts. Calling frame() again without this
        // shows the same impacts to the bridge once more, and they must not become new splats.
        ++state.tick;
        state.impactsThisTick = std::move(impacts);
    }
    const ArenaOverlayEvents& overlay() const { return bridge.overlay(); }

    FakeMonotonicClock clock;
    FakeAnchorProjector projector;
    ArenaFeedbackBridge bridge;
    DrillState state;
    DrillPracticeSpeed speed = DrillPracticeSpeed::normal;
    int publishes = 0;
    // Declared last and so destroyed first: the connection goes before the bridge it belongs to
    // and the counter its callback writes to.
    SignalConnection counting;
};

TEST_F(ArenaFeedbackBridgeScenario, AnchorsStayCentredUntilTheViewportHasASize) {
    projector.hasSize = false;
    tick({bridgeHit(1, "jad", 5)});
    frame();
    ASSERT_EQ(overlay().hitsplats.size(), 1u);
    EXPECT_EQ(overlay().hitsplats[0].anchor, glm::dvec2(0.5, 0.5));

    // The first frame that can project moves it onto the torso; without a
    // player entity the torso is 0.7 over the tile.
    projector.hasSize = true;
    frame();
    EXPECT_EQ(overlay().hitsplats[0].anchor, FakeAnchorProjector::anchorAt(20, 0.7f));
}

TEST_F(ArenaFeedbackBridgeScenario, HeightsComeFromThePlayersBoxOrTheDefaults) {
    EXPECT_EQ(ArenaFeedbackBridge::playerHeights(projector), (ArenaFeedbackBridge::Heights{0.7f, 1.45f, 1.95f}));
    // A box without height gives nothing to measure from, so the defaults stay in force.
    projector.bounds["player"] = ArenaBox{{0, 1, 0}, {0, 1, 0}};  // flat
    EXPECT_EQ(ArenaFeedbackBridge::playerHeights(projector), (ArenaFeedbackBridge::Heights{0.7f, 1.45f, 1.95f}));
    projector.bounds["player"] = ArenaBox{{0, 0, 0}, {1, 2, 1}};
    // For a box 2 high the torso is at 55 %, or 1.1, the prayer icon 0.12 above the top and the XP
    // drop 0.55 above it. The expected values are written as sums so that they round like the
    // computed ones.
    EXPECT_EQ(ArenaFeedbackBridge::playerHeights(projector),
              (ArenaFeedbackBridge::Heights{2 * 0.55f, 2 + 0.12f, 2 + 0.55f}));
}

TEST_F(ArenaFeedbackBridgeScenario, TheSplatFollowsTheHitsDamageAndTheAttackersMaximum) {
    // A hit of -3 is shown as 0, and 97 equals Jad's maximum. The attacker "ghost" is not among
    // the actors, so it has no maximum to reach and gets the ordinary splat.
    tick({bridgeHit(1, "jad", 0), bridgeHit(1, "jad", -3), bridgeHit(1, "jad", 97), bridgeHit(1, "ghost", 5)});
    frame();
    ASSERT_EQ(overlay().hitsplats.size(), 4u);
    const struct {
        std::int64_t damage;
        HitsplatSprite sprite;
    } expected[] = {
        {0, HitsplatSprite::zero}, {0, HitsplatSprite::zero}, {97, HitsplatSprite::max}, {5, HitsplatSprite::damage}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(overlay().hitsplats[i].model,
                  (HitsplatModel{expected[i].damage, expected[i].sprite, ArenaFeedbackTiming{0, 2, 1}}))
            << i;
    }
}

TEST_F(ArenaFeedbackBridgeScenario, HitsOfOneTickFanOutAroundTheTorso) {
    tick({bridgeHit(1, "jad", 5), bridgeHit(1, "jad", 6)});
    frame();
    const glm::dvec2 torso = FakeAnchorProjector::anchorAt(20, 0.7f);
    ASSERT_EQ(overlay().hitsplats.size(), 2u);
    // Two hits stand 0.035 of the width apart with the torso in the middle, so each is moved by
    // 0.0175.
    EXPECT_DOUBLE_EQ(overlay().hitsplats[0].anchor.x, torso.x - 0.0175);
    EXPECT_DOUBLE_EQ(overlay().hitsplats[1].anchor.x, torso.x + 0.0175);
    EXPECT_EQ(overlay().hitsplats[0].anchor.y, torso.y);
    EXPECT_EQ(overlay().hitsplats[1].anchor.y, torso.y);

    // They follow the camera, keeping their spread.
    projector.panX = 0.1;
    frame();
    EXPECT_DOUBLE_EQ(overlay().hitsplats[0].anchor.x, torso.x + 0.1 - 0.0175);

    tick({bridgeHit(2, "jad", 5)});
    frame();
    // The clock has not moved, so the first two splats are still showing, yet the new one is
    // centred. The spread depends on the hits of its own tick only.
    EXPECT_EQ(overlay().hitsplats.back().offsetX, 0.0);
}

TEST_F(ArenaFeedbackBridgeScenario, GradedSwitchesRiseAsCyanPlusFourUntilTheirThreeTicksAreOver) {
    tick();
    // The list of latencies stands for the graded switches so far. Each entry the bridge has not
    // counted yet becomes one drop, here two at once.
    state.review.switchLatenciesMs = {120, 300};
    frame();
    ASSERT_EQ(overlay().xpDrops.size(), 2u);
    const glm::dvec2 xpAnchor = FakeAnchorProjector::anchorAt(20, 1.95f);
    const MonotonicInstant start = clock.now();
    EXPECT_EQ(overlay().xpDrops[0],
              (ArenaXPDropEvent{"xp:1", 4, ArenaTextColor::cyan, XPDropTiming{3, 14}, xpAnchor, start, 0.6}));
    EXPECT_EQ(overlay().xpDrops[1].id, "xp:2");

    // Three ticks of 0.6 s are 1800 ms: both drops are still there at 1799 and gone one
    // millisecond later.
    clock.advance(1799ms);
    frame();
    EXPECT_EQ(overlay().xpDrops.size(), 2u);
    clock.advance(1ms);
    frame();
    EXPECT_TRUE(overlay().xpDrops.empty());
}

TEST_F(ArenaFeedbackBridgeScenario, EventsKeepTheSpeedTheyWereMadeAt) {
    speed = DrillPracticeSpeed::half;
    tick({bridgeHit(1, "jad", 5)});
    frame("Jad winds up");
    speed = DrillPracticeSpeed::normal;
    clock.advance(3599ms);
    frame("Jad winds up");
    EXPECT_EQ(overlay().hitsplats.size(), 1u);
    clock.advance(1ms);
    frame("Jad winds up");
    EXPECT_TRUE(overlay().hitsplats.empty());
    ASSERT_TRUE(overlay().narration);
    // 3600 + 4799 ms is one short of 8400. The same status comes with every frame but neither
    // renews the line nor starts it again after it has ended.
    clock.advance(4799ms);
    frame("Jad winds up");
    EXPECT_TRUE(overlay().narration);
    clock.advance(1ms);
    frame("Jad winds up");
    EXPECT_FALSE(overlay().narration);
}

TEST_F(ArenaFeedbackBridgeScenario, ANewStatusReplacesTheLineWithTheNextID) {
    frame("First");
    ASSERT_TRUE(overlay().narration);
    EXPECT_EQ(overlay().narration->id, "narration:1");
    EXPECT_EQ(overlay().narration->model, (NarrationModel{"First", ArenaFeedbackTiming{0.5, 5, 1.5}}));
    EXPECT_EQ(overlay().narration->anchor, glm::dvec2(0.5, 0.12));
    clock.advance(400ms);
    // Spaces at the ends are dropped, and the line break with the spaces around it becomes a
    // single space.
    frame(" Second\n line ");
    ASSERT_TRUE(overlay().narration);
    EXPECT_EQ(overlay().narration->id, "narration:2");
    EXPECT_EQ(overlay().narration->model.text, "Second line");
}

TEST_F(ArenaFeedbackBridgeScenario, ThePendingOverheadShowsAtOnceAndNoneRemovesIt) {
    state.player.activeOverhead = JadPrayer::ranged;
    // Magic is only queued and ranged is still active, but the queued prayer is the one shown. The
    // next frame has nothing queued and falls back to ranged.
    frame("", JadPrayer::magic);
    ASSERT_TRUE(overlay().overhead);
    EXPECT_EQ(*overlay().overhead, (ArenaOverheadPin{JadPrayer::magic, FakeAnchorProjector::anchorAt(20, 1.45f)}));
    frame();
    EXPECT_EQ(overlay().overhead->prayer, JadPrayer::ranged);
    // A queued "none" is a choice to have no prayer and hides the icon; it differs from having
    // nothing queued, which would show ranged.
    frame("", JadPrayer::none);
    EXPECT_FALSE(overlay().overhead);
    // Nothing to project: no icon.
    projector.hasSize = false;
    frame();
    EXPECT_FALSE(overlay().overhead);
}

TEST_F(ArenaFeedbackBridgeScenario, ResetNarratesAgainAndXPIDsKeepCounting) {
    tick({bridgeHit(1, "jad", 5)});
    state.review.switchLatenciesMs = {100};
    frame("Hold");
    EXPECT_EQ(overlay().xpDrops.back().id, "xp:1");
    // Clears the overlay and forgets the last status and the switch cursor, so the same "Hold" is
    // narrated again. The ID counters go on, and an ID from before the reset is not used twice.
    bridge.reset();
    EXPECT_EQ(overlay(), ArenaOverlayEvents{});

    // The list holds two entries and neither counts as seen after the reset, so they become xp:2
    // and xp:3.
    state.review.switchLatenciesMs = {100, 200};
    frame("Hold");
    ASSERT_TRUE(overlay().narration);
    EXPECT_EQ(overlay().narration->id, "narration:2");
    // The empty cursor counts both switches as new.
    EXPECT_EQ(overlay().xpDrops.back().id, "xp:3");
}

TEST_F(ArenaFeedbackBridgeScenario, AFrameWithNothingNewPublishesNothing) {
    tick({bridgeHit(1, "jad", 5)});
    frame("Go", JadPrayer::magic);
    const int afterFirst = publishes;
    // The splat, the line and the icon all appear in this frame, but they are published together
    // as one change.
    EXPECT_EQ(afterFirst, 1);
    // The line is still fading in at 16 ms, but opacity is not part of the events. Time passing
    // does not publish anything until an event is added, moved or removed.
    clock.advance(16ms);
    frame("Go", JadPrayer::magic);
    frame("Go", JadPrayer::magic);
    EXPECT_EQ(publishes, afterFirst);
    // A moved camera changes the anchors, and that alone is enough for one more publish.
    projector.panX = 0.01;
    frame("Go", JadPrayer::magic);
    EXPECT_EQ(publishes, afterFirst + 1);
}

TEST_F(ArenaFeedbackBridgeScenario, ADetectedRestartClearsTheEventsAndDoesNotRepeatTheLine) {
    state.tick = 40;
    state.impactsThisTick = {bridgeHit(40, "jad", 5)};
    frame("Go");
    // A fresh state in place of tick 40 is taken as a restart without reset() being called. The
    // events go, but the last status is kept in mind, so the unchanged "Go" is not narrated a
    // second time.
    state = DrillState{};
    frame("Go");
    EXPECT_TRUE(overlay().hitsplats.empty());
    EXPECT_FALSE(overlay().narration);
}

}  // namespace
}  // namespace orvane::arena_feedback_bridge_tests
