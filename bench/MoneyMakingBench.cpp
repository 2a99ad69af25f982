/*
 * Times the money-making features on generated data: a refresh of one profile's personal summaries
 * from a database, and the ranking of a catalogue held in memory. The generators share a naming
 * scheme, "method-N" slugs and "Npc N" names, which ties loot and session labels to catalogue
 * entries. Both executors of the refresh are pumped by hand on the benchmark thread, so its time
 * covers main and worker jobs alike.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "features/money/MoneyMakingRanker.h"
#include "foundation/ManualExecutor.h"
#include "model/money/MoneyMakingModel.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

constexpr int kMoneyMethodCount = 300;
constexpr int kMoneySessionCount = 500;
constexpr int kMoneyLootRows = 10'000;

class MoneyBenchClock final : public orvane::Clock {
public:
    orvane::Instant now() const override { return std::chrono::system_clock::now(); }
};

std::vector<orvane::GameMoneyMethod> benchMoneyMethods() {
    std::vector<orvane::GameMoneyMethod> methods;
    for (int i = 0; i < kMoneyMethodCount; ++i) {
        orvane::GameMoneyMethod method;
        method.slug = "method-" + std::to_string(i);
        // The 300 methods share 50 distinct names, six methods to each, capitalised for even
        // numbers and lower case for odd ones, so the names hold both duplicates and mixed case.
        method.name = (i % 2 == 0 ? "Method " : "method ") + std::to_string(i % 50);
        method.gpHrLow = (i % 37) * 10'000;
        // High is never below low: method 10 gets 100,000 to 150,000, while multiples of 11 get an
        // equal pair.
        method.gpHrHigh = method.gpHrLow + (i % 11) * 5'000;
        method.intensity = static_cast<orvane::MoneyMethodIntensity>(i % 3);
        method.category = i % 4 == 0 ? "pvm" : "skilling";
        method.ironmanOk = i % 5 != 0;
        if (i % 3 == 0) {
            // i is a multiple of 3 here, so Ranged runs from 70 to 97. The ranking benchmark's
            // level of 85 reaches 60 of these 100 methods.
            method.requirements.skills = {{"Ranged", 70 + i % 30}, {"Slayer", 50}};
        }
        method.sources.npcNames = {"Npc " + std::to_string(i)};
        methods.push_back(std::move(method));
    }
    return methods;
}

// A profile with 500 hour-long sessions and 10,000 drops from the methods'
// NPCs; every tenth session is tagged with a method.
void fillMoneyHistory(orvane::SQLitePlayerDatabase& store) {
    store.queue().write([](orvane::sqlite::Connection& db) {
        db.execute(
            "INSERT INTO profile (id, name, created_at, updated_at) VALUES ('p1', 'Main', "
            "'2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
        auto session = db.prepare(
            "INSERT INTO session (id, profile_id, started_at, ended_at, kind) VALUES (?, 'p1', ?, ?, 'normal')");
        for (int s = 0; s < kMoneySessionCount; ++s) {
            // There are 24 sessions a day from 10 March; session 499 falls on the 30th, so the day
            // keeps two digits and stays in the month. Adding 100 and dropping the first digit
            // pads the hour: 7 becomes 107, then "07".
            const auto day = std::to_string(10 + s / 24);
            const auto hour = std::to_string(100 + s % 24).substr(1);
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            session.reset();
            session.bindAll("s" + std::to_string(s), "2025-03-" + day + "T" + hour + ":00:00.000Z",
                            "2025-03-" + day + "T" + hour + ":50:00.000Z");
            session.run();
        }
        auto loot = db.prepare(
            "INSERT INTO loot (id, event_id, profile_id, session_id, npc_name, items_json, value_gp, at) "
            "VALUES (?, ?, 'p1', ?, ?, '[]', ?, '2025-03-10T00:00:00.000Z')");
        for (int l = 0; l < kMoneyLootRows; ++l) {
            loot.reset();
            // Each session gets 20 drops. The two moduli spread them over three NPCs: session 0
            // takes drops 0, 500 and 1,000 from Npc 0, 200 and 100, then the cycle repeats from
            // drop 1,500.
            loot.bindAll("l" + std::to_string(l), "e" + std::to_string(l), "s" + std::to_string(l % kMoneySessionCount),
                         "Npc " + std::to_string(l % kMoneyMethodCount), std::int64_t{1000 + l});
            loot.run();
        }
        auto label = db.prepare("INSERT INTO session_label (session_id, method_slug) VALUES (?, ?)");
        // This gives 50 labels over 30 methods: sessions 10 and 310 both name method-10.
        for (int s = 0; s < kMoneySessionCount; s += 10) {
            label.reset();
            label.bindAll("s" + std::to_string(s), "method-" + std::to_string(s % kMoneyMethodCount));
            label.run();
        }
    });
}

// The whole catalogue's personal rates, as the Sessions page and every
// companion reload ask for them.
void MoneyMakingRefreshPersonalSummaries(benchmark::State& state) {
    const auto folder = orvane::bench::benchFolder("money");
    {
        auto store = std::make_shared<orvane::SQLitePlayerDatabase>(folder / "player.db", folder / "Backups",
                                                                    std::chrono::system_clock::now());
        fillMoneyHistory(*store);
        orvane::ManualExecutor main;
        orvane::ManualExecutor worker;
        orvane::ModelContext context(main, worker, std::make_shared<MoneyBenchClock>());
        orvane::MoneyMakingModel model(context);
        const auto methods = benchMoneyMethods();
        for (auto _ : state) {
            bool finished = false;
            orvane::startDetached([](orvane::Task<void> refresh, bool& done) -> orvane::Task<void> {
                co_await std::move(refresh);
                done = true;
            }(model.refreshPersonalSummaries(methods, store, std::string("p1")), finished));
            // A worker job runs only when main has none. The loop also ends when both queues are
            // empty, so a refresh that stalls cannot hang the run.
            while (!finished && (main.runOne() || worker.runOne())) {
            }
            benchmark::DoNotOptimize(model.moneyMethodPersonalSummaries().size());
        }
        state.counters["summaries"] = static_cast<double>(model.moneyMethodPersonalSummaries().size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(MoneyMakingRefreshPersonalSummaries)->Unit(benchmark::kMillisecond);

// One ranking of the catalogue; the page ranks several times per redraw.
void MoneyMakingRankThreeHundredMethods(benchmark::State& state) {
    const auto methods = benchMoneyMethods();
    std::map<std::string, orvane::MoneyMethodPersonalSummary> summaries;
    // Every second method gets a summary, so the ranker handles 150 with personal figures and 150
    // without.
    for (int i = 0; i < kMoneyMethodCount; i += 2) {
        summaries["method-" + std::to_string(i)] = {4, 4.0, 1000 * i, {1, 2, 3, 4}, "from loot"};
    }
    const orvane::MoneyMakingRanker::SkillLevels levels{{"Ranged", 85}, {"Slayer", 60}};
    const orvane::MoneyMethodFilters filters{std::nullopt, std::nullopt, false,
                                             orvane::MoneyMethodSortMode::bestForYou};
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::MoneyMakingRanker::rank(methods, levels, {}, {},
                                                                 orvane::RecommendationStyle::efficient, filters, false,
                                                                 summaries)
                                     .size());
    }
}
BENCHMARK(MoneyMakingRankThreeHundredMethods)->Unit(benchmark::kMicrosecond);

}  // namespace
