/*
 * Runs the drill page in a real web view and asks the page itself, through JavaScript, what
 * happened. JadWebHarness holds the settings, the web module and the parent widget; each test
 * builds a JadWebRuntimeHost on them and gets its view from make. The page runs on its own clock,
 * so tests poll it with waitInPage, which repeats evaluateInPage until a condition holds, before
 * they read values or send keys. Settings for a page are written before make is called, as its
 * start options come from them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>

#include <memory>

#include "features/practice/JadRuntimeScript.h"
#include "foundation/ResourceLocator.h"
#include "foundation/UserDefaults.h"
#include "platform/desktop/JadWebModule.h"
#include "practice/JadWebRuntimeHost.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

// The test run's environment names the web module to load, so the tests themselves know no build
// path.
QString jadModulePath() { return qEnvironmentVariable("ORVANE_JAD_WEB_MODULE"); }

// The page's answer to `script`, waiting up to 10 s.
QVariant evaluateInPage(QWebEngineView* view, const QString& script) {
    // Stays invalid if no answer comes in time, which callers then read as false, 0 or an empty
    // string.
    QVariant answer;
    bool answered = false;
    QEventLoop loop;
    view->page()->runJavaScript(script, [&](const QVariant& value) {
        answer = value;
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // An answer that came before the loop started has already called quit to no effect; entering
    // the loop then would wait out the full 10 s.
    if (!answered) {
        loop.exec();
    }
    return answer;
}

// Waits until `script` evaluates to true, up to `milliseconds`.
bool waitInPage(QWebEngineView* view, const QString& script, int milliseconds = 15000) {
    // Counts the pauses between tries: the default 15000 allows 150 tries, and the time the page
    // takes to answer comes on top.
    for (int waited = 0; waited < milliseconds; waited += 100) {
        if (evaluateInPage(view, script).toBool()) {
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

// Returns void because ASSERT_TRUE needs that. A failure here ends this helper but not the test
// that called it. The file is flushed and closed when it goes out of scope.
void writeJadFixture(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct JadWebHarness {
    JadWebHarness() : module(jadModulePath()) { host.resize(900, 700); }
    QWebEngineView* make(JadWebRuntimeHost& runtimeHost, std::uint64_t seed) {
        QWidget* view = runtimeHost.makeRuntimeView(seed, &host);
        view->resize(900, 700);
        view->show();
        host.show();
        // Null when the host made something other than a web view, such as the plain label, so the
        // tests assert on it and print the module's error text.
        return qobject_cast<QWebEngineView*>(view);
    }
    UserDefaults defaults;
    JadWebModule module;
    // Declared last and so destroyed first: a view still parented to it goes before the module and
    // the settings do.
    QWidget host;
};

TEST(JadClientRuntimeView, WithoutTheRuntimeTheFallbackSentenceShows) {
    JadWebHarness harness;
    const testing::TempDirectory emptyFolder;
    // Two ways to lack the runtime: no folder found at all, and a folder that exists but is empty.
    for (const std::optional<std::filesystem::path>& folder :
         {std::optional<std::filesystem::path>(), std::optional(emptyFolder.path())}) {
        JadWebRuntimeHost host(harness.defaults, harness.module, [folder] { return folder; });
        QWebEngineView* view = harness.make(host, 1);
        ASSERT_NE(view, nullptr) << harness.module.errorText().toStdString();
        EXPECT_EQ(view->objectName(), "tools.practice.jadClientRuntime");
        EXPECT_TRUE(waitInPage(view,
                               "document.body && document.body.innerText.trim() === "
                               "'Jad client runtime is missing. Run make build.'"));
        // Removed before the next round, so the parent never holds two views at once.
        delete view;
    }

    // Without the web module itself, the same sentence in a plain label.
    JadWebModule missing(QStringLiteral("/nonexistent/orvane-jad-web.so"));
    JadWebRuntimeHost host(harness.defaults, missing);
    std::unique_ptr<QWidget> label(host.makeRuntimeView(1, nullptr));
    EXPECT_EQ(qobject_cast<QWebEngineView*>(label.get()), nullptr);
    // Read through properties, so the test depends on what the widget shows and not on its class.
    EXPECT_EQ(label->property("text").toString(), "Jad client runtime is missing. Run make build.");
    // Plain text keeps the sentence from being interpreted as markup.
    EXPECT_EQ(label->property("textFormat").toInt(), static_cast<int>(Qt::PlainText));
}

TEST(JadClientRuntimeView, EachSessionsPageStartsFromItsOwnSeed) {
    JadWebHarness harness;
    const auto runtime = ResourceLocator::find("JadRuntime");
    ASSERT_TRUE(runtime) << "resources/JadRuntime is missing";
    JadWebRuntimeHost host(harness.defaults, harness.module, [runtime] { return runtime; });

    // These three settings serve one session: the first page uses them, and the second page below
    // must find none of them.
    harness.defaults.setValue(JadRuntimeScript::autoStartKey, Json(true));
    harness.defaults.setValue(JadRuntimeScript::pauseAfterTickKey, Json(3));
    harness.defaults.setValue(JadRuntimeScript::contextActorIDKey, Json("jad-1-healer-4"));
    QWebEngineView* first = harness.make(host, 1734480000123ULL);
    ASSERT_NE(first, nullptr) << harness.module.errorText().toStdString();
    ASSERT_TRUE(waitInPage(first, "!!window.orvaneJadDrill"));
    // Compared as a double because the seed is too large for a 32-bit int; it is well below 2^53,
    // so a JavaScript number holds it exactly.
    EXPECT_EQ(evaluateInPage(first, "window.orvaneJadDrill.seed").toDouble(), 1734480000123.0);
    EXPECT_EQ(evaluateInPage(first, "document.getElementById('seed').textContent").toString(), "Seed 1734480000123");
    EXPECT_TRUE(
        evaluateInPage(first, "document.getElementById('jad-1-healer-4').classList.contains('context')").toBool());
    // Started at once and paused itself after tick 3, at 600 ms a tick.
    EXPECT_TRUE(waitInPage(first, "window.orvaneJadDrill.tick === 3 && !window.orvaneJadDrill.running", 10000));
    // Longer than one 600 ms tick, so a drill that had not really paused would have reached tick
    // 4.
    QTest::qWait(900);
    EXPECT_EQ(evaluateInPage(first, "window.orvaneJadDrill.tick").toInt(), 3);
    // Ctrl with the wheel does not zoom the page.
    QWidget* surface = first->focusProxy() ? first->focusProxy() : first;
    const QPointF inside(200, 200);
    // An angle of 480 is four notches of an ordinary wheel at 120 each, enough for a zoom to show
    // clearly.
    QWheelEvent zoomIn(inside, first->mapToGlobal(inside), QPoint(), QPoint(0, 480), Qt::NoButton, Qt::ControlModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &zoomIn);
    QTest::qWait(300);
    EXPECT_DOUBLE_EQ(first->zoomFactor(), 1.0);
    // For review: the page as the drill screen shows it.
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    harness.host.screen()->grabWindow(harness.host.winId()).save(folder + "/jad-runtime-page.png");
    delete first;

    // The next session gets a new page with its own seed and no hooks left.
    QWebEngineView* second = harness.make(host, 42);
    ASSERT_TRUE(waitInPage(second, "!!window.orvaneJadDrill"));
    EXPECT_EQ(evaluateInPage(second, "window.orvaneJadDrill.seed").toInt(), 42);
    // The whole configuration is compared as text, so a start option left over from the first
    // session would show.
    EXPECT_EQ(evaluateInPage(second, "JSON.stringify(window.__ORVANE_JAD_CONFIG__)").toString(),
              R"({"seed":42,"autoStart":false,"pauseAfterTick":null,"contextActorID":null})");
    // Also longer than one tick: a page that started by itself would be at tick 1 by now.
    QTest::qWait(700);
    EXPECT_EQ(evaluateInPage(second, "window.orvaneJadDrill.tick").toInt(), 0) << "no auto-start the second time";
}

TEST(JadClientRuntimeView, ThePageGradesEachHitAgainstThePrayerUp) {
    JadWebHarness harness;
    const auto runtime = ResourceLocator::find("JadRuntime");
    ASSERT_TRUE(runtime);
    JadWebRuntimeHost host(harness.defaults, harness.module, [runtime] { return runtime; });
    harness.defaults.setValue(JadRuntimeScript::autoStartKey, Json(true));
    // Pausing after tick 1 leaves the first hit pending, so its style can be read and answered
    // without racing the clock.
    harness.defaults.setValue(JadRuntimeScript::pauseAfterTickKey, Json(1));
    QWebEngineView* view = harness.make(host, 9001);
    ASSERT_NE(view, nullptr);
    // Jad 1 cues on tick 1 and its hit lands on tick 4; Jad 2 cues on tick 4 and lands on tick 7.
    ASSERT_TRUE(waitInPage(view,
                           "!!window.orvaneJadDrill && window.orvaneJadDrill.tick === 1 && "
                           "!window.orvaneJadDrill.running"));
    // The seed decides the style, so the test asks the page for it and does not assume one.
    const QString style = evaluateInPage(view, "window.orvaneJadDrill.pending[0].style").toString();
    ASSERT_TRUE(style == "magic" || style == "ranged") << style.toStdString();
    view->setFocus();
    QTest::keyClick(view->focusProxy() ? view->focusProxy() : view, style == "magic" ? Qt::Key_1 : Qt::Key_2);
    // Waits until the page has taken the key, as resuming earlier could let the hit land before
    // the prayer is up.
    ASSERT_TRUE(waitInPage(view, QStringLiteral("window.orvaneJadDrill.prayer === '%1'").arg(style)));
    // Resumes the paused drill, which then runs on through ticks 4 and 7.
    evaluateInPage(view, "document.getElementById('toggle').click()");
    ASSERT_TRUE(waitInPage(view, "window.orvaneJadDrill.tick >= 4", 8000));
    // Pressed once the first hit has been graded and before the second lands on tick 7, so the
    // second is graded wrong whichever style it has.
    QTest::keyClick(view->focusProxy() ? view->focusProxy() : view, Qt::Key_3);
    ASSERT_TRUE(waitInPage(view, "window.orvaneJadDrill.tick >= 7", 8000));
    // Two hits graded, one of them right: the prayer matched on tick 4 and not on tick 7.
    EXPECT_EQ(evaluateInPage(view, "window.orvaneJadDrill.correct + '/' + window.orvaneJadDrill.graded").toString(),
              "1/2");
    EXPECT_EQ(evaluateInPage(view, "document.getElementById('accuracy').textContent").toString(),
              "Accuracy 1 / 2 (50%)");
}

TEST(JadClientRuntimeView, NothingLeavesTheRuntimeFolder) {
    JadWebHarness harness;
    const testing::TempDirectory scratch;
    const QString root = QString::fromStdString(scratch.path().string());
    const QString folder = root + "/JadRuntime";
    // The runtime folder sits one level below the scratch root, so the outside files are real,
    // readable neighbours and a failed load is not just a missing file.
    ASSERT_TRUE(QDir().mkpath(folder));
    writeJadFixture(root + "/outside.html", "<title>Outside</title>");
    writeJadFixture(root + "/outside.js", "window.leaked = true;");
    writeJadFixture(folder + "/inside.js", "window.insideLoaded = true;");
    writeJadFixture(folder + "/other.html", "<title>Other</title><p>Inside the folder</p>");
    const QString outsideURL = QUrl::fromLocalFile(root + "/outside.html").toString();
    // The page tries each way out: a web address, an absolute file link, a relative climb, a data
    // page, a script from outside and a new window. It also holds a link and a script from inside
    // the folder, which have to work.
    writeJadFixture(folder + "/index.html", ("<title>Index</title>"
                                             "<a id='web' href='https://example.com/'>web</a>"
                                             "<a id='outside' href='" +
                                             outsideURL +
                                             "'>outside</a>"
                                             "<a id='climb' href='../outside.html'>climb</a>"
                                             "<a id='data' href='data:text/html,<title>Data</title>'>data</a>"
                                             "<a id='inside' href='other.html'>inside</a>"
                                             "<script src='inside.js'></script>"
                                             "<script src='" +
                                             QUrl::fromLocalFile(root + "/outside.js").toString() +
                                             "'></script>"
                                             "<script>window.opened = window.open('other.html');</script>")
                                                .toUtf8());
    JadWebRuntimeHost host(harness.defaults, harness.module,
                           [&] { return std::optional(scratch.path() / "JadRuntime"); });
    QWebEngineView* view = harness.make(host, 7);
    ASSERT_NE(view, nullptr) << harness.module.errorText().toStdString();
    // Complete means that both script tags have loaded or failed, so the checks on them below are
    // final.
    ASSERT_TRUE(waitInPage(view, "document.title === 'Index' && document.readyState === 'complete'"));
    // Shows that scripts from files do run here; without it the next check would also pass on a
    // page that runs none.
    EXPECT_TRUE(evaluateInPage(view, "window.insideLoaded === true").toBool());
    EXPECT_TRUE(evaluateInPage(view, "window.leaked === undefined").toBool()) << "a script outside the folder ran";
    // window.open returns null when no window was made.
    EXPECT_TRUE(evaluateInPage(view, "window.opened === null").toBool()) << "a window was opened";

    for (const char* link : {"web", "outside", "climb", "data"}) {
        evaluateInPage(view, QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(link)));
        // A refused link gives no sign to wait for, so the test allows 1.5 s in which a navigation
        // would have shown.
        QTest::qWait(1500);
        EXPECT_EQ(evaluateInPage(view, "document.title").toString(), "Index") << link;
        // The title could stay the same while the address changed, so both are checked.
        EXPECT_TRUE(view->url().path().endsWith("/JadRuntime/index.html")) << link;
    }
    // Comes last because it leaves the index page. It proves that links inside the folder still
    // work, so the four above were stopped for where they lead.
    evaluateInPage(view, "document.getElementById('inside').click()");
    EXPECT_TRUE(waitInPage(view, "document.title === 'Other'"));
    EXPECT_TRUE(view->url().path().endsWith("/JadRuntime/other.html"));
}

}  // namespace
}  // namespace orvane
