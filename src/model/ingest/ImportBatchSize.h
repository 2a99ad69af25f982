#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace orvane {

// How many journal lines an import puts in its next transaction, from how
// long the last one took. Lines go in as many as take about `budget` (a live
// post waits at most that long for the store), never more than `limit`.
// A batch is not cut below `floor`: below it the commits, not the lines, take
// the time, and on a slow or busy disk smaller batches only crawl, one sync
// per record.
struct ImportBatchSize {
    std::chrono::milliseconds budget{50};
    std::size_t floor = 16;
    std::size_t limit = 1'000;

    std::size_t first() const { return floor; }

    std::size_t next(std::size_t lines, std::chrono::nanoseconds took) const {
        if (took < budget / 2) {
            return std::min(lines * 2, limit);
        }
        if (took > budget) {
            return std::max(lines / 2, floor);
        }
        return lines;
    }
};

}  // namespace orvane
