/*
 * Times one build of a weakness profile from a large, fixed player history. makeWeaknessHistory
 * fills one struct with kinds, attempts, drill results and mistake events, and the events point
 * back to attempts and results by ID text alone. The benchmark makes that history once, outside
 * the timed loop, and passes the same const lists to the builder in every iteration.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "features/mistakes/WeaknessProfileBuilder.h"

namespace {

using namespace orvane;

// A long-time player: 10 kinds, 1,000 attempts with details, 1,000 drills and
// 20,000 stored mistake events spread over both.
struct WeaknessHistory {
    std::vector<MistakeEvent> events;
    std::vector<AttemptDetail> attempts;
    std::vector<SimResult> results;
    std::vector<MistakeKindDef> kinds;
};

WeaknessHistory makeWeaknessHistory() {
    WeaknessHistory history;
    const std::vector<std::string> kindIDs = {
        "late-switch",     "wrong-priority",     "transition-miss", "ate-through-switch", "panic-eating",
        "brew-discipline", "died-with-supplies", "combo-death",     "position-error",     "unlisted-kind"};
    for (const std::string& id : kindIDs) {
        MistakeKindDef kind;
        kind.id = id;
        kind.name = id;
        kind.targetedDrillSlugs = {"priority-drill"};
        history.kinds.push_back(kind);
    }
    const Instant start{std::chrono::seconds(1'700'000'000)};
    // Attempts start an hour apart and alternate between two encounters; every third one, from 0,
    // is completed, which gives 334 completed and 666 deaths.
    for (int i = 0; i < 1'000; ++i) {
        AttemptDetail detail;
        detail.attempt.id = fmt::format("attempt-{:04}", i);
        detail.attempt.encounterSlug = i % 2 == 0 ? "inferno" : "colosseum";
        detail.attempt.startedAt = start + std::chrono::hours(i);
        detail.attempt.outcome = i % 3 == 0 ? AttemptOutcome::completed : AttemptOutcome::death;
        for (int wave = 0; wave < 20; ++wave) {
            AttemptPrayerImpact impact;
            impact.source = wave % 3 == 0 ? "jad" : "mager";
            impact.expectedPrayer = "magic";
            // Waves 0, 4, 8, 12 and 16 are wrong, so 5 of an attempt's 20 prayers miss; 0 and 12
            // of these come from jad.
            impact.correct = wave % 4 != 0;
            detail.prayerImpacts.push_back(impact);
            detail.splits.push_back({});
            detail.supplies.push_back({.id = "",
                                       .attemptID = detail.attempt.id,
                                       .eventID = "",
                                       .itemID = 1,
                                       .itemName = std::nullopt,
                                       .quantity = 1,
                                       .wave = wave});
        }
        history.attempts.push_back(std::move(detail));

        const std::vector<std::int64_t> latencies(12, 900);
        history.results.emplace_back(fmt::format("result-{:04}", i), "p1", "single-jad", "graded", 1, 60'000, 0.5,
                                     SimResultMetrics::make(latencies, 0, 0, 0).encodeJSONString(),
                                     start + std::chrono::minutes(i));
    }
    for (int i = 0; i < 20'000; ++i) {
        MistakeEvent event;
        // Ten kinds and the even/odd split below lock together: attempts get only the kinds at
        // even positions, drill results only those at odd ones.
        event.kindID = kindIDs[static_cast<std::size_t>(i) % kindIDs.size()];
        if (i % 2 == 0) {
            // Steps of 2,000 in i return to the same attempt: attempt-0003 gets i = 6, 2006 and so
            // on to 18006, ten events of one kind. The four-digit padding must match the IDs made
            // above, or the event points to no attempt.
            event.attemptID = fmt::format("attempt-{:04}", (i / 2) % 1'000);
        } else {
            event.simResultID = fmt::format("result-{:04}", (i / 2) % 1'000);
        }
        history.events.push_back(std::move(event));
    }
    return history;
}

void BM_WeaknessProfileBuild(benchmark::State& state) {
    const WeaknessHistory history = makeWeaknessHistory();
    for (auto _ : state) {
        auto profile = WeaknessProfileBuilder::build(history.events, history.attempts, history.results, history.kinds,
                                                     std::nullopt);
        benchmark::DoNotOptimize(profile);
    }
}
BENCHMARK(BM_WeaknessProfileBuild)->Unit(benchmark::kMillisecond);

}  // namespace
