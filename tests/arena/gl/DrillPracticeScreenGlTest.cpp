#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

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

// A drill session of one bundled scenario with everything its screen borrows.
struct DrillRig {
    explicit DrillRig(const DrillScenarioDefinition& scenario)
        : session(scenario, 3, 99, 99, 0, false, clock, timer, sound),
          cache({std::filesystem::path(ORVANE_BUILT_RESOURCES)}, main, worker, factory),
          sprites(std::filesystem::path(ORVANE_BUILT_RESOURCES) / "ArenaAssets" / "ui"), views(motion) {}

    DrillArenaResources resources() {
        return {cache,    factory, [this](std::vector<std::string> names) { return cache.prewarm(std::move(names)); },
                std::nullopt, [](const ArenaAudioSource&) {}, &sprites};
    }

    testing::FakeMonotonicClock clock;
    testing::FakeDrillTickTimer timer{clock};
    testing::RecordingCueAudioSink sound;
    DrillSessionModel session;
    GlDrillScreenModel model;
    UserDefaults defaults;
    GlMainExecutor main;
    ThreadPoolExecutor worker{2};
    ArenaGlResourceFactory factory;
    ArenaModelCache cache;
    ArenaSpriteLibrary sprites;
    StillDrillMotion motion;
    ArenaViewportViewFactory views;
    MissingJadClientRuntimeHost jadHost;
};

std::optional<DrillScenarioDefinition> bundledScenario(std::string_view slug) {
    const auto scenarios = DrillScenarioCatalog::loadFromBundledDatabase(std::filesystem::path(ORVANE_BUILT_GAME_DB));
    const auto found = std::find_if(scenarios.begin(), scenarios.end(),
                                    [slug](const DrillScenarioDefinition& s) { return s.slug == slug; });
    if (found == scenarios.end()) {
        return std::nullopt;
    }
    return *found;
}

TEST(DrillPracticeScreenGl, DrawsTheArenaOfMultiJadSix) {
    const auto found = bundledScenario("multi-jad-6");
    ASSERT_TRUE(found.has_value());
    DrillRig rig(*found);
    auto& session = rig.session;
    DrillPracticeScreen screen(rig.model, session, rig.defaults, rig.resources(), rig.views, rig.jadHost);
    screen.resize(1300, 1000);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.arenaReady(); }, 60000));
    EXPECT_EQ(screen.arenaUnavailableNote(), std::nullopt);
    ASSERT_NE(screen.arenaView(), nullptr);
    auto* gl = screen.arenaView()->findChild<ArenaViewportWidget*>();
    ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context under Xvfb";
    QSignalSpy frames(gl, &ArenaViewportWidget::frameDrawn);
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

// The player's window is up before any drill: opening one must keep its native
// window (no new window for the window manager to place), and the arena tells
// assistive technology the session's status.
TEST(DrillPracticeScreenGl, OpeningTheFirstDrillKeepsTheShownWindowsNativeWindow) {
    const auto found = bundledScenario("single-jad");
    ASSERT_TRUE(found.has_value());
    DrillRig rig(*found);
    QWidget window;
    window.resize(1300, 1000);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Practice")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const WId before = window.winId();

    auto* screen = new DrillPracticeScreen(rig.model, rig.session, rig.defaults, rig.resources(), rig.views, rig.jadHost);
    layout->addWidget(screen, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->arenaReady(); }, 60000));
    ASSERT_NE(screen->arenaView(), nullptr);
    auto* gl = screen->arenaView()->findChild<ArenaViewportWidget*>();
    ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context under Xvfb";
    QSignalSpy frames(gl, &ArenaViewportWidget::frameDrawn);
    rig.session.stepOnce();
    while (frames.count() < 4) {
        ASSERT_TRUE(frames.wait(10000));
    }
    EXPECT_EQ(window.winId(), before);
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(gl);
    ASSERT_NE(accessible, nullptr);
    const QString status = QString::fromStdString(rig.session.statusMessage());
    EXPECT_FALSE(status.isEmpty());
    EXPECT_EQ(accessible->text(QAccessible::Value), status);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
}

}  // namespace
}  // namespace orvane::drill_screen_gl_tests
