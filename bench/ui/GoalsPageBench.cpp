// The Goals page as the player meets it over months of play: the real
// model over the player-sized store (about 2,000 sessions, 100,000 events)
// with a long-kept goal list and a thousand hiscores snapshots written into
// its copy, the page adapter the application uses, and each road timed from
// the model's first step to the painted page. Prints its anchor from the
// same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../FixtureWrites.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "RisingHiscoresTransport.h"
#include "model/shell/DevAppGoalsPageModel.h"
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

const std::vector<std::string>& goalBenchSkills() {
    static const std::vector<std::string> skills{"Overall", "Attack", "Farming", "Slayer", "Magic", "Ranged"};
    return skills;
}
const std::vector<std::string>& goalBenchBosses() {
    static const std::vector<std::string> bosses{"Zulrah", "Vorkath", "Abyssal Sire"};
    return bosses;
}

// Written into the store copy before the model opens it: 1,000 snapshots,
// one every six hours, and 50 goals (skill, kill-count and custom in turn)
// of 10 milestones each.
void fillGoalsBenchStore(const std::filesystem::path& folder, Instant now) {
    SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", now);
    const std::string profile = "bench";
    bench::withoutDiskWaits(store, [&] {
        for (int i = 999; i >= 0; --i) {
            HiscoresFetchResult snapshot;
            snapshot.payload.name = std::string(bench::kPlayerName);
            for (const auto& skill : goalBenchSkills()) {
                snapshot.payload.skills.push_back({skill, std::nullopt, 80, 2'000'000 - i * 1'000});
            }
            for (const auto& boss : goalBenchBosses()) {
                snapshot.payload.activities.push_back({boss, std::nullopt, 1'000 - i});
            }
            snapshot.rawJSON = "{}";
            snapshot.endpoint = "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json";
            store.saveHiscoresSnapshot(profile, snapshot, now - std::chrono::hours(6 * i));
        }
        for (int i = 0; i < 50; ++i) {
            PlayerGoal goal;
            goal.id = "g" + std::to_string(i);
            goal.profileID = profile;
            goal.title = "Goal " + std::to_string(i);
            goal.createdAt = now - std::chrono::hours(24 * 60);
            goal.sort = i;
            const auto& skills = goalBenchSkills();
            const auto& bosses = goalBenchBosses();
            if (i % 3 == 0) {
                goal.type = GoalType::skillLevel;
                goal.target = {skills[1 + static_cast<std::size_t>(i) % (skills.size() - 1)], std::nullopt, 99,
                               std::nullopt};
            } else if (i % 3 == 1) {
                goal.type = GoalType::bossKC;
                goal.target = {std::nullopt, bosses[static_cast<std::size_t>(i) % bosses.size()], std::nullopt, 2'000};
            }
            for (int m = 0; m < 10; ++m) {
                goal.milestones.push_back(
                    {goal.id + "-m" + std::to_string(m), "Milestone " + std::to_string(m), m % 2 == 0, m});
            }
            store.createGoal(goal);
        }
    });
}

struct GoalsPageBenchHost {
    std::unique_ptr<bench::BenchAppModel> live;
    std::unique_ptr<DevAppGoalsPageModel> page;
    BenchGoalDialogs dialogs;
    std::unique_ptr<GoalsView> view;
    int goalUpdates = 0;
    SignalConnection goalWatch;

    GoalsPageBenchHost() {
        const auto now = Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()));
        live = std::make_unique<bench::BenchAppModel>(
            "goalspage", bench::kPlayerSizedEvents, 2, [now](DevAppModelCollaborators& c) {
                fillGoalsBenchStore(*c.dataDirectory, now);
                c.httpTransport =
                    std::make_shared<bench::RisingHiscoresTransport>(goalBenchSkills(), goalBenchBosses());
            });
        live->bootstrap();
        bench::turnEventLoopFor(std::chrono::seconds(2));
        page = std::make_unique<DevAppGoalsPageModel>(live->model());
        goalWatch = live->model().goals.observe([this](const auto&) { ++goalUpdates; });
        view = std::make_unique<GoalsView>(*page, dialogs);
        OrvaneTheme::applyScheme(view.get(), true);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(1280, 900);
        view->show();
        QCoreApplication::processEvents();
    }
    ~GoalsPageBenchHost() {
        view.reset();
        goalWatch = {};
        page.reset();
    }
    GoalsPageBenchHost(const GoalsPageBenchHost&) = delete;
    GoalsPageBenchHost& operator=(const GoalsPageBenchHost&) = delete;

    // Runs the event loop until `done` and then until nothing is left
    // posted, then lays out and paints the page as the next frame does. (The
    // store's change watch keeps a worker job waiting, so the worker pool is
    // never idle.)
    void settleAndPaint(const std::function<bool()>& done) {
        bench::spinEventLoopUntil(done);
        QEventLoop loop;
        while (loop.processEvents(QEventLoop::AllEvents)) {
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view->repaint();
    }

    void countStore(benchmark::State& state) const {
        DevAppModel& model = live->model();
        state.counters["recent_events"] = static_cast<double>(model.recentEvents.get().size());
        state.counters["snapshots"] = static_cast<double>(model.snapshots.get().size());
        state.counters["goals"] = static_cast<double>(model.goals.get().size());
    }
};

// A new hiscores snapshot arrives (the automatic lookup: fetched, stored,
// the snapshot list read back, the model's follow-up reloads): every card's
// progress, pace and confidence change. Target: under 16 ms.
void BM_GoalsPageRebuild(benchmark::State& state) {
    GoalsPageBenchHost host;
    for (auto _ : state) {
        bool fetched = false;
        startDetached([](DevAppModel& m, bool& done) -> Task<void> {
            co_await m.hiscores().fetch(HiscoresRefreshTrigger::automatic);
            done = true;
        }(host.live->model(), fetched));
        host.settleAndPaint([&] { return fetched; });
    }
    if (host.live->model().hiscores().fetchIssue.get()) {
        state.SkipWithError(host.live->model().hiscores().fetchIssue.get()->c_str());
    }
    host.countStore(state);
    // Fifty cards of about sixteen widgets each.
    state.counters["anchor_bare_800_labels_ms"] = bench::bareLabelsFirstPaintMs(800, QSize(1280, 900));
}
BENCHMARK(BM_GoalsPageRebuild)->Unit(benchmark::kMillisecond);

// The player ticks one milestone: the page's toggle, the store write, the
// goal list read back and the page painted.
void BM_GoalsPageMilestoneTick(benchmark::State& state) {
    GoalsPageBenchHost host;
    for (auto _ : state) {
        const auto goalsBefore = host.goalUpdates;
        host.page->toggleMilestone("g7", "g7-m3");
        host.settleAndPaint([&] { return host.goalUpdates != goalsBefore; });
    }
    host.countStore(state);
    state.counters["anchor_bare_800_labels_ms"] = bench::bareLabelsFirstPaintMs(800, QSize(1280, 900));
}
BENCHMARK(BM_GoalsPageMilestoneTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
