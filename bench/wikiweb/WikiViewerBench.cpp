// The wiki viewer from the button press to the web view's finished load of a
// cached 1 MB page, with no network. Runs under Xvfb: the web engine does not
// paint offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSignalSpy>

#include <nlohmann/json.hpp>

#include "app/RootView.h"
#include "features/shell/PreviewShellModel.h"
#include "features/wiki/WikiBrowserServices.h"
#include "features/wiki/WikiFakes.h"
#include "features/wiki/WikiPageCache.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/SystemClock.h"
#include "platform/ExternalOpener.h"
#include "screens/wiki/WikiBrowserSheet.h"
#include "screens/wiki/WikiOpenButton.h"
#include "support/TempDirectory.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

// Drops every address it is given, so a run opens nothing outside the viewer.
class IgnoringOpener final : public ExternalOpener {
public:
    void open(const std::string&) override {}
};

// Page loads go to the cache, while history and pin calls finish at once and store nothing. It
// holds only a reference, so the cache must outlive it.
class BenchCacheServices final : public WikiBrowserServices {
public:
    explicit BenchCacheServices(WikiPageCache& cache) : cache_(cache) {}
    Task<std::optional<WikiHistoryEntry>> recordPageView(std::string, std::string) override { co_return std::nullopt; }
    Task<WikiCachedPage> loadPage(std::string title, std::string url, std::stop_token stop) override {
        co_return cache_.loadPage(title, url, false, stop);
    }
    Task<void> setPagePinned(std::string, bool, std::optional<std::string>) override { co_return; }

private:
    WikiPageCache& cache_;
};

void BM_WikiButtonToLoadedCachedPage(benchmark::State& state) {
    testing::TempDirectory folder;
    auto transport = std::make_shared<testing::ScriptedWikiTransport>();
    WikiPageCache cache(folder.path(), transport, "bench", std::make_shared<SystemClock>());
    std::string body;
    // Stops at the first whole paragraph that reaches 1,048,576 bytes, so the body overshoots by
    // less than one paragraph.
    while (body.size() < 1024 * 1024) {
        body += "<p>Rune is a metal used to make equipment and armour; it is mined from runite rocks.</p>\n";
    }
    // The JSON library turns a list of pairs that start with strings into an object, so the body
    // ends up under parse, text, "*".
    const nlohmann::json reply{{"parse", {{"title", "Rune"}, {"text", {{"*", body}}}}}};
    transport->script(HTTPTransportResponse(reply.dump(), 200, {}));
    const std::string url = WikiSupport::origin() + "/w/Rune";
    // Loading once before the timed loop uses the scripted reply and fills the cache.
    cache.loadPage("Rune", url);

    BenchCacheServices services(cache);
    PreviewShellModel model;
    model.setWikiBrowserServices(&services);
    RootView root(model);
    if (const QString path = qEnvironmentVariable("ORVANE_WIKI_WEB_MODULE"); !path.isEmpty()) {
        root.setWikiWebModulePath(path);
    }
    root.setExternalOpener(std::make_unique<IgnoringOpener>());
    root.resize(1200, 900);
    root.show();
    // Declared after its parent, the button is destroyed first and leaves the root's child list;
    // the other way round, the root would delete a stack object.
    WikiOpenButton button(*model.wikiPageRequest(), "Rune", url, QStringLiteral("Wiki"), OrvaneButtonRole::secondary,
                          false, &root);
    for (auto _ : state) {
        button.click();
        auto* sheet = root.wikiBrowserSheet();
        // The sheet is looked up after the click, so the spy catches only loads that finish in a
        // later turn of the event loop.
        QSignalSpy loads(sheet, &WikiBrowserSheet::pageLoadFinished);
        while (loads.isEmpty()) {
            // Runs the event loop for up to 30 seconds; false means no signal came.
            if (!loads.wait(30000)) {
                state.SkipWithError("the page never finished loading");
                return;
            }
        }
        // Closing the sheet and handling the events it leaves stay out of the measured time.
        state.PauseTiming();
        sheet->doneButton()->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WikiButtonToLoadedCachedPage)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    // Qt requires this attribute to be set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
