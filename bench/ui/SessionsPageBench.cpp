// The Sessions page as the player has it open after months of play: the
// real model over a store of 100,000 events in about 2,000 sessions, its
// published sessions, events, loot and deaths. Prints its anchor from the
// same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "model/shell/DevAppSessionsPageModel.h"
#include "screens/sessions/SessionsView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// One rebuild of the page after the model published a change: every row's
// ticker, the groups and the selected session's detail. Target: under 16 ms.
void BM_SessionsPageRebuild(benchmark::State& state) {
    DevAppSessionsPageModel model(bench::playerSizedModel().model());
    SessionsView view(model);
    OrvaneTheme::applyScheme(&view, true);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(1280, 900);
    view.show();
    for (auto _ : state) {
        view.refresh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["sessions"] = static_cast<double>(model.sessions().get().size());
    state.counters["events_shown"] = static_cast<double>(model.recentEvents().get().size());
    state.counters["anchor_bare_200_labels_ms"] = bench::bareLabelsFirstPaintMs(200, QSize(1280, 900));
}
BENCHMARK(BM_SessionsPageRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
