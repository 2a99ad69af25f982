// The attempts screen's trend charts over a player's real record: the real
// model over the player-sized store (about 2,000 sessions, 100,000 events)
// with 1,000 recorded fights written into its copy, read back through the
// adapter the application uses. Prints its anchor from the same run: bare
// labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <string>

#include "../AttemptHistory.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "events/EncounterCatalog.h"
#include "features/attempts/AttemptFilters.h"
#include "features/attempts/AttemptsPageContent.h"
#include "model/shell/DevAppAttemptsToolModel.h"
#include "screens/attempts/AttemptTrendCharts.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Building the five panels from the page's content of freshly loaded trends
// (the filtered lists and every series made from the thousand fights) and
// painting the grid once, as a reload of the attempts screen does.
void BM_RebuildAndPaintAttemptTrendChartsThousandAttempts(benchmark::State& state) {
    const auto nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    bench::BenchAppModel live("trendcharts", bench::kPlayerSizedEvents, 2, [nowMs](DevAppModelCollaborators& c) {
        bench::fillAttemptHistory(*c.dataDirectory / "player.db", {.profileID = "bench",
                                                                   .attempts = 1'000,
                                                                   .impactsPerAttempt = 60,
                                                                   .suppliesPerAttempt = 20,
                                                                   .practiceResults = 100,
                                                                   .firstStartMs = nowMs - 1'001LL * 3'600'000});
    });
    live.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    DevAppAttemptsToolModel page(live.model(), nullptr);
    bool loaded = false;
    startDetached([](AttemptsToolModel& m, bool& done) -> Task<void> {
        co_await m.loadTrends(std::nullopt);
        done = true;
    }(page, loaded));
    bench::spinEventLoopUntil([&] { return loaded; });
    const AttemptTrendsModel& trends = page.trends();
    AttemptFilters filters(EncounterCatalog::bundled());
    QImage target(1000, 900, QImage::Format_ARGB32_Premultiplied);
    std::size_t waves = 0;
    for (auto _ : state) {
        const auto content = AttemptsPageContent::make(filters, trends.attempts(), trends.attemptDetails(),
                                                       trends.attemptsIssue(), page.now());
        AttemptTrendCharts charts(content.trends, content.personalBestWave, content.includesManualAttempts);
        OrvaneTheme::applyScheme(&charts, true);
        charts.setAttribute(Qt::WA_DontShowOnScreen);
        charts.resize(1000, 900);
        charts.show();
        QPainter painter(&target);
        charts.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
        waves = content.trends.waves.size();
    }
    state.counters["attempts"] = static_cast<double>(trends.attempts().size());
    state.counters["wave_points"] = static_cast<double>(waves);
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    // Five panels of a title, a sentence and a chart's axis labels each.
    state.counters["anchor_bare_50_labels_ms"] = bench::bareLabelsFirstPaintMs(50, QSize(1000, 900));
}
BENCHMARK(BM_RebuildAndPaintAttemptTrendChartsThousandAttempts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
