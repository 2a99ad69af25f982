/*
 * Checks that a system-wide key combination is claimed once and that a press of it runs a toggle
 * action. An offscreen run covers the refusal without X11, and a fake hot key covers install
 * results and repeated installs. The last test starts a separate probe process under a virtual X
 * display, sends it keys with xdotool and counts the toggle lines it prints. That test skips
 * itself where its tools are absent.
 */
#include "screens/hotkey/GlobalHotKeyMonitor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "platform/GlobalHotKeyMatch.h"
#include "support/FakeGlobalHotKey.h"
#include "support/VirtualDisplay.h"

namespace orvane {
namespace {

TEST(GlobalHotKeyMonitor, WithoutX11ItReportsTheHotKeyUnavailable) {
    // The test binary runs offscreen.
    EXPECT_EQ(GlobalHotKeyMonitor::install([] {}), GlobalHotKeyMonitor::Status::unavailableWithoutX11);
    // The conversion to std::string makes this compare characters; a bare C string would be
    // compared by address.
    EXPECT_NE(std::string(GlobalHotKeyMonitor::statusText(GlobalHotKeyMonitor::status())), "");
}

TEST(GlobalHotKeyMonitor, OverAHotKeyCtrlAltEToggles) {
    testing::FakeGlobalHotKey hotKey;
    int toggles = 0;
    EXPECT_EQ(GlobalHotKeyMonitor::install(hotKey, [&toggles] { ++toggles; }), GlobalHotKeyMonitor::Status::installed);
    EXPECT_EQ(hotKey.combination, GlobalHotKeyMatch::controlAltE);
    hotKey.press();
    hotKey.press();
    EXPECT_EQ(toggles, 2);

    // A later install keeps the first action and asks nothing of the desktop.
    int later = 0;
    EXPECT_EQ(GlobalHotKeyMonitor::install(hotKey, [&later] { ++later; }), GlobalHotKeyMonitor::Status::installed);
    hotKey.press();
    EXPECT_EQ(hotKey.installs, 1);
    EXPECT_EQ(toggles, 3);
    EXPECT_EQ(later, 0);
}

TEST(GlobalHotKeyMonitor, WhereTheDesktopRefusesALaterInstallAsksAgain) {
    using Status = GlobalHotKeyMonitor::Status;
    // Neither refusal may be remembered as final: the same hot key must install once its answer
    // changes.
    for (const auto refusal : {Status::unavailableWithoutX11, Status::grabRefused}) {
        testing::FakeGlobalHotKey hotKey;
        hotKey.answer = refusal;
        EXPECT_EQ(GlobalHotKeyMonitor::install(hotKey, [] {}), refusal);
        EXPECT_NE(std::string(GlobalHotKeyMonitor::statusText(refusal)),
                  GlobalHotKeyMonitor::statusText(Status::installed));
        hotKey.answer = Status::installed;
        EXPECT_EQ(GlobalHotKeyMonitor::install(hotKey, [] {}), Status::installed);
        // Both the refused call and the retry reached the fake, whereas after a success the count
        // stays at 1.
        EXPECT_EQ(hotKey.installs, 2);
    }
}

using testing::VirtualDisplay;

TEST(GlobalHotKeyMonitor, UnderXvfbEachPressTogglesOnce) {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString probePath = QStringLiteral(ORVANE_HOTKEY_PROBE);
    if (xdotool.isEmpty() || !QFile::exists(probePath)) {
        GTEST_SKIP() << "needs xdotool and the probe";
    }
    VirtualDisplay display;
    if (!display.start()) {
        GTEST_SKIP() << "no Xvfb";
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The probe and xdotool share this environment, since a key sent to another display would not
    // reach the probe.
    environment.insert(QStringLiteral("DISPLAY"), display.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(probePath, {});
    ASSERT_TRUE(probe.waitForStarted(5000));
    QByteArray output;
    // Output may come in pieces, so it gathers until the word appears; ten seconds without new
    // output also end the loop.
    while (!output.contains("ready") && probe.waitForReadyRead(10000)) {
        output += probe.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("ready 1")) << output.toStdString();

    // ASSERT leaves only this lambda, so after a failed key press the caller still goes on to
    // count, with the failure recorded.
    const auto press = [&](const QString& keys) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(xdotool, {QStringLiteral("key"), keys});
        ASSERT_TRUE(tool.waitForFinished(10000));
        ASSERT_EQ(tool.exitCode(), 0);
    };
    const auto togglesAfter = [&](const QString& keys) {
        // Dropping earlier output limits the count to this press, so a second ctrl+alt+e gives 1
        // again, not 2.
        output.clear();
        press(keys);
        // A toggle line arrives well within this; no line arrives for a key
        // that does not match.
        while (probe.waitForReadyRead(1500)) {
            output += probe.readAllStandardOutput();
        }
        output += probe.readAllStandardOutput();
        return output.count("toggle");
    };
    EXPECT_EQ(togglesAfter(QStringLiteral("ctrl+alt+e")), 1);
    EXPECT_EQ(togglesAfter(QStringLiteral("ctrl+alt+e")), 1);
    EXPECT_EQ(togglesAfter(QStringLiteral("ctrl+alt+shift+e")), 0);
    EXPECT_EQ(togglesAfter(QStringLiteral("ctrl+e")), 0);

    probe.terminate();
    probe.waitForFinished(5000);
}

}  // namespace
}  // namespace orvane
