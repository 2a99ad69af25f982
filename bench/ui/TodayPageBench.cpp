// The Today page as the player meets it after a model change: every read-out
// evaluated and the whole column built, laid out and painted, over a busy
// profile's store of months of play. Prints its anchor from the same run:
// bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "TodayBenchStore.h"
#include "model/shell/DevAppTodayPageModel.h"
#include "screens/today/TodayView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

void todayBenchPaint(QWidget& view, QImage& target) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPainter painter(&target);
    view.render(&painter);
}

// The whole page rebuilt (read-outs and widgets) and painted at 1440 x 900,
// wide arrangement, over the player-sized store (about 2,000 sessions,
// 100,000 events) with the records above. Target: under 16 ms.
void BM_TodayPageRebuild(benchmark::State& state) {
    const auto now = Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()));
    bench::BenchAppModel live("todaypage", bench::kPlayerSizedEvents, 2, [now](DevAppModelCollaborators& c) {
        bench::fillTodayBenchStore(*c.dataDirectory, now);
    });
    live.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    DevAppModel& model = live.model();
    DevAppTodayPageModel page(model);
    TodayView view(page, [](RootDestination) {});
    OrvaneTheme::applyScheme(&view, true);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(1440, 900);
    view.show();
    QCoreApplication::processEvents();
    QImage target(1440, 900, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> rebuilds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view.rebuild();
        todayBenchPaint(view, target);
        rebuilds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        benchmark::DoNotOptimize(target.bits());
    }
    state.counters["rebuild_median_ms"] = bench::medianMs(rebuilds);
    state.counters["recent_events"] = static_cast<double>(model.recentEvents.get().size());
    state.counters["snapshots"] = static_cast<double>(model.snapshots.get().size());
    state.counters["mistakes"] = static_cast<double>(model.mistakeEvents.get().size());
    state.counters["routines"] = static_cast<double>(model.routines.get().size());
    state.counters["goals"] = static_cast<double>(model.goals.get().size());
    state.counters["anchor_bare_200_labels_ms"] = bench::bareLabelsFirstPaintMs(200, QSize(1440, 900));
}
BENCHMARK(BM_TodayPageRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
