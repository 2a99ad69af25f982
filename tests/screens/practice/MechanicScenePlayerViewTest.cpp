/*
 * Checks a lesson player that steps through a scene's ticks by hand, by key press or by one of two
 * repeating clocks. A small scene builder feeds a harness that silences the real clocks, so the
 * tests deliver clock fires themselves and read the outcome from the playback state and the
 * visible labels. Two pieces of state matter throughout, the current tick and whether the player
 * is playing. Tick 0 stands before the first timeline entry and shows the summary as its caption.
 */
#include "screens/practice/MechanicScenePlayerView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "screens/practice/MechanicSceneCanvas.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// Ticks 1 to `lastTick`, each with a caption of its own.
MechanicScene playerScene(std::int64_t lastTick, std::string summary = "Summary") {
    MechanicScene scene;
    scene.title = "Triple Jad";
    scene.summary = std::move(summary);
    scene.arena = {8, 4, {}};
    scene.actors = {{"jad", "boss", "Jad", 3, {1, 1}}};
    // With `lastTick` 0 the loop adds nothing and the timeline stays empty. With 2 it holds ticks
    // 1 and 2, captioned "Step 1" and "Step 2".
    for (std::int64_t tick = 1; tick <= lastTick; ++tick) {
        MechanicSceneAction note;
        note.kind = "note";
        note.text = "Step " + std::to_string(tick);
        scene.timeline.push_back({tick, {note}});
    }
    return scene;
}

// A player whose clocks only fire when the test says so.
struct PlayerHarness {
    explicit PlayerHarness(MechanicScene scene) : view(std::move(scene)) {
        // Both clocks are already running once the view is built. Left alone, a real timeout
        // during `processEvents()` could advance a playing view between two checks.
        view.normalClock()->stop();
        view.halfClock()->stop();
        view.resize(400, 400);
    }
    QString playTitle() const { return view.findChild<OrvaneButton*>("mechanic-scene-play")->text(); }
    QString tickText() const { return view.findChild<PlainLabel*>("mechanic-scene-tick")->text(); }
    MechanicScenePlayerView view;
};

