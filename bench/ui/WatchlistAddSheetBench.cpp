// The add-item sheet of the GE watchlist over the real application model and
// the built pack: from a keystroke in the search field to its lines on show,
// the catalogue search running on the worker and its answer coming back
// through the GUI event loop. The anchor from the same run is the same
// catalogue query alone, called directly on the GUI thread.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchAppModel.h"
#include "model/watchlist/DevAppWatchlistPageModel.h"
#include "screens/watchlist/WatchlistAddItemSheet.h"

namespace orvane {
namespace {

using WatchlistBenchClock = std::chrono::steady_clock;

double watchlistBenchMilliseconds(WatchlistBenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WatchlistBenchClock::now() - start).count();
}

// What a player types: each prefix of a few item names, one keystroke each.
std::vector<QString> watchlistTypedPrefixes() {
    std::vector<QString> prefixes;
    for (const char* word : {"abyssal", "dragon", "rune", "nature", "shark", "bandos", "ranarr", "coins"}) {
        const QString text = QString::fromLatin1(word);
        for (qsizetype length = 1; length <= text.size(); ++length) {
            prefixes.push_back(text.left(length));
        }
    }
    return prefixes;
}

double watchlistP95(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() * 95 / 100];
}

// Over the process's booted model of the player-sized store (about 2,000
// sessions, 100,000 events), whose worker the search shares.
void BM_WatchlistAddSheetKeystrokeToList(benchmark::State& state) {
    DevAppModel* model = &bench::playerSizedModel().model();
    if (model->launchIssue() || !model->gameDatabase()) {
        state.SkipWithError("the built pack did not open");
        return;
    }
    DevAppWatchlistPageModel pageModel(*model);
    const auto prefixes = watchlistTypedPrefixes();
    std::vector<double> sheetTimes;
    std::vector<double> queryTimes;
    {
        WatchlistAddItemSheet sheet(pageModel);
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        for (auto _ : state) {
            for (const auto& prefix : prefixes) {
                const auto start = WatchlistBenchClock::now();
                sheet.searchField()->setText(prefix);
                while (sheet.isSearching()) {
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                }
                QCoreApplication::processEvents();
                sheetTimes.push_back(watchlistBenchMilliseconds(start));

                const auto queryStart = WatchlistBenchClock::now();
                benchmark::DoNotOptimize(
                    model->gameDatabase()->searchItemCatalog(prefix.toStdString(), WatchlistAddItemSheet::resultLimit));
                queryTimes.push_back(watchlistBenchMilliseconds(queryStart));
            }
        }
    }
    state.counters["keystroke_to_list_p95_ms"] = watchlistP95(sheetTimes);
    state.counters["anchor_query_alone_p95_ms"] = watchlistP95(queryTimes);
    state.counters["keystrokes"] = static_cast<double>(sheetTimes.size());
}

}  // namespace
}  // namespace orvane

BENCHMARK(orvane::BM_WatchlistAddSheetKeystrokeToList)->Iterations(3)->Unit(benchmark::kMillisecond);
