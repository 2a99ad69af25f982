/*
 * Runs the arena performance harness in two ways: as a widget inside the test, and as the real
 * executable started with its gate set. The widget tests alternate the manual executor with Qt's
 * event loop until a condition or a time limit is met, then read the panel's labels or the drawn
 * frame. The process test gathers standard error until the figures appear, ends the application
 * and only then judges the result.
 */
#include "practice/ArenaPerformanceHarness.h"

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include "arena/ArenaViewportWidget.h"
#include "arena/scene/ArenaHarnessDriver.h"
#include "arena/scene/ArenaHarnessLayers.h"
#include "features/practice/ArenaHarnessScenario.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "support/EndAppProcess.h"
#include "support/TempDirectory.h"

namespace orvane::arena_harness_gl_tests {
namespace {

QString rowText(const ArenaPerformanceHarness& harness, const char* name) {
    auto* row = harness.findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label gives an empty text, so a renamed row shows up as a failed comparison, not a
    // crash.
    return row != nullptr ? row->text() : QString();
}

// The harness's six Jads hitting hard enough that the autopilot's player dies
// within a few cycles, so the harness restarts the drill.
DrillScenarioDefinition fatalScenario() {
    DrillScenarioDefinition scenario = ArenaHarnessScenario::scenario();
    for (auto& actor : scenario.actors) {
        // Overrides the hit limit of each actor; the rest of the scenario stays as the harness has
        // it.
        actor.maxHit = 400;
    }
    return scenario;
}

class ArenaPerformanceHarnessTest : public ::testing::Test {
protected:
    // Waits while the harness plays, running its main-thread work (model loads) as it comes.
    void play(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            // The manual executor runs nothing by itself, so work posted to it would stay queued
            // without this call. The wait after it gives Qt's own events their turn.
            main.runUntilIdle();
            QTest::qWait(20);
        }
    }

    // Both executors belong to the fixture, so they outlive the harness that each test creates as
    // a local.
    ManualExecutor main;
    ThreadPoolExecutor worker{1};
};

TEST_F(ArenaPerformanceHarnessTest, PanelStartsAtZeroAndLayersNoneDrawsNoOverlay) {
    ArenaPerformanceHarness harness(ArenaHarnessScenario::scenario(), ArenaHarnessDriver::displayLink,
                                    ArenaHarnessLayers::parse("none"), main, worker);
    // Before the first snapshot: zeros, a failing gate in orange and no FOV verdict yet.
    EXPECT_TRUE(rowText(harness, "arena-perf-header").contains(QStringLiteral("layers none")));
    EXPECT_TRUE(rowText(harness, "arena-perf-frame").contains(QStringLiteral("0.00ms now")));
    EXPECT_TRUE(rowText(harness, "arena-perf-dropped").contains(QStringLiteral("0/0 frames")));
    EXPECT_EQ(rowText(harness, "arena-perf-verdict"), QStringLiteral("60 fps gate: FAIL"));
    EXPECT_TRUE(harness.findChild<QLabel*>(QStringLiteral("arena-perf-verdict"))
                    ->styleSheet()
                    .contains(QStringLiteral("#ff9f0a")));
    EXPECT_EQ(rowText(harness, "arena-perf-fov"), QStringLiteral("FOV parity: pending (no viewport yet)"));

    harness.show();
    // Play until a projectile is in flight and the panel has counted it.
    QElapsedTimer clock;
    clock.start();
    bool counted = false;
    while (!counted && clock.elapsed() < 60000) {
        play(100);
        const QString scene = rowText(harness, "arena-perf-scene");
        // The space before the zero matters: "10 projectiles" contains "0 projectiles" but not " 0
        // projectiles", so ten still count. The second check keeps an empty or missing row from
        // passing as success.
        counted = !scene.contains(QStringLiteral(" 0 projectiles")) && scene.contains(QStringLiteral("projectiles"));
    }
    EXPECT_TRUE(counted) << rowText(harness, "arena-perf-scene").toStdString();
    // Compared once projectiles have been counted, so the overlay is empty during play and not
    // merely before it.
    EXPECT_EQ(harness.shownOverlay(), ArenaOverlayEvents{});
    EXPECT_TRUE(rowText(harness, "arena-perf-fov").startsWith(QStringLiteral("FOV parity: PASS")))
        << rowText(harness, "arena-perf-fov").toStdString();
}

TEST_F(ArenaPerformanceHarnessTest, AnEndedDrillRestartsWithTheNextRunCount) {
    ArenaPerformanceHarness harness(fatalScenario(), ArenaHarnessDriver::displayLink, ArenaHarnessLayers::parse(""),
                                    main, worker);
    harness.show();
    QElapsedTimer clock;
    clock.start();
    // Ends at the second run or after 90 seconds; the assertion below tells the two apart.
    while (harness.runCount() < 2 && clock.elapsed() < 90000) {
        play(100);
    }
    ASSERT_GE(harness.runCount(), 2);
    play(300);
    // The probe overlay outlines the round-tripping tiles in cyan on the drawn frame.
    const QImage frame = harness.glView()->grabFramebuffer();
    int cyan = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor colour = frame.pixelColor(x, y);
            // Low red with high green and blue counts as cyan: (0, 255, 255) adds 1, while white
            // (255, 255, 255) fails on red and adds 0.
            cyan += colour.red() < 80 && colour.green() > 180 && colour.blue() > 180 ? 1 : 0;
        }
    }
    EXPECT_GT(cyan, 1000);
    // For review by eye.
    frame.save(QString::fromLocal8Bit(qgetenv("ORVANE_TEST_OUTPUT_DIR")) +
               QStringLiteral("/arena-performance-harness.png"));
    // Asks for the count again instead of expecting 2, as the drill may have restarted once more
    // in the meantime.
    EXPECT_TRUE(rowText(harness, "arena-perf-header").contains(QStringLiteral("run %1").arg(harness.runCount())))
        << rowText(harness, "arena-perf-header").toStdString();
}

