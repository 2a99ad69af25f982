/*
 * Opens the full drill screen on the multi-jad-6 scenario with the built game database and
 * resources, and checks that its arena draws a varied picture. Models load through a worker pool
 * and report back through the Qt event loop, while drill time stands still except for ticks
 * stepped by hand. The order matters: the screen is exposed, the arena reports ready, the ticks
 * are stepped, frames are counted, and then the framebuffer is sampled.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "arena/ArenaGlResourceFactory.h"
#include "arena/ArenaSpriteLibrary.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/ReduceMotionSource.h"
#include "arena/models/ArenaModelCache.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "features/practice/DrillScreenModel.h"
#include "foundation/ThreadPoolExecutor.h"
#include "practice/ArenaViewportViewFactory.h"
#include "practice/DrillPracticeScreen.h"
#include "practice/MissingJadClientRuntimeHost.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingCueAudioSink.h"

namespace orvane::drill_screen_gl_tests {
namespace {

// Stands for a user with no profile, items or presets. Both tasks finish as soon as they are run,
// and nothing emits changed_, so the screen keeps the state it was opened with.
class GlDrillScreenModel final : public DrillScreenModel {
public:
    std::optional<std::string> activeProfileID() const override { return std::nullopt; }
    std::vector<GameItem> items() const override { return {}; }
    std::vector<GameItemStats> itemStats() const override { return {}; }
    std::vector<DpsLoadoutPreset> presets() const override { return {}; }
    Task<void> reloadPresets(std::optional<std::string>) override { co_return; }
    Task<std::optional<std::string>> saveDrillAndReview(SimResult) override { co_return std::nullopt; }
    Signal<>& changed() override { return changed_; }

private:
    Signal<> changed_;
};

// Queues work on the application object's thread, so worker threads can hand results back to the
// GUI. Work does not run inside post(), even when called from the GUI thread; it waits until the
// event loop turns.
class GlMainExecutor final : public Executor {
public:
    void post(std::function<void()> work) override {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    }
};

class StillDrillMotion final : public ReduceMotionSource {
public:
    bool reduceMotion() const override { return false; }
};

TEST(DrillPracticeScreenGl, DrawsTheArenaOfMultiJadSix) {
    const auto scenarios = DrillScenarioCatalog::loadFromBundledDatabase(std::filesystem::path(ORVANE_BUILT_GAME_DB));
    const auto found = std::find_if(scenarios.begin(), scenarios.end(),
                                    [](const DrillScenarioDefinition& s) { return s.slug == "multi-jad-6"; });
    // Has to come before *found below, which must not be read when the scenario is missing.
    ASSERT_NE(found, scenarios.end());
    testing::FakeMonotonicClock clock;
    testing::FakeDrillTickTimer timer(clock);
    testing::RecordingCueAudioSink sound;
    DrillSessionModel session(*found, 3, 99, 99, 0, false, clock, timer, sound);
    GlDrillScreenModel model;
    UserDefaults defaults;
    GlMainExecutor main;
    // Declared, like the cache and factory, ahead of the screen that uses them, so that the screen
    // is destroyed first.
    ThreadPoolExecutor worker(2);
    ArenaGlResourceFactory factory;
    ArenaModelCache cache({std::filesystem::path(ORVANE_BUILT_RESOURCES)}, main, worker, factory);
    ArenaSpriteLibrary sprites(std::filesystem::path(ORVANE_BUILT_RESOURCES) / "ArenaAssets" / "ui");
    DrillArenaResources resources{cache,
                                  factory,
                                  [&cache](std::vector<std::string> names) { return cache.prewarm(std::move(names)); },
                                  std::nullopt,
                                  [](const ArenaAudioSource&) {},
                                  &sprites};
    StillDrillMotion motion;
    ArenaViewportViewFactory views(motion);
    MissingJadClientRuntimeHost jadHost;
    DrillPracticeScreen screen(model, session, defaults, std::move(resources), views, jadHost);
    screen.resize(1300, 1000);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // qWaitFor keeps processing events while it waits. Blocking here instead would stop
    // GlMainExecutor's queued work, and the arena could not become ready.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.arenaReady(); }, 60000));
    EXPECT_EQ(screen.arenaUnavailableNote(), std::nullopt);
    ASSERT_NE(screen.arenaView(), nullptr);
    auto* gl = screen.arenaView()->findChild<ArenaViewportWidget*>();
    ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context under Xvfb";
    // Connected once the arena is ready, so frames drawn during loading do not count towards the
    // eight awaited below.
    QSignalSpy frames(gl, &ArenaViewportWidget::frameDrawn);
    // Nothing in this test advances the fake clock, so the drill moves on solely through these six
    // steps.
    for (int tick = 0; tick < 6; ++tick) {
        session.stepOnce();
    }
    while (frames.count() < 8) {
        ASSERT_TRUE(frames.wait(10000));
    }
    // The view stops short of the side panels.
    EXPECT_LE(gl->width(), screen.width() - 514);
    const QImage arena = gl->grabFramebuffer();
    ASSERT_FALSE(arena.isNull());
    std::set<QRgb> colours;
    // Sampling each seventh pixel both ways reads about one in 49. More than 20 distinct colours
    // rules out a blank view or one showing just a flat ground and its grid.
    for (int y = 0; y < arena.height(); y += 7) {
        for (int x = 0; x < arena.width(); x += 7) {
            colours.insert(arena.pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_NE(screen.stage().actors(), nullptr);
    screen.grab().save(QString::fromLocal8Bit(qgetenv("ORVANE_TEST_OUTPUT_DIR")) +
                       QStringLiteral("/drill-screen-multi-jad-6.png"));
}

}  // namespace
}  // namespace orvane::drill_screen_gl_tests
