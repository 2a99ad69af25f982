/*
 * Drives the wiki sheet with the real web module against a page cache that is filled from scripted
 * replies and then cut off from the network. A test seeds its pages, goes offline, wraps the cache
 * in CacheServices and opens a sheet, either through the button and RootView or directly through
 * LoneSheet. Pages finish loading in the event loop, so the checks first wait on a
 * pageLoadFinished spy and then read the sheet's state, its text or the screen's pixels. The cache
 * and services are declared before the views that use them, so they outlive them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include "app/RootView.h"
#include "features/shell/PreviewShellModel.h"
#include "features/wiki/WikiBrowserModel.h"
#include "features/wiki/WikiFakes.h"
#include "features/wiki/WikiPageCache.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/SystemClock.h"
#include "platform/ExternalOpener.h"
#include "platform/desktop/WikiWebModule.h"
#include "screens/wiki/WikiBrowserSheet.h"
#include "screens/wiki/WikiOpenButton.h"
#include "support/TempDirectory.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

QString modulePath() { return qEnvironmentVariable("ORVANE_WIKI_WEB_MODULE"); }

// Falls back to the temporary directory when the variable is unset. mkpath also creates missing
// parents and accepts a folder that already exists.
QString outputFolder() {
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    return folder;
}

// Keeps the addresses it is given instead of handing them to the desktop.
class RecordingOpener final : public ExternalOpener {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// The cache itself, called on the main thread, with every view recorded.
class CacheServices final : public WikiBrowserServices {
public:
    // Holds a reference only, so the cache must outlive the services.
    explicit CacheServices(WikiPageCache& cache) : cache_(cache) {}
    // Notes the view for the test to count and returns no history entry.
    Task<std::optional<WikiHistoryEntry>> recordPageView(std::string title, std::string url) override {
        views.emplace_back(std::move(title), std::move(url));
        co_return std::nullopt;
    }
    // Finishes without suspending on anything, so the cache does its work on the calling thread.
    Task<WikiCachedPage> loadPage(std::string title, std::string url, std::stop_token stop) override {
        co_return cache_.loadPage(title, url, false, stop);
    }
    Task<void> setPagePinned(std::string url, bool pinned, std::optional<std::string>) override {
        cache_.setPinned(url, pinned);
        co_return;
    }
    std::vector<std::pair<std::string, std::string>> views;

private:
    WikiPageCache& cache_;
};

// A cache seeded through a scripted wiki, after which every request fails:
// the tests run with no network.
struct SeededCache {
    // The cache is built in the body because it needs the folder's path and the transport, which
    // the test keeps sharing so it can script more replies.
    SeededCache() : transport(std::make_shared<testing::ScriptedWikiTransport>()) {
        cache = std::make_unique<WikiPageCache>(folder.path(), transport, "test", std::make_shared<SystemClock>());
    }
    // The reply must be scripted before loadPage asks for it. The returned page is dropped, as
    // only what the cache keeps from it matters here.
    void seed(const std::string& title, const std::string& body) {
        const nlohmann::json reply{{"parse", {{"title", title}, {"text", {{"*", body}}}}}};
        transport->script(HTTPTransportResponse(reply.dump(), 200, {}));
        cache->loadPage(title, url(title));
    }
    // Called after the last seed, so the failures do not take the place of a page's reply. There
    // are eight of them, which bounds the requests a test may make.
    void goOffline() {
        for (int i = 0; i < 8; ++i) {
            transport->script(testing::ScriptedWikiTransport::unreachable());
        }
    }
    // Only spaces are changed: "Rune platebody" ends in /w/Rune_platebody, the same path the
    // seeded link uses. Other characters are not escaped.
    static std::string url(const std::string& title) {
        std::string path = title;
        for (char& c : path) {
            c = c == ' ' ? '_' : c;
        }
        return WikiSupport::origin() + "/w/" + path;
    }

    // Members are destroyed in reverse order, so the cache goes before the folder it was given.
    testing::TempDirectory folder;
    std::shared_ptr<testing::ScriptedWikiTransport> transport;
    std::unique_ptr<WikiPageCache> cache;
};

QImage screenShot(QWidget& window) { return window.screen()->grabWindow(window.winId()).toImage(); }

// Waits up to 600 times 100 ms, about a minute, and returns early once the count is reached. The
// count is the spy's running total, so the second load of a sheet is awaited with 2, not 1.
bool waitForLoads(QSignalSpy& spy, int count) {
    for (int i = 0; i < 600 && spy.count() < count; ++i) {
        spy.wait(100);
    }
    return spy.count() >= count;
}

TEST(WikiWebModule, LoadsFromItsBuildPlace) {
    WikiWebModule module(modulePath());
    EXPECT_TRUE(module.load()) << module.errorText().toStdString();
}

TEST(WikiWebView, OpensFromTheButtonFollowsWikiLinksAndClosesOnDone) {
    SeededCache seeded;
    // The link is a block 400 pixels high, so a click need not hit the words themselves.
    seeded.seed("Rune", R"(<p><a id="go" href="/w/Rune_platebody" style="display:block;height:400px">)"
                        R"(Rune platebody</a></p>)");
    seeded.seed("Rune platebody", "<p>Body armour.</p>");
    seeded.goOffline();
    CacheServices services(*seeded.cache);
    PreviewShellModel model;
    model.setWikiBrowserServices(&services);
    RootView root(model);
    root.setWikiWebModulePath(modulePath());
    auto opener = std::make_unique<RecordingOpener>();
    root.setExternalOpener(std::move(opener));
    OrvaneTheme::applyScheme(&root, true);
    root.resize(1200, 900);
    root.show();

    // The button is a child of root but lives on the stack. Declared after root, it is destroyed
    // first and leaves root's children before root deletes them.
    WikiOpenButton button(*model.wikiPageRequest(), "Rune", SeededCache::url("Rune"), QStringLiteral("Wiki"),
                          OrvaneButtonRole::secondary, false, &root);
    button.click();
    auto* sheet = root.wikiBrowserSheet();
    ASSERT_NE(sheet, nullptr);
    // The spy is attached after the click, so it counts on the load finishing in a later turn of
    // the event loop.
    QSignalSpy loads(sheet, &WikiBrowserSheet::pageLoadFinished);
    ASSERT_TRUE(waitForLoads(loads, 1));
    EXPECT_TRUE(loads.at(0).at(0).toBool());
    ASSERT_TRUE(sheet->content().badge.has_value());
    EXPECT_EQ(sheet->content().badge->state, FreshnessState::cached);
    EXPECT_FALSE(sheet->backButton()->isVisible());
    // A finished load does not mean a painted page, so the engine gets a moment before the screen
    // is read.
    QTest::qWait(300);

    // The engine paints into the window, not the widget tree: take the screen's pixels.
    const QImage shot = screenShot(*sheet);
    EXPECT_TRUE(shot.save(outputFolder() + "/wiki-sheet-dark.png"));
    // The link is drawn in the page's amber near the top left of the page area.
    bool amber = false;
    // Looks for one pixel whose red exceeds its blue by more than 60. Greys have equal channels
    // and cannot match, so plain text and background greys do not pass for the link.
    for (int y = 90; y < 160 && !amber; ++y) {
        for (int x = 20; x < 220 && !amber; ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            amber = pixel.red() > pixel.blue() + 60;
        }
    }
    EXPECT_TRUE(amber);
    EXPECT_EQ(sheet->content().title, "Rune");

    QWidget* view = sheet->pageDisplay()->widget();
    // The web engine takes input through the view's focus proxy, so a click sent to the outer
    // widget would not reach the page.
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(200, 120));
    ASSERT_TRUE(waitForLoads(loads, 2));
    EXPECT_EQ(sheet->content().title, "Rune platebody");
    EXPECT_TRUE(sheet->backButton()->isVisible());
    // The first view is the opening page, so index 1 is the link that was followed.
    ASSERT_EQ(services.views.size(), 2U);
    EXPECT_EQ(services.views[1].second, WikiSupport::origin() + "/w/Rune_platebody");

    // Done clears the request and root lets go of the sheet, so the old pointer is not used past
    // this click.
    sheet->doneButton()->click();
    EXPECT_FALSE(model.wikiPageRequest()->get().has_value());
    EXPECT_EQ(root.wikiBrowserSheet(), nullptr);
    OrvaneTheme::applyScheme(&root, false);
    button.click();
    auto* again = root.wikiBrowserSheet();
    ASSERT_NE(again, nullptr);
    QSignalSpy againLoads(again, &WikiBrowserSheet::pageLoadFinished);
    ASSERT_TRUE(waitForLoads(againLoads, 1));
    // A reopened sheet starts from the button's page again, without the history of the one before.
    EXPECT_EQ(again->content().title, "Rune");
    EXPECT_FALSE(again->backButton()->isVisible());
    // On the light sheet the page area shows the document's own dark
    // background, once the web process has painted it (later on a busy machine).
    QImage light;
    QColor page;
    // Tries for about five seconds and stops at the first dark centre pixel. The last picture is
    // saved either way, so a failing run leaves something to look at.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTest::qWait(100);
        light = screenShot(*again);
        page = light.pixelColor(light.width() / 2, light.height() / 2);
        if (page.lightness() < 80) {
            break;
        }
    }
    EXPECT_TRUE(light.save(outputFolder() + "/wiki-sheet-light.png"));
    EXPECT_LT(page.lightness(), 80) << page.name().toStdString();
    again->doneButton()->click();
}

// A sheet without RootView. The module and opener come before the sheet because its constructor
// takes both, and they are destroyed after it.
struct LoneSheet {
    explicit LoneSheet(CacheServices& services, const std::string& title)
        : module(modulePath()),
          sheet(std::make_shared<WikiBrowserModel>(services, title, SeededCache::url(title)), module, opener) {
        sheet.resize(900, 700);
    }
    WikiWebModule module;
    RecordingOpener opener;
    WikiBrowserSheet sheet;
};

// The text arrives through a callback, so the event loop has to run until it does. After about
// five seconds without an answer the result is empty.
QString shownText(WikiBrowserSheet& sheet) {
    QString text;
    bool done = false;
    sheet.pageDisplay()->plainText([&](const QString& value) {
        text = value;
        done = true;
    });
    for (int i = 0; i < 100 && !done; ++i) {
        QTest::qWait(50);
    }
    return text;
}

TEST(WikiWebView, ShowsAPageLargerThanADataAddressAllows) {
    SeededCache seeded;
    std::string body;
    // Each paragraph is 73 bytes, so the loop stops after 43,093 of them, just past 3 MiB.
    while (body.size() < 3 * 1024 * 1024) {
        body += "<p>Rune essence is mined at the Essence Mine and crafted into runes.</p>\n";
    }
    // The marker comes last, so finding it shows that the end of the body arrived and not just its
    // start.
    body += "<p>LAST-PARAGRAPH</p>";
    seeded.seed("Rune essence", body);
    seeded.goOffline();
    CacheServices services(*seeded.cache);
    LoneSheet lone(services, "Rune essence");
    QSignalSpy loads(&lone.sheet, &WikiBrowserSheet::pageLoadFinished);
    lone.sheet.show();
    ASSERT_TRUE(waitForLoads(loads, 1));
    EXPECT_TRUE(loads.at(0).at(0).toBool());
    EXPECT_TRUE(shownText(lone.sheet).contains(QStringLiteral("LAST-PARAGRAPH")));
}

TEST(WikiWebView, RunsNoScriptOfThePage) {
    SeededCache seeded;
    // If the script ran, it would replace the whole body with "ran". The original text must
    // therefore remain and those three letters must appear nowhere in the shown text.
    seeded.seed("Scripted", "<p>original text</p><script>document.body.innerHTML='ran'</script>");
    seeded.goOffline();
    CacheServices services(*seeded.cache);
    LoneSheet lone(services, "Scripted");
    QSignalSpy loads(&lone.sheet, &WikiBrowserSheet::pageLoadFinished);
    lone.sheet.show();
    ASSERT_TRUE(waitForLoads(loads, 1));
    const QString text = shownText(lone.sheet);
    EXPECT_TRUE(text.contains(QStringLiteral("original text"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ran"))) << text.toStdString();
}

}  // namespace
}  // namespace orvane
