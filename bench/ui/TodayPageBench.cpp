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

#include "../AttemptHistory.h"
#include "../FixtureWrites.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "model/shell/DevAppTodayPageModel.h"
#include "screens/today/TodayView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// What a busy player keeps beside months of play, written into the store
// before the model opens it: 200 hiscores snapshots, recorded fights with
// their mistakes, 20 routines, 50 goals and 3 grow timers.
void fillTodayBenchStore(const std::filesystem::path& folder, Instant now) {
    // Recorded fights the mistake detectors find about a thousand missed prayers in, a fight an hour up to now.
    const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    bench::fillAttemptHistory(folder / "player.db", {.profileID = "bench",
                                                     .attempts = 30,
                                                     .impactsPerAttempt = 300,
                                                     .suppliesPerAttempt = 100,
                                                     .practiceResults = 100,
                                                     .firstStartMs = nowMs - 31 * 3'600'000});
    SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", now);
    const std::string profile = "bench";
    const std::vector<std::string> skills{"Overall", "Attack", "Strength", "Defence", "Hitpoints",
                                          "Prayer",  "Ranged", "Magic",    "Farming", "Herblore"};
    bench::withoutDiskWaits(store, [&] {
        for (int i = 199; i >= 0; --i) {
            HiscoresFetchResult snapshot;
            snapshot.payload.name = std::string(bench::kPlayerName);
            for (const auto& skill : skills) {
                snapshot.payload.skills.push_back({skill, std::nullopt, 80 - i / 50, 2'000'000 - i * 1'000});
            }
            for (const char* activity : {"Zulrah", "Vorkath", "Collections Logged", "Clue Scrolls (all)"}) {
                snapshot.payload.activities.push_back({activity, std::nullopt, 1'000 - i});
            }
            snapshot.rawJSON = "{}";
            snapshot.endpoint = "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json";
            store.saveHiscoresSnapshot(profile, snapshot, now - std::chrono::hours(6 * i));
        }
        for (int i = 0; i < 20; ++i) {
            PlayerRoutine routine;
            routine.id = "r" + std::to_string(i);
            routine.profileID = profile;
            routine.title = i % 2 == 0 ? "Herb run " + std::to_string(i) : "Bird houses " + std::to_string(i);
            routine.cadence = i % 5 == 0 ? RoutineCadence::weekly : RoutineCadence::daily;
            routine.sort = i;
            for (int s = 0; s < 6; ++s) {
                routine.steps.push_back({routine.id + "-" + std::to_string(s), "Patch", {}, {}, {}, s, false});
            }
            store.createRoutine(routine);
        }
        for (int i = 0; i < 50; ++i) {
            PlayerGoal goal;
            goal.id = "g" + std::to_string(i);
            goal.profileID = profile;
            goal.title = "Goal " + std::to_string(i);
            goal.sort = i;
            goal.createdAt = now - std::chrono::hours(24 * 60);
            goal.target.skill = skills[static_cast<std::size_t>(1 + i % 9)];
            goal.target.level = 90;
            store.createGoal(goal);
            if (i % 10 == 0) {
                store.setGoalState(goal.id, GoalState::completed, now - std::chrono::hours(i));
            }
        }
        for (int i = 0; i < 3; ++i) {
            GrowTimer timer;
            timer.id = "t" + std::to_string(i);
            timer.profileID = profile;
            timer.kind = "herb";
            timer.label = "Ranarr " + std::to_string(i);
            timer.startedAt = now - std::chrono::minutes(80);
            timer.readyAt = now + std::chrono::minutes(30 * i - 10);
            store.createGrowTimer(timer);
        }
    });
}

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
        fillTodayBenchStore(*c.dataDirectory, now);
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
