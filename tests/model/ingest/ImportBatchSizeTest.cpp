#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>

#include "model/ingest/ImportBatchSize.h"

namespace orvane {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// A store whose transaction costs `commit` and then `perLine` for each line.
struct StoreCost {
    microseconds commit;
    microseconds perLine;

    microseconds of(std::size_t lines) const { return commit + perLine * static_cast<long>(lines); }
};

// The size the import settles on after enough batches, on stores of each kind.
TEST(ImportBatchSize, SettlesWhereTheBatchFitsTheBudgetAndNeverCrawlsOnASlowCommit) {
    struct Case {
        const char* store;
        StoreCost cost;
        std::size_t settled;
    };
    const Case cases[] = {
        {"fast disk, light records: as many as the limit allows", {microseconds(1'000), microseconds(10)}, 1'000},
        {"fast disk, heavier records: the most that fit half the budget",
         {microseconds(1'000), microseconds(200)},
         128},
        {"heavy records: what fits between half the budget and all of it",
         {microseconds(1'000), microseconds(1'000)},
         32},
        // A sync of 80 ms: one record per transaction would store twelve a second.
        {"a busy disk's slow commit: the floor, not one line", {microseconds(80'000), microseconds(300)}, 16},
        {"records too slow for the budget: still the floor", {microseconds(1'000), microseconds(5'000)}, 16},
    };
    const ImportBatchSize size;
    for (const auto& c : cases) {
        std::size_t lines = size.first();
        for (int batch = 0; batch < 30; ++batch) {
            lines = size.next(lines, c.cost.of(lines));
        }
        EXPECT_EQ(lines, c.settled) << c.store;
        EXPECT_EQ(size.next(lines, c.cost.of(lines)), lines) << c.store << ": settled, not swinging";
    }
}

}  // namespace
}  // namespace orvane
