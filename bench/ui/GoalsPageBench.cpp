#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <memory>
#include <string>

#include "BareLabelsAnchor.h"
#include "features/goals/PreviewGoalsPageModel.h"
#include "screens/goals/GoalsView.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

class BenchGoalDialogs : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

// 50 goals (skill, kill-count and custom in turn) of 10 milestones each, 300
// events and 1,000 snapshots, one every six hours.
void fillBenchGoals(PreviewGoalsPageModel& model, Instant now) {
    model.clockNow = now;
    model.profileID = "p";
    for (std::int64_t level = 1; level <= 99; ++level) {
        model.xp.push_back({level, level * level * level * 13});
    }
    const std::vector<std::string> skills{"Attack", "Farming", "Slayer", "Magic", "Ranged"};
    const std::vector<std::string> bosses{"Zulrah", "Vorkath", "Abyssal Sire"};
    for (int i = 0; i < 1000; ++i) {
        HiscoreSnapshot snapshot;
        snapshot.id = "s" + std::to_string(i);
        snapshot.fetchedAt = now - std::chrono::hours(6 * i);
        for (const auto& skill : skills) {
            snapshot.skills.push_back({skill, std::nullopt, 80, 2'000'000 - i * 1'000});
        }
        for (const auto& boss : bosses) {
            snapshot.activities.push_back({boss, std::nullopt, 1'000 - i});
        }
        model.snapshots.push_back(std::move(snapshot));
    }
    model.snapshot = model.snapshots.front();
    for (int i = 0; i < 300; ++i) {
        RawPlayerEvent event;
        event.id = "e" + std::to_string(i);
        event.receivedAt = now - std::chrono::hours(i);
        event.type = i % 2 == 0 ? "LEVEL" : "KILL_COUNT";
        event.payloadJSON =
            i % 2 == 0 ? R"({"type":"LEVEL","extra":{"levelledSkills":{"Slayer":81}}})"
                       : R"({"type":"KILL_COUNT","extra":{"boss":"Zulrah","count":)" + std::to_string(i) + "}}";
        model.events.push_back(std::move(event));
    }
    for (int i = 0; i < 50; ++i) {
        PlayerGoal goal;
        goal.id = "g" + std::to_string(i);
        goal.profileID = "p";
        goal.title = "Goal " + std::to_string(i);
        goal.createdAt = now - std::chrono::hours(24 * 60);
        goal.sort = i;
        if (i % 3 == 0) {
            goal.type = GoalType::skillLevel;
            goal.target = {skills[static_cast<std::size_t>(i) % skills.size()], std::nullopt, 99, std::nullopt};
        } else if (i % 3 == 1) {
            goal.type = GoalType::bossKC;
            goal.target = {std::nullopt, bosses[static_cast<std::size_t>(i) % bosses.size()], std::nullopt, 2'000};
        }
        for (int m = 0; m < 10; ++m) {
            goal.milestones.push_back(
                {goal.id + "-m" + std::to_string(m), "Milestone " + std::to_string(m), m % 2 == 0, m});
        }
        model.goalList.push_back(std::move(goal));
    }
    model.publish();
}

struct GoalsPageBenchHost {
    PreviewGoalsPageModel model;
    BenchGoalDialogs dialogs;
    std::unique_ptr<GoalsView> view;

    GoalsPageBenchHost() {
        fillBenchGoals(model, std::chrono::system_clock::now());
        view = std::make_unique<GoalsView>(model, dialogs);
        OrvaneTheme::applyScheme(view.get(), true);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(1280, 900);
        view->show();
        QCoreApplication::processEvents();
    }

    // The page redrawn, laid out and painted as after a model change.
    void publishAndPaint() {
        model.publish();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view->repaint();
    }
};

// A new hiscores snapshot arrives: every card's progress, pace and
// confidence change. Target: under 16 ms.
void BM_GoalsPageRebuild(benchmark::State& state) {
    GoalsPageBenchHost host;
    std::int64_t gain = 0;
    for (auto _ : state) {
        gain += 5'000;
        for (auto& skill : host.model.snapshot->skills) {
            skill.xp = 2'000'000 + gain;
        }
        for (auto& activity : host.model.snapshot->activities) {
            activity.score = 1'000 + gain / 5'000;
        }
        host.publishAndPaint();
    }
    // Fifty cards of about sixteen widgets each.
    state.counters["anchor_bare_800_labels_ms"] = bench::bareLabelsFirstPaintMs(800, QSize(1280, 900));
}
BENCHMARK(BM_GoalsPageRebuild)->Unit(benchmark::kMillisecond);

// The player ticks one milestone: one goal record changes.
void BM_GoalsPageMilestoneTick(benchmark::State& state) {
    GoalsPageBenchHost host;
    for (auto _ : state) {
        auto& milestone = host.model.goalList[7].milestones[3];
        milestone.isDone = !milestone.isDone;
        host.publishAndPaint();
    }
    state.counters["anchor_bare_800_labels_ms"] = bench::bareLabelsFirstPaintMs(800, QSize(1280, 900));
}
BENCHMARK(BM_GoalsPageMilestoneTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
