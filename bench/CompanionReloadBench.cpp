// A full companion-data reload of one profile with a long history: 10,000
// facts and full 300-row loot, death and event lists.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <filesystem>
#include <thread>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"

namespace orvane {
namespace {

// No content pack (only the player store matters here), no socket, no network.
DevAppModelCollaborators collaborators(Executor& main, Executor& worker, const std::filesystem::path& folder) {
    auto c = bench::modelCollaborators(main, worker, folder);
    // Replaces the shipped pack's folder set by the shared builder, so this line has to come after
    // that call.
    c.resources = std::make_shared<FolderBundledResources>(folder / "resources");
    return c;
}

// Writes straight to the store, past the model, and returns the profile id that the reload is then
// asked for.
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
        // Even i gives loot and odd i a death, with ids l0, d1, l2 and so on that never repeat.
        // The doubled braces in the payloads are fmt escapes for single ones.
        const bool isLoot = i % 2 == 0;
        const auto payload =
            isLoot ? fmt::format(R"({{"type":"LOOT","playerName":"Bench Player","eventId":"l{}","extra":{{"source":"Goblin",)"
                                 R"("items":[{{"id":995,"name":"Coins","quantity":{},"priceEach":1}}]}}}})",
                                 i, i + 1)
                   : fmt::format(R"({{"type":"DEATH","playerName":"Bench Player","eventId":"d{}",)"
                                 R"("extra":{{"valueLost":{},"location":{{"regionId":10546,"plane":0}}}}}})",
                                 i, i);
        // Events lie 30 seconds apart, so no two share a time and their order by time has no ties.
        store.ingestEvent(PlayerEventSource::dink, payload, start + std::chrono::seconds(i * 30));
    }
    // 10,000 facts over kill counts, levels, boosts, the collection log and quests.
    const char* const kinds[][2] = {
        {"boss", "kc"}, {"skill", "level"}, {"skill", "boosted_level"}, {"collection_log", "logged"}, {"quest", "completed"}};
    // Each of the five kinds gets 2,000 facts over 200 keys, so every key is observed ten times.
    // Fact 7 is the boosted_level of skill-1 with value 8; fact 1,007 hits the same key 1,000
    // seconds later with value 18.
    for (int i = 0; i < 10'000; ++i) {
        const auto& kind = kinds[i % 5];
        FactObservation fact;
        fact.id = fmt::format("fact-{}", i);
        fact.profileID = profile.id;
        fact.entityType = kind[0];
        fact.entityKey = fmt::format("{}-{}", kind[0], (i / 5) % 200);
        fact.factKey = kind[1];
        // The last two kinds, logged and completed, hold true; the others hold a number from 1 to
        // 99.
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
        // The inner scope destroys the model and its executors before the folder under them is
        // removed.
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
            // The lambda captures nothing because the closure is gone after this statement while
            // its coroutine may still run. Parameters live in the coroutine frame: the id as its
            // own copy, the model and the flag as references that the wait below keeps valid.
            startDetached([](DevAppModel& m, std::string id, bool& done) -> Task<void> {
                co_await m.reloadCompanionData(std::move(id));
                done = true;
            }(model, profileID, finished));
            // Main-executor jobs run only when this thread calls runOne, so it has to keep pumping
            // instead of blocking. It yields when no job is ready, giving the workers time to post
            // one.
            while (!finished) {
                if (!main.runOne()) {
                    std::this_thread::yield();
                }
            }
        }
        // A reload that failed or loaded too little would look fast, so the result is rejected
        // unless all three lists hold exactly 300 rows.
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
