// The attempts page refreshed as after a recorded fight: the real model
// over the player-sized store (about 2,000 sessions, 100,000 events) with
// 5,000 recorded fights written into its copy, the trends read back from
// the store through the adapter the application uses, and the page the
// application shows rebuilt, laid out and painted. Prints its anchors from
// the same run: one sorted copy of the attempts and bare labels to their
// first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <memory>

#include "../AttemptHistory.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "model/shell/DevAppAttemptsToolModel.h"
#include "screens/attempts/AttemptTrendsView.h"
#include "storage/sqlite/Connection.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The least a refresh must do, one copy of the attempts sorted newest first;
// milliseconds by the wall clock, best of five.
double sortedCopyMs(const std::vector<CombatAttempt>& attempts) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        auto copy = attempts;
        std::sort(copy.begin(), copy.end(),
                  [](const CombatAttempt& a, const CombatAttempt& b) { return a.startedAt > b.startedAt; });
        benchmark::DoNotOptimize(copy.data());
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// 5,000 fights, one an hour up to now, of two encounters in turn, each with
// its prayer checks and supplies.
void fillAttemptsBenchStore(const std::filesystem::path& folder) {
    const auto nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    bench::fillAttemptHistory(folder / "player.db", {.profileID = "bench",
                                                     .attempts = 5'000,
                                                     .impactsPerAttempt = 20,
                                                     .suppliesPerAttempt = 10,
                                                     .practiceResults = 100,
                                                     .firstStartMs = nowMs - 5'001LL * 3'600'000});
    sqlite::Connection db(folder / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
    db.execute("UPDATE attempt SET encounter_slug = 'fortis-colosseum' WHERE rowid % 2 = 0");
}

// One refresh of the attempts page over those fights: the store read of
// the trends (the reload a recorded fight starts), then the filtered
// lists, the summary, the trend series, the comparison and the history
// list rebuilt and the page painted at 1280 x 900. Target: under 16 ms.
void BM_AttemptsPageRefreshFiveThousandAttempts(benchmark::State& state) {
    bench::BenchAppModel live("attemptspage", bench::kPlayerSizedEvents, 2,
                              [](DevAppModelCollaborators& c) { fillAttemptsBenchStore(*c.dataDirectory); });
    live.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    DevAppAttemptsToolModel page(live.model(), nullptr);
    auto view = std::make_unique<AttemptTrendsView>(page);
    OrvaneTheme::applyScheme(view.get(), true);
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(1280, 900);
    view->show();
    bench::turnEventLoopFor(std::chrono::seconds(1));
    QImage target(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        bool loaded = false;
        startDetached([](AttemptsToolModel& m, bool& done) -> Task<void> {
            co_await m.loadTrends(std::nullopt);
            done = true;
        }(page, loaded));
        bench::spinEventLoopUntil([&] { return loaded; });
        QEventLoop loop;
        while (loop.processEvents(QEventLoop::AllEvents)) {
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPainter painter(&target);
        view->render(&painter);
        benchmark::DoNotOptimize(target.bits());
    }
    const auto& attempts = page.trends().attempts.get();
    state.counters["attempts"] = static_cast<double>(attempts.size());
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    state.counters["anchor_sorted_copy_ms"] = sortedCopyMs(attempts);
    state.counters["anchor_bare_200_labels_ms"] = bench::bareLabelsFirstPaintMs(200, QSize(1280, 900));
    view.reset();
}
BENCHMARK(BM_AttemptsPageRefreshFiveThousandAttempts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
