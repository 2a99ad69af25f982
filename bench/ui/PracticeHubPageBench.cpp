// The Tools tab's practice page over the real model on the player-sized
// store (about 2,000 sessions, 100,000 events) with recorded fights and 100
// practice results written into its copy, through the adapter the
// application uses. Prints its anchor from the same run: bare labels to
// their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <vector>

#include "../AttemptHistory.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "model/shell/DevAppPracticeHubModel.h"
#include "practice/PracticeTrainersView.h"
#include "storage/sqlite/Connection.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The application's adapter, counting the page's "loads done" notice so
// that the benchmark knows when the page has what it asked for.
class CountedPracticeHubModel final : public PracticeHubModel {
public:
    explicit CountedPracticeHubModel(PracticeHubModel& inner) : inner_(inner) {}
    PracticeTrainersModel& practice() override { return inner_.practice(); }
    std::vector<SimResult> simResults() const override { return inner_.simResults(); }
    std::optional<std::string> simResultsIssue() const override { return inner_.simResultsIssue(); }
    std::optional<HiscoreSnapshot> currentSnapshot() const override { return inner_.currentSnapshot(); }
    UserDefaults& userDefaults() override { return inner_.userDefaults(); }
    TrainerResultStore& trainerResults() override { return inner_.trainerResults(); }
    Task<void> loadSimResults() override { return inner_.loadSimResults(); }
    Task<void> loadWeaknessProfile() override { return inner_.loadWeaknessProfile(); }
    void announceChange() override {
        ++announced;
        inner_.announceChange();
    }
    Signal<>& changed() override { return inner_.changed(); }

    int announced = 0;

private:
    PracticeHubModel& inner_;
};

// Fights with missed prayers for the weakness ranking, and 100 practice
// results of the shipped scenarios.
void fillPracticeHubBenchStore(const std::filesystem::path& folder) {
    const auto nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    bench::fillAttemptHistory(folder / "player.db", {.profileID = "bench",
                                                     .attempts = 30,
                                                     .impactsPerAttempt = 300,
                                                     .suppliesPerAttempt = 100,
                                                     .practiceResults = 100,
                                                     .firstStartMs = nowMs - 31 * 3'600'000});
    sqlite::Connection db(folder / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
    db.execute(
        "UPDATE sim_result SET scenario_slug = CASE rowid % 4 WHEN 0 THEN 'single-jad' WHEN 1 THEN 'multi-jad-6' "
        "WHEN 2 THEN 'legacy-jad' ELSE 'legacy-sol' END");
}

// From showing the Tools tab's practice page to the page complete: the page
// built (recommendations, every scenario card, the history's charts, the
// three classic trainers), laid out and painted into an image at 1280 x 900,
// then the practice results and weakness ranking it asks for read from the
// store and the page painted again with them. first_paint_median_ms is the
// first of those paints.
void BM_PracticeHubFirstPaint(benchmark::State& state) {
    bench::BenchAppModel live("practicehub", bench::kPlayerSizedEvents, 2,
                              [](DevAppModelCollaborators& c) { fillPracticeHubBenchStore(*c.dataDirectory); });
    live.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    DevAppPracticeHubModel adapter(live.model(), *live.model().userDefaults());
    CountedPracticeHubModel model(adapter);
    const QSize size(1280, 900);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> firstPaints;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int announcedBefore = model.announced;
        PracticeTrainersView view(model);
        OrvaneTheme::applyScheme(&view, true);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(size);
        view.show();
        {
            QPainter painter(&target);
            view.render(&painter);
        }
        firstPaints.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        bench::spinEventLoopUntil([&] { return model.announced != announcedBefore; });
        QEventLoop loop;
        while (loop.processEvents(QEventLoop::AllEvents)) {
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            QPainter painter(&target);
            view.render(&painter);
        }
        benchmark::DoNotOptimize(target.bits());
    }
    state.counters["first_paint_median_ms"] = bench::medianMs(firstPaints);
    state.counters["scenarios"] = static_cast<double>(model.practice().scenarios().size());
    state.counters["sim_results"] = static_cast<double>(model.simResults().size());
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    state.counters["anchor_bare_labels_ms"] = bench::bareLabelsFirstPaintMs(60, size);
}
BENCHMARK(BM_PracticeHubFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
