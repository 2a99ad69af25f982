#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <string>

#include "features/sessions/PreviewSessionsPageModel.h"
#include "screens/sessions/SessionsView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// 200 sessions an hour apart, each 40 minutes long, the newest open, with
// the model's full lists of 300 events (kills and level-ups), loot and deaths.
void fillBenchSessions(PreviewSessionsPageModel& model, Instant now) {
    std::vector<PlayerSessionSummary> sessions;
    for (int i = 0; i < 200; ++i) {
        PlayerSessionSummary summary;
        summary.session.id = "s" + std::to_string(i);
        summary.session.profileID = "p";
        summary.session.startedAt = now - std::chrono::hours(i) - std::chrono::minutes(40);
        if (i > 0) {
            summary.session.endedAt = now - std::chrono::hours(i);
        }
        summary.eventCount = 2 + i % 5;
        sessions.push_back(std::move(summary));
    }
    std::vector<RawPlayerEvent> events;
    std::vector<LootRecord> loot;
    std::vector<DeathRecord> deaths;
    for (int i = 0; i < 300; ++i) {
        const auto at = now - std::chrono::minutes(i * 2);
        const auto session = "s" + std::to_string((i * 2 + 40) / 60);
        RawPlayerEvent event;
        event.id = "e" + std::to_string(i);
        event.receivedAt = at;
        event.type = i % 3 == 0 ? "LEVEL" : "KILL_COUNT";
        event.payloadJSON =
            i % 3 == 0 ? R"({"type":"LEVEL","extra":{"levelledSkills":{"Attack":70}}})"
                       : R"({"type":"KILL_COUNT","extra":{"boss":"Vorkath","count":)" + std::to_string(i) + "}}";
        events.push_back(std::move(event));
        LootRecord drop;
        drop.id = "l" + std::to_string(i);
        drop.sessionID = session;
        drop.npcName = "Vorkath";
        drop.items = {{std::nullopt, "Superior dragon bones", 2, std::nullopt}};
        drop.valueGP = 40'000 + i;
        drop.at = at;
        loot.push_back(std::move(drop));
        DeathRecord death;
        death.id = "d" + std::to_string(i);
        death.sessionID = session;
        death.at = at;
        deaths.push_back(std::move(death));
    }
    model.clockNow = now;
    model.sessions().set(std::move(sessions));
    model.recentEvents().set(std::move(events));
    model.loot().set(std::move(loot));
    model.deaths().set(std::move(deaths));
}

// One rebuild of the page after the model published a change: every row's
// ticker, the groups and the selected session's detail. Target: under 16 ms.
void BM_SessionsPageRebuild(benchmark::State& state) {
    PreviewSessionsPageModel model;
    fillBenchSessions(model, std::chrono::system_clock::now());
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
}
BENCHMARK(BM_SessionsPageRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
