/*
 * Times two synchronous computations behind the codex screens: the combat achievement planner
 * summary and the readiness assessment for one boss. Both fill their input with fixed,
 * index-derived data before the timed loop, so runs can be compared and the setup costs nothing in
 * the result. The planner is called directly with plain containers, while readiness needs a whole
 * DevAppModel, whose lists are set by hand instead of being loaded through a bootstrap.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "features/codex/CAPlanner.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"

namespace {

using namespace orvane;

// A full task list: 600 tasks over 60 bosses and every tier, six reward
// thresholds and 300 completions, half by id and half by name slug.
struct PlannerInput {
    std::vector<GameCombatAchievement> tasks;
    std::vector<GameCAThreshold> thresholds;
    CAPlanner::IDSet ids;
    CAPlanner::SlugSet slugs;
    CAPlanner::KillCounts kills;
    CAPlanner::NameMap names;
};

PlannerInput makePlannerInput() {
    PlannerInput input;
    const std::vector<std::string> types = {"Kill Count", "Mechanical", "Speed", "Restriction", "Perfection", ""};
    for (int i = 0; i < 600; ++i) {
        GameCombatAchievement task;
        task.id = std::to_string(i);
        task.name = fmt::format("Task number {} of the boss", i);
        // Tier, type and points all follow i % 6, and 6 divides 60, so the ten tasks of a boss
        // share them: tasks 7, 67 and 127 all belong to boss-7 with tier 1, type Mechanical and 2
        // points.
        task.bossSlug = fmt::format("boss-{}", i % 60);
        task.tier = static_cast<CombatAchievementTier>(i % 6);
        const auto& type = types[static_cast<std::size_t>(i) % types.size()];
        // Every sixth task (5, 11, 17 and so on) keeps its type unset, so the input covers tasks
        // without one.
        if (!type.empty()) {
            task.type = type;
        }
        task.description = fmt::format("Kill the boss {} times without taking damage", i);
        task.points = 1 + i % 6;
        input.tasks.push_back(std::move(task));
    }
    for (int t = 0; t < 6; ++t) {
        // The thresholds run from 40 to 2,040 points in steps of 400. All 600 tasks together are
        // worth 2,100, so even the highest can be reached.
        input.thresholds.push_back({.id = fmt::format("tier-{}", t),
                                    .points = 40 + t * 400,
                                    .rewardName = fmt::format("Reward {}", t),
                                    .wikiURL = ""});
    }
    // Doubling i keeps the two halves apart: even i gives ids 0, 4, 8 up to 596, odd i gives slugs
    // for tasks 2, 6, 10 up to 598. The 300 completed tasks are worth 1, 3 or 5 points each, 900
    // in all, which lies between the thresholds 840 and 1,240.
    for (int i = 0; i < 300; ++i) {
        if (i % 2 == 0) {
            input.ids.insert(std::to_string(i * 2));
        } else {
            // Must stay the lower-case, hyphenated form of the task name set above.
            input.slugs.insert(fmt::format("task-number-{}-of-the-boss", i * 2));
        }
    }
    // Only 20 of the 60 bosses get an entry, and boss-0 has an entry of zero kills, so both a
    // missing and a zero count occur.
    for (int b = 0; b < 60; b += 3) {
        input.kills[fmt::format("boss-{}", b)] = b;
    }
    input.names = CAPlanner::nameMap(input.tasks);
    return input;
}

// The planner summary is rebuilt on every read of the screen.
void BM_CAPlannerBuild(benchmark::State& state) {
    const auto input = makePlannerInput();
    const LocalizedNameOrder order("en_US");
    for (auto _ : state) {
        auto summary = CAPlanner::build(input.tasks, input.thresholds, input.ids, input.slugs, input.kills, input.names,
                                        12, order);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_CAPlannerBuild)->Unit(benchmark::kMicrosecond);

// The boss sheet's readiness, asked on every draw: 1,000 attempts (100 with
// details), 10,000 mistake events over ten kinds, 100 drill results.
// The model's data folder, removed once the model before it is gone.
struct ReadinessBenchFolder {
    std::filesystem::path path = bench::benchFolder("codex-readiness");
    ~ReadinessBenchFolder() {
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

void BM_ReadinessForBoss(benchmark::State& state) {
    // Locals are destroyed in reverse order, so the model goes first, then the executors it points
    // to, and the folder last. Keep this order of declarations.
    const ReadinessBenchFolder folder;
    ManualExecutor main;
    ThreadPoolExecutor worker(1);
    DevAppModel model(DevAppModelMode::testHost, bench::modelCollaborators(main, worker, folder.path));

    std::vector<GameBossReadinessFactor> factors;
    for (int f = 0; f < 6; ++f) {
        GameBossReadinessFactor factor;
        factor.id = fmt::format("zuk-{}", f);
        factor.bossSlug = "tzkal-zuk";
        factor.sort = f;
        // Six factors over four kinds: factors 0 and 4 share a kind, as do 1 and 5.
        factor.kind = static_cast<BossReadinessFactorKind>(f % 4);
        factor.label = factor.id;
        factor.weight = 10 + f;
        factor.skill = "Ranged";
        factor.level = 90;
        factor.predecessorSlug = "tztok-jad";
        factors.push_back(std::move(factor));
    }
    model.bossReadinessFactors.set(std::move(factors));

    const Instant start{std::chrono::seconds(1'700'000'000)};
    std::vector<CombatAttempt> attempts;
    std::vector<AttemptDetail> details;
    for (int i = 0; i < 1'000; ++i) {
        CombatAttempt attempt;
        attempt.id = fmt::format("attempt-{:04}", i);
        attempt.encounterSlug = i % 2 == 0 ? "inferno" : "fortis-colosseum";
        attempt.startedAt = start + std::chrono::hours(i);
        attempt.endedAt = attempt.startedAt + std::chrono::minutes(50);
        attempt.outcome = i % 3 == 0 ? AttemptOutcome::completed : AttemptOutcome::death;
        attempt.deepestWave = 30 + i % 40;
        if (i >= 900) {
            AttemptDetail detail;
            // Copies the attempt, which has to happen before it is moved into attempts below.
            detail.attempt = attempt;
            for (int wave = 0; wave < 20; ++wave) {
                AttemptPrayerImpact impact;
                impact.source = "jad";
                impact.expectedPrayer = "magic";
                // Waves 0, 4, 8, 12 and 16 are wrong, so each detail has 15 correct prayers and 5
                // mistakes.
                impact.correct = wave % 4 != 0;
                detail.prayerImpacts.push_back(impact);
            }
            details.push_back(std::move(detail));
        }
        attempts.push_back(std::move(attempt));
    }
    model.attemptTrendsModel().attempts.set(std::move(attempts));
    model.attemptTrendsModel().attemptDetails.set(std::move(details));

    std::vector<MistakeKindDef> kinds;
    for (int k = 0; k < 10; ++k) {
        MistakeKindDef kind;
        kind.id = fmt::format("kind-{}", k);
        kind.name = kind.id;
        kinds.push_back(std::move(kind));
    }
    std::vector<MistakeEvent> events;
    for (int e = 0; e < 10'000; ++e) {
        MistakeEvent event;
        event.kindID = fmt::format("kind-{}", e % 10);
        // Points only at the last 100 attempts, the ones with details, and pads to four digits to
        // match their ids. Each gets 100 events of a single kind: event 123 is kind-3 on
        // attempt-0923, like events 23 and 223.
        event.attemptID = fmt::format("attempt-{:04}", 900 + e % 100);
        events.push_back(std::move(event));
    }
    std::vector<SimResult> results;
    for (int r = 0; r < 100; ++r) {
        results.emplace_back(fmt::format("result-{}", r), "p1", r % 2 == 0 ? "single-jad" : "legacy-jad", "graded", 1,
                             60'000, 0.5, "{}", start + std::chrono::minutes(r));
    }
    model.mistakeKinds.set(std::move(kinds));
    model.mistakeEvents.set(std::move(events));
    model.simResults.set(std::move(results));

    GameBoss zuk;
    // Must equal the bossSlug of the factors above, which ties them to this boss.
    zuk.slug = "tzkal-zuk";
    zuk.name = "TzKal-Zuk";
    for (auto _ : state) {
        auto assessment = model.readiness(zuk);
        benchmark::DoNotOptimize(assessment);
    }
}
BENCHMARK(BM_ReadinessForBoss)->Unit(benchmark::kMillisecond);

}  // namespace
