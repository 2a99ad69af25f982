// The Account page over a long-kept profile: the real model over the
// player-sized store (about 2,000 sessions, 100,000 events) with 1,000
// hiscores snapshots of 24 skills and 83 activities written into its copy,
// and the page's state made by the shell adapter the application uses.
// Prints its anchor from the same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../FixtureWrites.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "RisingHiscoresTransport.h"
#include "model/shell/DevAppShellModel.h"
#include "screens/account/AccountPage.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

const std::vector<std::string>& accountBenchSkills() {
    static const std::vector<std::string> skills{
        "Overall",  "Attack",      "Defence",   "Strength", "Hitpoints",  "Ranged",    "Prayer",   "Magic",
        "Cooking",  "Woodcutting", "Fletching", "Fishing",  "Firemaking", "Crafting",  "Smithing", "Mining",
        "Herblore", "Agility",     "Thieving",  "Slayer",   "Farming",    "Runecraft", "Hunter",   "Construction"};
    return skills;
}
const std::vector<std::string>& accountBenchActivities() {
    static const std::vector<std::string> activities = [] {
        std::vector<std::string> names;
        for (int i = 0; i < 83; ++i) {
            names.push_back("Activity " + std::to_string(i));
        }
        return names;
    }();
    return activities;
}

// 1,000 snapshots, one every twelve hours up to now.
void fillAccountBenchStore(const std::filesystem::path& folder, Instant now) {
    SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", now);
    bench::withoutDiskWaits(store, [&] {
        for (int n = 999; n >= 0; --n) {
            HiscoresFetchResult snapshot;
            snapshot.payload.name = std::string(bench::kPlayerName);
            int i = 0;
            for (const auto& skill : accountBenchSkills()) {
                snapshot.payload.skills.push_back({skill, 1000 + i, 60 + i, 50'000'000 - n * 20'000 + i});
                ++i;
            }
            i = 0;
            for (const auto& activity : accountBenchActivities()) {
                snapshot.payload.activities.push_back(
                    {activity, 5000 + i, i % 3 == 0 ? std::nullopt : std::optional<std::int64_t>(i)});
                ++i;
            }
            snapshot.rawJSON = "{}";
            snapshot.endpoint = "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json";
            store.saveHiscoresSnapshot("bench", snapshot, now - std::chrono::hours(12 * n));
        }
    });
}

// The model and the page wired as the application's window wires them: the
// page takes a fresh state from the shell adapter on every change notice.
struct AccountPageBenchHost {
    bench::BenchAppModel live;
    std::unique_ptr<DevAppShellModel> shell;
    std::unique_ptr<AccountPage> page;
    SignalConnection refresh;

    explicit AccountPageBenchHost(const char* name)
        : live(name, bench::kPlayerSizedEvents, 2, [](DevAppModelCollaborators& c) {
              fillAccountBenchStore(
                  *c.dataDirectory,
                  Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now())));
              c.httpTransport =
                  std::make_shared<bench::RisingHiscoresTransport>(accountBenchSkills(), accountBenchActivities());
          }) {
        live.bootstrap();
        bench::turnEventLoopFor(std::chrono::seconds(2));
        shell = std::make_unique<DevAppShellModel>(live.model());
        page = std::make_unique<AccountPage>();
        OrvaneTheme::applyScheme(page.get(), true);
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->resize(1100, 800);
        page->setState(*shell->accountPageState());
        page->show();
        refresh = shell->accountPageStateChanged()->connect([this] {
            if (auto state = shell->accountPageState()) {
                page->setState(std::move(*state));
            }
        });
        QApplication::processEvents();
    }
    ~AccountPageBenchHost() {
        refresh = {};
        page.reset();
        shell.reset();
    }
    AccountPageBenchHost(const AccountPageBenchHost&) = delete;
    AccountPageBenchHost& operator=(const AccountPageBenchHost&) = delete;

    void countStore(benchmark::State& state) const {
        state.counters["snapshots"] = static_cast<double>(live.model().snapshots.get().size());
        state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    }
};

// A new snapshot arrives (the automatic hiscores lookup fetched, stored and
// the list read back): every snapshot section rebuilt from the adapter's
// state, laid out again and the first screen painted. Target: under 50 ms.
void BM_AccountPageRebuildWithThousandSnapshots(benchmark::State& state) {
    AccountPageBenchHost host("accountrebuild");
    QImage target(1100, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        bool fetched = false;
        startDetached([](DevAppModel& m, bool& done) -> Task<void> {
            co_await m.hiscores().fetch(HiscoresRefreshTrigger::automatic);
            done = true;
        }(host.live.model(), fetched));
        bench::spinEventLoopUntil([&] { return fetched; });
        QEventLoop loop;
        while (loop.processEvents(QEventLoop::AllEvents)) {
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPainter painter(&target);
        host.page->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
    if (const auto& issue = host.live.model().hiscores().fetchIssue.get()) {
        state.SkipWithError(issue->c_str());
    }
    host.countStore(state);
    state.counters["anchor_bare_400_labels_ms"] = bench::bareLabelsFirstPaintMs(400, QSize(1100, 800));
}
BENCHMARK(BM_AccountPageRebuildWithThousandSnapshots)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One full repaint of the first screen of that page.
void BM_AccountPagePaintWithThousandSnapshots(benchmark::State& state) {
    AccountPageBenchHost host("accountpaint");
    QImage target(1100, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        host.page->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
    host.countStore(state);
    state.counters["anchor_bare_400_labels_ms"] = bench::bareLabelsFirstPaintMs(400, QSize(1100, 800));
}
BENCHMARK(BM_AccountPagePaintWithThousandSnapshots)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