// The real executable with the gate set: the harness plays, logs its figures
// and leaves the data folder as it found it.
TEST(ArenaPerformanceHarnessProcess, GateOpensTheHarnessAndTouchesNoData) {
    testing::TempDirectory data;
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_ARENA_PERF"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt reads this as category, level and value: it switches on the info messages of
    // ArenaPerformance.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("ArenaPerformance.info=true"));
    environment.remove(QStringLiteral("ORVANE_UNIT_TESTING"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.start(QStringLiteral(ORVANE_RS_EXECUTABLE),
              {QStringLiteral("--data-dir"), QString::fromStdString(data.path().string())});
    ASSERT_TRUE(app.waitForStarted(10000));

    QByteArray errors;
    QString logLine;
    QElapsedTimer clock;
    clock.start();
    // The line comes every 5 s; a loaded machine may draw slowly, so allow more.
    while (logLine.isEmpty() && clock.elapsed() < 60000 && app.state() == QProcess::Running) {
        app.waitForReadyRead(500);
        // Output is added to one buffer that is split afresh on each pass, so a line cut before "
        // fov=" is passed over until a later read completes it.
        errors += app.readAllStandardError();
        for (const QByteArray& line : errors.split('\n')) {
            const QString text = QString::fromUtf8(line);
            const int start = text.indexOf(QStringLiteral("arena-perf seconds="));
            if (start >= 0 && text.contains(QStringLiteral(" fov="))) {
                logLine = text.mid(start);
            }
        }
    }
    // Read before the process is ended, since afterwards the state could not tell a crash from the
    // test's own shutdown. The assertions also wait until then, so a failing one leaves no
    // application running.
    const bool wasRunning = app.state() == QProcess::Running;
    testing::endAppProcess(app);
    ASSERT_TRUE(wasRunning) << errors.right(2000).toStdString();
    ASSERT_FALSE(logLine.isEmpty()) << errors.right(2000).toStdString();
    EXPECT_TRUE(logLine.contains(QStringLiteral("scenario=multi-jad-6"))) << logLine.toStdString();
    // The \1 repeats the first number, so both sides of the slash must agree: 12/12 matches and
    // 11/12 does not. The closing $ allows nothing after the verdict.
    EXPECT_TRUE(logLine.contains(
        QRegularExpression(QStringLiteral("fov=FOV parity: PASS (\\d+)/\\1 on-screen probe tiles round-trip$"))))
        << logLine.toStdString();
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

}  // namespace
}  // namespace orvane::arena_harness_gl_tests
