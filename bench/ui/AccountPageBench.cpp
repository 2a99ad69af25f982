#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <string>

#include "screens/account/AccountPage.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

using std::chrono::hours;

// A long-kept profile: 1,000 stored snapshots of 24 skills and 83 activities.
AccountPageState thousandSnapshots(Instant newest) {
    AccountPageState state;
    state.rsn = "Iron Orvane";
    PlayerProfile profile;
    profile.id = "p1";
    profile.isActive = true;
    state.profiles = {profile};
    for (int i = 0; i < 24; ++i) {
        state.skillOrder.push_back({i, i == 0 ? "Overall" : "Skill " + std::to_string(i)});
    }
    for (int n = 0; n < 1000; ++n) {
        HiscoreSnapshot snapshot;
        snapshot.id = "s" + std::to_string(n);
        snapshot.profileID = "p1";
        snapshot.fetchedAt = newest - hours(12 * n);
        for (int i = 0; i < 24; ++i) {
            snapshot.skills.push_back(
                {i == 0 ? "Overall" : "Skill " + std::to_string(i), 1000 + i, 60 + i, 50'000'000 - n * 20'000 + i});
        }
        for (int i = 0; i < 83; ++i) {
            snapshot.activities.push_back({"Activity " + std::to_string(i), 5000 + i,
                                           i % 3 == 0 ? std::nullopt : std::optional<std::int64_t>(i)});
        }
        state.snapshots.push_back(std::move(snapshot));
    }
    state.currentSnapshot = state.snapshots.front();
    return state;
}

// Publishing a new snapshot list rebuilds every snapshot section; the time
// includes laying the page out again. Target: under 50 ms.
void BM_AccountPageRebuildWithThousandSnapshots(benchmark::State& state) {
    const Instant now = std::chrono::system_clock::now();
    const AccountPageState first = thousandSnapshots(now);
    AccountPageState second = first;
    second.currentSnapshot->fetchedAt -= std::chrono::seconds(1);
    AccountPage page(nullptr, [now] { return now; });
    OrvaneTheme::applyScheme(&page, true);
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.resize(1100, 800);
    page.show();
    bool flip = false;
    for (auto _ : state) {
        page.setState(flip ? first : second);
        flip = !flip;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_AccountPageRebuildWithThousandSnapshots)->Unit(benchmark::kMillisecond);

// One full repaint of the first screen of that page.
void BM_AccountPagePaintWithThousandSnapshots(benchmark::State& state) {
    const Instant now = std::chrono::system_clock::now();
    AccountPage page(nullptr, [now] { return now; });
    OrvaneTheme::applyScheme(&page, true);
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.resize(1100, 800);
    page.show();
    page.setState(thousandSnapshots(now));
    QApplication::processEvents();
    QImage target(1100, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        page.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_AccountPagePaintWithThousandSnapshots)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
