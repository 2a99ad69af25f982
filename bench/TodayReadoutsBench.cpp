/*
 * Measures how long the model takes to answer the read-outs of the Today view from data already in
 * memory. Both benchmarks build a model in test-host mode with a fixed clock, fill its published
 * values directly through fillTodayModel, and only then enter the timed loop, so set-up is not
 * counted. One asks for eleven read-outs in a row, the other for a single one chosen by its
 * argument. The clock has to be replaced before the model is built, and the model has to be gone
 * before its folder is removed.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "model/DevAppModel.h"

namespace {

using namespace orvane;
using namespace std::chrono_literals;

// A busy profile as the model publishes it: 300 recent events (no bank among
// them), 200 snapshots, 100 attempt details, 1,000 mistake events, 20
// routines, 50 goals and a few timers, deaths and loot.
void fillTodayModel(DevAppModel& model, Instant now) {
    // Newest first, one a minute, so the 300 events reach back just under five hours. Types
    // alternate between loot and kill count, while the payload is the same for all of them.
    std::vector<RawPlayerEvent> events;
    for (int i = 0; i < 300; ++i) {
        RawPlayerEvent event;
        event.id = fmt::format("event-{}", i);
        event.type = i % 2 == 0 ? "LOOT" : "KILL_COUNT";
        event.receivedAt = now - std::chrono::minutes(i);
        event.payloadJSON = R"({"type":"LOOT","extra":{}})";
        events.push_back(event);
    }
    model.recentEvents.set(std::move(events));
    // The item list below holds ids 1 to 5,000, so 4151 and 995 have an item with a slug and 11802
    // has none: a lookup meets both cases.
    model.storedBankItemIDs.set(std::vector<std::int64_t>{4151, 995, 11802});
    std::vector<GameItem> items;
    for (int i = 1; i <= 5'000; ++i) {
        GameItem item;
        item.id = i;
        item.slug = fmt::format("item-{}", i);
        items.push_back(std::move(item));
    }
    model.items.set(std::move(items));

    std::vector<HiscoreSnapshot> snapshots;
    // Six hours apart, newest first, so 200 snapshots cover almost 50 days.
    for (int i = 0; i < 200; ++i) {
        HiscoreSnapshot snapshot;
        snapshot.id = fmt::format("snapshot-{}", i);
        snapshot.fetchedAt = now - std::chrono::hours(6 * i);
        for (const char* skill :
             {"Overall", "Attack", "Defence", "Strength", "Hitpoints", "Ranged", "Prayer", "Magic"}) {
            // Experience falls by 1,000 a snapshot going back. A week is 28 snapshots, so each
            // skill shows 2,000,000 - 1,972,000 = 28,000 gained over it; the oldest still has
            // 1,801,000.
            snapshot.skills.push_back({.name = skill, .rank = 1, .level = 80, .xp = 2'000'000 - i * 1'000});
        }
        for (int b = 0; b < 40; ++b) {
            snapshot.activities.push_back({.name = fmt::format("Boss {}", b), .rank = 1, .score = 500 - i});
        }
        snapshots.push_back(std::move(snapshot));
    }
    model.snapshots.set(std::move(snapshots));

    std::vector<MistakeKindDef> kinds;
    for (int k = 0; k < 10; ++k) {
        MistakeKindDef kind;
        kind.id = fmt::format("kind-{}", k);
        kind.name = kind.id;
        kind.targetedDrillSlugs = {"priority-drill"};
        kinds.push_back(kind);
    }
    // Copied, not moved like the other lists, because the mistakes below still read their kind ids
    // from `kinds`.
    model.mistakeKinds.set(kinds);
    std::vector<AttemptDetail> details;
    std::vector<CombatAttempt> attempts;
    // Encounter goes by i % 2 and outcome by i % 3, so both encounters hold completed runs and
    // deaths. 34 of the 100 attempts are completed.
    for (int i = 0; i < 100; ++i) {
        AttemptDetail detail;
        detail.attempt.id = fmt::format("attempt-{}", i);
        detail.attempt.encounterSlug = i % 2 == 0 ? "inferno" : "fortis-colosseum";
        detail.attempt.startedAt = now - std::chrono::hours(i);
        detail.attempt.outcome = i % 3 == 0 ? AttemptOutcome::completed : AttemptOutcome::death;
        // The attempt goes into both lists, so it has to be copied before the detail is moved
        // away.
        attempts.push_back(detail.attempt);
        details.push_back(std::move(detail));
    }
    model.attemptTrendsModel().attempts.set(std::move(attempts));
    model.attemptTrendsModel().attemptDetails.set(std::move(details));
    std::vector<MistakeEvent> mistakes;
    // Ten mistakes fall on each attempt, and all ten share a kind because 10 divides 100:
    // attempt-37 gets mistakes 37, 137 and so on, each of kind-7. Their times run back by the
    // minute and do not follow the attempt's start.
    for (int i = 0; i < 1'000; ++i) {
        MistakeEvent event;
        event.profileID = "p1";
        event.kindID = kinds[static_cast<std::size_t>(i % 10)].id;
        event.attemptID = fmt::format("attempt-{}", i % 100);
        event.at = now - std::chrono::minutes(i);
        mistakes.push_back(std::move(event));
    }
    model.mistakeEvents.set(std::move(mistakes));

    std::vector<PlayerRoutine> routines;
    // Four routines are manual and sixteen daily. Seven are complete, two of them manual (0 and
    // 15), which leaves eleven daily ones still open.
    for (int i = 0; i < 20; ++i) {
        PlayerRoutine routine;
        routine.id = fmt::format("routine-{}", i);
        routine.title = routine.id;
        routine.sort = i;
        routine.cadence = i % 5 == 0 ? RoutineCadence::manual : RoutineCadence::daily;
        routine.isCompleteForRun = i % 3 == 0;
        routines.push_back(routine);
    }
    model.routines.set(std::move(routines));
    std::vector<PlayerGoal> goals;
    for (int i = 0; i < 50; ++i) {
        PlayerGoal goal;
        goal.id = fmt::format("goal-{}", i);
        goal.title = goal.id;
        goal.sort = i;
        for (int m = 0; m < 5; ++m) {
            // Goal i has its first i % 5 steps done, so progress runs from none to four of five
            // and no goal is finished.
            goal.milestones.push_back({.id = fmt::format("m{}", m), .title = "Step", .isDone = m < i % 5, .sort = m});
        }
        goals.push_back(std::move(goal));
    }
    model.goals.set(std::move(goals));
    std::vector<GrowTimer> timers;
    // timer-0 is ready exactly at `now`, the other nine one to nine minutes later, so both sides
    // of the ready check are met.
    for (int i = 0; i < 10; ++i) {
        GrowTimer timer;
        timer.id = fmt::format("timer-{}", i);
        timer.label = "Herbs";
        timer.readyAt = now + std::chrono::minutes(i);
        timers.push_back(std::move(timer));
    }
    model.growTimers.set(std::move(timers));
    std::vector<DeathRecord> deaths;
    std::vector<LootRecord> loot;
    // Deaths are an hour apart and reach back over twelve days; loot is a minute apart and stays
    // within the last five hours.
    for (int i = 0; i < 300; ++i) {
        DeathRecord death;
        death.id = fmt::format("death-{}", i);
        death.at = now - std::chrono::hours(i);
        deaths.push_back(std::move(death));
        LootRecord drop;
        drop.id = fmt::format("loot-{}", i);
        drop.valueGP = 1'000;
        drop.at = now - std::chrono::minutes(i);
        loot.push_back(std::move(drop));
    }
    model.deaths.set(std::move(deaths));
    model.loot.set(std::move(loot));
}

// Monday morning, so the week in review is built too.
class TodayBenchClock final : public Clock {
public:
    // A fixed 08:00 UTC. The data is dated relative to it, so the read-outs see the same ages on
    // whatever day the benchmark runs.
    Instant now() const override { return std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + 8h; }
};

// Every Today read-out once, as one model publish asks for them.
void BM_TodayReadoutsEveryPublish(benchmark::State& state) {
    ManualExecutor main;
    ThreadPoolExecutor worker(1);
    const auto folder = bench::benchFolder("today-readouts");
    {
        auto collaborators = bench::modelCollaborators(main, worker, folder);
        // Set before the collaborators are moved into the model, which takes its time from this
        // clock.
        collaborators.clock = std::make_shared<TodayBenchClock>();
        DevAppModel model(DevAppModelMode::testHost, std::move(collaborators));
        // The same instant dates the data and is passed to the read-outs that take a time.
        const auto now = model.now();
        fillTodayModel(model, now);
        // The data is set once, so every pass asks about the same values. DoNotOptimize keeps the
        // compiler from dropping calls whose results go unused.
        for (auto _ : state) {
            benchmark::DoNotOptimize(model.weaknessSuggestion());
            benchmark::DoNotOptimize(model.capturedOwnedItemSlugs());
            benchmark::DoNotOptimize(model.currentSessionTicker(now));
            benchmark::DoNotOptimize(model.graveAssistantDeath());
            benchmark::DoNotOptimize(model.activeGrowTimers());
            benchmark::DoNotOptimize(model.dueRoutines());
            benchmark::DoNotOptimize(model.menuBarCountdownText(now));
            benchmark::DoNotOptimize(model.todaySuggestion());
            benchmark::DoNotOptimize(model.weekInReview());
            benchmark::DoNotOptimize(model.reentryBrief());
            benchmark::DoNotOptimize(model.tonightSuggestions(60));
        }
    }
    // Outside the block, so the model is destroyed before its folder goes.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TodayReadoutsEveryPublish)->Unit(benchmark::kMillisecond);

// One read-out at a time, to see which one a slow publish spends its time on.
void BM_TodayReadoutsOne(benchmark::State& state) {
    ManualExecutor main;
    ThreadPoolExecutor worker(1);
    const auto folder = bench::benchFolder("today-readout");
    {
        auto collaborators = bench::modelCollaborators(main, worker, folder);
        collaborators.clock = std::make_shared<TodayBenchClock>();
        DevAppModel model(DevAppModelMode::testHost, std::move(collaborators));
        const auto now = model.now();
        fillTodayModel(model, now);
        const auto which = state.range(0);
        for (auto _ : state) {
            // The argument picks the read-out: 0 weakness, 1 owned items, 2 today's suggestion, 3
            // week in review, and anything else tonight's suggestions. A new case needs the range
            // at the registration widened too, or it never runs.
            switch (which) {
                case 0:
                    benchmark::DoNotOptimize(model.weaknessSuggestion());
                    break;
                case 1:
                    benchmark::DoNotOptimize(model.capturedOwnedItemSlugs());
                    break;
                case 2:
                    benchmark::DoNotOptimize(model.todaySuggestion());
                    break;
                case 3:
                    benchmark::DoNotOptimize(model.weekInReview());
                    break;
                default:
                    benchmark::DoNotOptimize(model.tonightSuggestions(60));
                    break;
            }
        }
    }
    std::filesystem::remove_all(folder);
}
// Five separate runs, arguments 0 to 4, so each read-out gets a line of its own.
BENCHMARK(BM_TodayReadoutsOne)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
