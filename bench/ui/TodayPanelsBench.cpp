// The Today page's panels repainted in full, as an expose or a scroll
// repaints them: the page the application shows, over the real model on the
// player-sized store (about 2,000 sessions, 100,000 events) with a busy
// player's routines, goals, timers, snapshots and fights written into its
// copy, through the adapter the application uses. Prints its anchor from
// the same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "TodayBenchStore.h"
#include "model/shell/DevAppTodayPageModel.h"
#include "screens/today/TodayView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// A 1280 x 800 window of the Today page with its panels full, repainted in
// full. Target: under 8 ms.
void BM_RepaintSixTodayPanels(benchmark::State& state) {
    const auto now = Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()));
    bench::BenchAppModel live("todaypanels", bench::kPlayerSizedEvents, 2, [now](DevAppModelCollaborators& c) {
        bench::fillTodayBenchStore(*c.dataDirectory, now);
    });
    live.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    DevAppTodayPageModel model(live.model());
    TodayView view(model, [](RootDestination) {});
    OrvaneTheme::applyScheme(&view, true);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(1280, 800);
    view.show();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        view.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
    state.counters["routines"] = static_cast<double>(live.model().routines.get().size());
    state.counters["goals"] = static_cast<double>(live.model().goals.get().size());
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    state.counters["anchor_bare_200_labels_ms"] = bench::bareLabelsFirstPaintMs(200, QSize(1280, 800));
}
BENCHMARK(BM_RepaintSixTodayPanels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