// Built without the harness, since the harness stops the clocks this test looks at. Both are
// active although nothing is playing, so pausing must be a matter of ignoring their fires, not of
// stopping them.
TEST(MechanicScenePlayerView, ClocksRunForTheViewsLife) {
    const MechanicScenePlayerView fresh(playerScene(2));
    EXPECT_TRUE(fresh.normalClock()->isActive());
    EXPECT_TRUE(fresh.halfClock()->isActive());
    EXPECT_EQ(fresh.normalClock()->interval(), 600);
    EXPECT_EQ(fresh.halfClock()->interval(), 1200);
    EXPECT_EQ(fresh.normalClock()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(fresh.halfClock()->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(fresh.isPlaying());
    EXPECT_EQ(fresh.findChild<MechanicSceneCanvas*>()->accessibleName(), "Animated mechanic lesson for Triple Jad");
}

TEST(MechanicScenePlayerView, PlayingFollowsOnlyTheClockOfItsSpeed) {
    PlayerHarness player(playerScene(3));
    auto& view = player.view;
    view.normalClockFired();
    EXPECT_EQ(view.playback().currentTick(), 0) << "paused: clocks do nothing";

    view.togglePlaying();
    EXPECT_EQ(player.playTitle(), "Pause");
    // Both clocks can fire while playing, so the handler has to compare its own speed with the
    // chosen one. Without that check, this fire would move the tick to 1.
    view.halfClockFired();
    EXPECT_EQ(view.playback().currentTick(), 0) << "the half clock is idle at 1×";
    view.normalClockFired();
    EXPECT_EQ(view.playback().currentTick(), 1);

    view.toggleSpeed();
    EXPECT_EQ(view.findChild<OrvaneButton*>("mechanic-scene-speed")->text(), QString::fromUtf8("0.5\u00d7"));
    view.normalClockFired();
    EXPECT_EQ(view.playback().currentTick(), 1) << "the 0.6-s clock is ignored at 0.5×";
    view.halfClockFired();
    EXPECT_EQ(view.playback().currentTick(), 2);

    // The scene has three ticks and playback is at 2, so this one step lands on the last tick and
    // also ends playing.
    view.advance();
    EXPECT_EQ(view.playback().currentTick(), 3) << "Step while playing advances at once";
    EXPECT_FALSE(view.isPlaying()) << "reaching the end stops playing";
    EXPECT_EQ(player.playTitle(), "Play");

    // Restart goes back to tick 0, where the caption is the summary again and not a step's text.
    view.restart();
    EXPECT_EQ(view.playback().currentTick(), 0);
    EXPECT_EQ(view.playback().caption(), "Summary");
    EXPECT_EQ(view.speed(), MechanicScenePlayerView::PlaybackSpeed::half) << "the speed survives Restart";
}

TEST(MechanicScenePlayerView, AtTheLastTickPlayAndStepOnlyStop) {
    PlayerHarness player(playerScene(2));
    auto& view = player.view;
    // Two steps reach tick 2 of 2 without playing, so the stop seen below comes from the fire and
    // not from arriving at the end.
    view.advance();
    view.advance();
    ASSERT_EQ(view.playback().currentTick(), 2);

    view.togglePlaying();
    EXPECT_EQ(player.playTitle(), "Pause") << "until the clock next fires";
    view.normalClockFired();
    EXPECT_EQ(view.playback().currentTick(), 2);
    EXPECT_FALSE(view.isPlaying());
    EXPECT_EQ(player.playTitle(), "Play");

    // The same rule by the other route: a manual step at the last tick leaves the tick at 2 and
    // ends playing.
    view.togglePlaying();
    view.advance();
    EXPECT_EQ(view.playback().currentTick(), 2);
    EXPECT_FALSE(view.isPlaying());
}

TEST(MechanicScenePlayerView, AnEmptyLessonStopsAtTheFirstFire) {
    // With no timeline entries, tick 0 is both the start and the end, so the first fire has
    // nowhere to go and just stops playing.
    PlayerHarness player(playerScene(0));
    EXPECT_EQ(player.tickText(), "Tick 0 / 0");
    player.view.togglePlaying();
    player.view.normalClockFired();
    EXPECT_FALSE(player.view.isPlaying());
    EXPECT_EQ(player.tickText(), "Tick 0 / 0");
}

TEST(MechanicScenePlayerView, TickCounterAndCaption) {
    PlayerHarness player(playerScene(12, ""));
    for (int i = 0; i < 3; ++i) {
        player.view.advance();
    }
    EXPECT_EQ(player.tickText(), "Tick 3 / 12");
    EXPECT_EQ(player.view.findChild<PlainLabel*>("mechanic-scene-caption")->text(), "Step 3");

    // The scene has one tick but is never advanced, so the caption shown is the empty summary.
    PlayerHarness empty(playerScene(1, ""));
    // Heights are read below, so the view must be shown and its layout events processed first.
    empty.view.show();
    QApplication::processEvents();
    const auto* caption = empty.view.findChild<PlainLabel*>("mechanic-scene-caption");
    EXPECT_EQ(caption->text(), "");
    EXPECT_GE(caption->height(), 38) << "an empty caption keeps its line";
    EXPECT_EQ(empty.view.findChild<MechanicSceneCanvas*>()->height(), 270);
}

TEST(MechanicScenePlayerView, KeysDriveTheControls) {
    PlayerHarness player(playerScene(5));
    auto& view = player.view;
    view.show();
    view.activateWindow();
    view.setFocus();
    QApplication::processEvents();
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.playback().currentTick(), 1);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(view.isPlaying());
    // R is pressed while playing, so this covers both effects of a restart: the tick returns to 0
    // and playing ends.
    QTest::keyClick(&view, Qt::Key_R);
    EXPECT_EQ(view.playback().currentTick(), 0);
    EXPECT_FALSE(view.isPlaying());
}

}  // namespace
}  // namespace orvane
