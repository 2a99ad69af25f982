/*
 * Times the three computations behind one redraw of the attempts page: the summary, the trends and
 * the split comparison. A generated history is built once per run, outside the timed loop, and is
 * handed unchanged to each of them. It has no random part, so figures from different runs rest on
 * the same data.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "features/attempts/AttemptAnalyzer.h"
#include "features/attempts/AttemptSplitCompare.h"

namespace {

using namespace orvane;

// A heavy history: 10,000 attempts at one encounter, the newest 100 with
// details of 60 timed waves, supplies and prayer impacts.
struct AttemptHistory {
    std::vector<CombatAttempt> attempts;
    std::vector<AttemptDetail> details;
    // The three sections meet without gaps from wave 1 to 69, which covers the depths and split
    // waves generated below.
    AttemptAnalyzer::SectionsBySlug sections{{"inferno", {{"Early", 1, 20}, {"Middle", 21, 45}, {"Late", 46, 69}}}};
};

AttemptHistory makeHistory() {
    AttemptHistory history;
    const Instant start{std::chrono::seconds(1'700'000'000)};
    for (int i = 0; i < 10'000; ++i) {
        CombatAttempt attempt;
        attempt.id = fmt::format("attempt-{:05}", i);
        attempt.encounterSlug = "inferno";
        attempt.startedAt = start + std::chrono::hours(i);
        attempt.outcome = i % 7 == 0 ? AttemptOutcome::completed : AttemptOutcome::death;
        // Depths spread over 10 to 68: attempt 1 gets 10 + 37 = 47, and attempt 2 gets 10 + 74 %
        // 59 = 25.
        attempt.deepestWave = 10 + (i * 37) % 59;
        history.attempts.push_back(attempt);
    }
    // Start times grow with the index, so the last hundred entries are the newest, and their
    // details are stored oldest first.
    for (int i = 10'000 - 100; i < 10'000; ++i) {
        AttemptDetail detail;
        detail.attempt = history.attempts[static_cast<std::size_t>(i)];
        for (std::int64_t wave = 1; wave <= 60; ++wave) {
            // Elapsed time counts from the start of the attempt, not per wave: wave 1 ends at
            // 45,000 ms and wave 60 at 2,700,000 ms.
            detail.splits.push_back({.id = "",
                                     .attemptID = detail.attempt.id,
                                     .eventID = "",
                                     .ordinal = wave,
                                     .label = fmt::format("Wave {}", wave),
                                     .elapsedMilliseconds = wave * 45'000});
            detail.supplies.push_back({.id = "",
                                       .attemptID = detail.attempt.id,
                                       .eventID = "",
                                       .itemID = 6685,
                                       .itemName = std::nullopt,
                                       .quantity = 1,
                                       .wave = wave});
            AttemptPrayerImpact impact;
            impact.attackStyle = wave % 2 == 0 ? "magic" : "ranged";
            // Every fifth wave is a wrong prayer, 12 of the 60 in each detail.
            impact.correct = wave % 5 != 0;
            detail.prayerImpacts.push_back(impact);
        }
        history.details.push_back(std::move(detail));
    }
    return history;
}

void BM_AttemptAnalysisPageRedraw(benchmark::State& state) {
    const auto history = makeHistory();
    for (auto _ : state) {
        auto summary = AttemptAnalyzer::summarize(history.attempts);
        auto trends = AttemptAnalyzer::trends(history.attempts, history.details, history.sections);
        auto comparison = AttemptSplitCompare::compare(history.attempts, history.details, history.sections);
        // The results are otherwise unused, so this keeps the compiler from dropping the work
        // being timed.
        benchmark::DoNotOptimize(summary);
        benchmark::DoNotOptimize(trends);
        benchmark::DoNotOptimize(comparison);
    }
}
BENCHMARK(BM_AttemptAnalysisPageRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
