#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "events/EncounterCatalog.h"
#include "features/attempts/AttemptFilters.h"
#include "features/attempts/AttemptsPageContent.h"
#include "features/attempts/PreviewAttemptsToolModel.h"
#include "screens/attempts/AttemptHistoryListModel.h"

namespace orvane {
namespace {

// The anchor, in the same run: the least a refresh must do, one copy of the
// attempts sorted newest first; milliseconds by the wall clock, best of five.
double sortedCopyMs(const std::vector<CombatAttempt>& attempts) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        auto copy = attempts;
        std::sort(copy.begin(), copy.end(),
                  [](const CombatAttempt& a, const CombatAttempt& b) { return a.startedAt > b.startedAt; });
        benchmark::DoNotOptimize(copy.data());
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// One refresh of the attempts page over 5,000 attempts of two encounters
// (the newest 100 with their rows, as the trends model holds them): the
// filtered lists, the summary, the trend series, the comparison and the
// history model's reset. Target: under 16 ms.
void BM_AttemptsPageRefreshFiveThousandAttempts(benchmark::State& state) {
    const Instant now{std::chrono::seconds(1'767'268'800)};
    auto details = PreviewAttemptsToolModel::sampleDetails(now, 5'000);
    std::vector<CombatAttempt> attempts;
    attempts.reserve(details.size());
    for (const auto& detail : details) {
        attempts.push_back(detail.attempt);
    }
    details.resize(100);
    AttemptFilters filters(EncounterCatalog::bundled());
    AttemptHistoryListModel history(filters);
    for (auto _ : state) {
        auto content = AttemptsPageContent::make(filters, attempts, details, std::nullopt, now);
        history.setAttempts(std::move(content.filtered));
        benchmark::DoNotOptimize(content.trends);
        benchmark::DoNotOptimize(history.rowCount());
    }
    state.counters["rows"] = history.rowCount();
    state.counters["anchor_sorted_copy_ms"] = sortedCopyMs(attempts);
}
BENCHMARK(BM_AttemptsPageRefreshFiveThousandAttempts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
