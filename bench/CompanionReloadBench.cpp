// A full companion-data reload of one profile with a long history: 10,000
// facts and full 300-row loot, death and event lists.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <filesystem>
#include <thread>

#include "BenchFolder.h"
#include "features/goals/NoNotificationScheduler.h"
#include "foundation/FolderBundledResources.h"
#include "foundation/ManualExecutor.h"
#include "foundation/SystemClock.h"
#include "foundation/ThreadPoolExecutor.h"
#include "ingest/IngestListener.h"
#include "ingest/InMemoryTokenBackend.h"
#include "model/DevAppModel.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane {
namespace {

class IdleListener final : public IngestListener {
public:
    void start(StateHandler) override {}
    void cancel() override {}
};

class IdleScheduler final : public PollingScheduler {
public:
    std::unique_ptr<Handle> repeat(std::chrono::milliseconds, std::function<void()>) override {
        return std::make_unique<Handle>();
    }
};

class NoTransport final : public HTTPTransport {
public:
    HTTPTransportResponse send(const HTTPRequest&) override { return HTTPTransportResponse("", 503, {}); }
};

class NoSleep final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// No content pack (only the player store matters here), no socket, no network.
DevAppModelCollaborators collaborators(Executor& main, Executor& worker, const std::filesystem::path& folder) {
    DevAppModelCollaborators c;
    c.mainExecutor = &main;
    c.workerExecutor = &worker;
    c.clock = std::make_shared<SystemClock>();
    c.resources = std::make_shared<FolderBundledResources>(folder / "resources");
    c.userDefaults = std::make_shared<UserDefaults>();
    c.httpTransport = std::make_shared<NoTransport>();
    c.retrySleeper = std::make_shared<NoSleep>();
    c.notificationScheduler = std::make_shared<NoNotificationScheduler>();
    c.openGameDatabase = [](const std::filesystem::path& path, std::string_view version) {
        return std::make_shared<SQLiteGameDatabase>(path, version);
    };
    c.openPlayerDatabase = [folder](Instant now) -> std::shared_ptr<PlayerDatabase> {
        return std::make_shared<SQLitePlayerDatabase>(folder / "player.db", folder / "Backups", now);
    };
    c.tokenStore = std::make_shared<LoopbackTokenStore>(
        std::vector<std::shared_ptr<LoopbackTokenBackend>>{std::make_shared<testing::InMemoryTokenBackend>()});
    c.listenerFactory = [](DinkHTTPServer::Configuration) -> std::unique_ptr<IngestListener> {
        return std::make_unique<IdleListener>();
    };
    c.pollingScheduler = std::make_shared<IdleScheduler>();
    c.homeDirectory = folder;
    c.dataDirectory = folder;
    c.appVersion = "bench";
    return c;
}

std::string seedProfile(PlayerDatabase& store) {
    const auto start = Instant(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1});
    PlayerProfile profile{.id = "bench-profile",
                          .name = "Bench Player",
                          .rsn = "Bench Player",
                          .accountType = AccountType::main,
                          .isActive = true,
                          .isArchived = false,
                          .createdAt = start,
                          .updatedAt = start};
    store.createProfile(profile);
    // 350 loot and 350 deaths: the three capped lists are full.
    for (int i = 0; i < 700; ++i) {
        const bool isLoot = i % 2 == 0;
        const auto payload =
            isLoot ? fmt::format(R"({{"type":"LOOT","playerName":"Bench Player","eventId":"l{}","extra":{{"source":"Goblin",)"
                                 R"("items":[{{"id":995,"name":"Coins","quantity":{},"priceEach":1}}]}}}})",
                                 i, i + 1)
                   : fmt::format(R"({{"type":"DEATH","playerName":"Bench Player","eventId":"d{}",)"
                                 R"("extra":{{"valueLost":{},"location":{{"regionId":10546,"plane":0}}}}}})",
                                 i, i);
        store.ingestEvent(PlayerEventSource::dink, payload, start + std::chrono::seconds(i * 30));
    }
    // 10,000 facts over kill counts, levels, boosts, the collection log and quests.
    const char* const kinds[][2] = {
        {"boss", "kc"}, {"skill", "level"}, {"skill", "boosted_level"}, {"collection_log", "logged"}, {"quest", "completed"}};
    for (int i = 0; i < 10'000; ++i) {
        const auto& kind = kinds[i % 5];
        FactObservation fact;
        fact.id = fmt::format("fact-{}", i);
        fact.profileID = profile.id;
        fact.entityType = kind[0];
        fact.entityKey = fmt::format("{}-{}", kind[0], (i / 5) % 200);
        fact.factKey = kind[1];
        fact.valueJSON = i % 5 >= 3 ? "true" : std::to_string(i % 99 + 1);
        fact.source = FactSource::synced;
        fact.observedAt = start + std::chrono::seconds(i);
        store.appendFact(fact, std::nullopt);
    }
    return profile.id;
}

void BM_CompanionDataFullReload(benchmark::State& state) {
    const auto folder = bench::benchFolder("reload");
    {
        ManualExecutor main;
        ThreadPoolExecutor worker(4);
        DevAppModel model(DevAppModelMode::normal, collaborators(main, worker, folder));
        if (!model.playerDatabase()) {
            state.SkipWithError("no player store");
            return;
        }
        const auto profileID = seedProfile(*model.playerDatabase());
        for (auto _ : state) {
            bool finished = false;
            startDetached([](DevAppModel& m, std::string id, bool& done) -> Task<void> {
                co_await m.reloadCompanionData(std::move(id));
                done = true;
            }(model, profileID, finished));
            while (!finished) {
                if (!main.runOne()) {
                    std::this_thread::yield();
                }
            }
        }
        if (model.companionIssue() || model.loot().size() != 300 || model.deaths().size() != 300 ||
            model.recentEvents().size() != 300) {
            state.SkipWithError("the reload did not load the full lists");
        }
        state.counters["boss_kill_counts"] = static_cast<double>(model.bossKillCounts().size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CompanionDataFullReload)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
