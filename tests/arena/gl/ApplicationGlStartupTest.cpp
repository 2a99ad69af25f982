// The real executable on a real X display: a run that shows no GL view has not
// loaded the GL driver (tens of MB resident on every machine, more with LLVM).
#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "support/EndAppProcess.h"
#include "support/TempDirectory.h"

namespace orvane::application_gl_startup_tests {
namespace {

// The GL vendor libraries and drivers a context brings in (the dispatch
// libraries the executable links are always there).
QStringList glDriverMappings(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(maps unreadable)")};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if ((text.contains(QStringLiteral("_dri.so")) || text.contains(QStringLiteral("libGLX_mesa")) ||
             text.contains(QStringLiteral("libEGL_mesa")) || text.contains(QStringLiteral("libLLVM"))) &&
            !found.contains(text.section(QLatin1Char(' '), -1))) {
            found << text.section(QLatin1Char(' '), -1);
        }
    }
    return found;
}

TEST(ApplicationGlStartup, TheWindowShowsWithoutLoadingTheGlDriver) {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/setup-deps.sh installs it)";
    }
    orvane::testing::TempDirectory data;
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(data.path().string()));
    environment.remove(QStringLiteral("ORVANE_UNIT_TESTING"));
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(ORVANE_RS_EXECUTABLE),
              {QStringLiteral("--data-dir"), QString::fromStdString(data.path().string())});
    ASSERT_TRUE(app.waitForStarted(10000));

    // Waits until the main window is mapped, so start-up is behind us.
    QProcess search;
    search.start(xdotool, {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(app.processId())});
    const bool mapped = search.waitForFinished(60000) && search.exitCode() == 0;
    const QStringList drivers = glDriverMappings(app.processId());
    const bool running = app.state() == QProcess::Running;
    search.kill();
    orvane::testing::endAppProcess(app);

    ASSERT_TRUE(running) << app.readAllStandardError().right(2000).toStdString();
    ASSERT_TRUE(mapped) << "the window was not shown";
    EXPECT_TRUE(drivers.isEmpty()) << drivers.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace orvane::application_gl_startup_tests
