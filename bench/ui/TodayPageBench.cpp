// The Today page as the player meets it after a model change: every read-out
// evaluated and the whole column built, laid out and painted, over a busy
// profile. Prints its anchor from the same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>
#include <string>

#include "../BenchFolder.h"
#include "../BenchModelCollaborators.h"
#include "BareLabelsAnchor.h"
#include "app/QtMainThreadExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "model/shell/DevAppTodayPageModel.h"
#include "screens/today/TodayView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// 300 events, 200 snapshots, 1,000 mistake events, 20 routines and 50 goals.
void fillTodayBenchModel(DevAppModel& model, Instant now) {
    PlayerProfile profile;
    profile.id = "p";
    profile.name = "Main";
    profile.rsn = "Bench Player";
    profile.isActive = true;
    model.profiles.set({profile});
    model.rsn.set("Bench Player");
    const std::vector<std::string> skills{"Overall", "Attack", "Strength", "Defence", "Hitpoints",
                                          "Prayer",  "Ranged", "Magic",    "Farming", "Herblore"};
    std::vector<HiscoreSnapshot> snapshots;
    for (int i = 0; i < 200; ++i) {
        HiscoreSnapshot snapshot;
        snapshot.id = "s" + std::to_string(i);
        snapshot.profileID = "p";
        snapshot.fetchedAt = now - std::chrono::hours(6 * i);
        for (const auto& skill : skills) {
            snapshot.skills.push_back({skill, std::nullopt, 80 - i / 50, 2'000'000 - i * 1'000});
        }
        for (const char* activity : {"Zulrah", "Vorkath", "Collections Logged", "Clue Scrolls (all)"}) {
            snapshot.activities.push_back({activity, std::nullopt, 1'000 - i});
        }
        snapshots.push_back(std::move(snapshot));
    }
    model.currentSnapshot.set(snapshots.front());
    model.snapshots.set(std::move(snapshots));
    std::vector<RawPlayerEvent> events;
    for (int i = 0; i < 300; ++i) {
        RawPlayerEvent event;
        event.id = "e" + std::to_string(i);
        event.profileID = "p";
        event.receivedAt = now - std::chrono::minutes(20 * i);
        event.type = i % 2 == 0 ? "LEVEL" : "KILL_COUNT";
        event.rsn = "Bench Player";
        event.payloadJSON = i % 2 == 0 ? R"({"type":"LEVEL","extra":{"levelledSkills":{"Slayer":81}}})"
                                       : R"({"type":"KILL_COUNT","extra":{"boss":"Zulrah","count":5}})";
        events.push_back(std::move(event));
    }
    model.recentEvents.set(std::move(events));
    std::vector<MistakeEvent> mistakes;
    for (int i = 0; i < 1000; ++i) {
        MistakeEvent mistake;
        Uuid::Bytes bytes{};
        bytes[0] = static_cast<std::uint8_t>(i & 0xff);
        bytes[1] = static_cast<std::uint8_t>(i >> 8);
        mistake.id = Uuid(bytes);
        mistake.profileID = "p";
        mistake.kindID = i % 3 == 0 ? "prayer_flick_missed" : "tick_loss";
        mistake.encounterSlug = "fight-caves";
        mistake.at = now - std::chrono::minutes(10 * i);
        mistake.evidenceJSON = "{}";
        mistakes.push_back(std::move(mistake));
    }
    model.mistakeEvents.set(std::move(mistakes));
    std::vector<PlayerRoutine> routines;
    for (int i = 0; i < 20; ++i) {
        PlayerRoutine routine;
        routine.id = "r" + std::to_string(i);
        routine.title = i % 2 == 0 ? "Herb run " + std::to_string(i) : "Bird houses " + std::to_string(i);
        routine.cadence = i % 5 == 0 ? RoutineCadence::weekly : RoutineCadence::daily;
        for (int s = 0; s < 6; ++s) {
            routine.steps.push_back({routine.id + "-" + std::to_string(s), "Patch", {}, {}, {}, s, s < 2});
        }
        routines.push_back(std::move(routine));
    }
    model.routines.set(std::move(routines));
    std::vector<PlayerGoal> goals;
    for (int i = 0; i < 50; ++i) {
        PlayerGoal goal;
        goal.id = "g" + std::to_string(i);
        goal.profileID = "p";
        goal.title = "Goal " + std::to_string(i);
        goal.state = i % 10 == 0 ? GoalState::completed : GoalState::active;
        if (goal.state == GoalState::completed) {
            goal.completedAt = now - std::chrono::hours(i);
        }
        goal.target.skill = skills[static_cast<std::size_t>(1 + i % 9)];
        goal.target.level = 90;
        goals.push_back(std::move(goal));
    }
    model.goals.set(std::move(goals));
    std::vector<GrowTimer> timers;
    for (int i = 0; i < 3; ++i) {
        GrowTimer timer;
        timer.id = "t" + std::to_string(i);
        timer.label = "Ranarr " + std::to_string(i);
        timer.readyAt = now + std::chrono::minutes(30 * i - 10);
        timers.push_back(std::move(timer));
    }
    model.growTimers.set(std::move(timers));
}

void todayBenchPaint(QWidget& view, QImage& target) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPainter painter(&target);
    view.render(&painter);
}

// The whole page rebuilt (read-outs and widgets) and painted at 1440 x 900,
// wide arrangement. Target: under 16 ms.
void BM_TodayPageRebuild(benchmark::State& state) {
    const auto folder = bench::benchFolder("todaypage");
    QtMainThreadExecutor main;
    ThreadPoolExecutor worker(1);
    DevAppModel model(DevAppModelMode::normal, bench::modelCollaborators(main, worker, folder));
    fillTodayBenchModel(model, std::chrono::system_clock::now());
    DevAppTodayPageModel page(model);
    TodayView view(page, [](RootDestination) {});
    OrvaneTheme::applyScheme(&view, true);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(1440, 900);
    view.show();
    QCoreApplication::processEvents();
    QImage target(1440, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.rebuild();
        todayBenchPaint(view, target);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        benchmark::DoNotOptimize(target.bits());
    }
    state.counters["anchor_bare_200_labels_ms"] = bench::bareLabelsFirstPaintMs(200, QSize(1440, 900));
}
BENCHMARK(BM_TodayPageRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
