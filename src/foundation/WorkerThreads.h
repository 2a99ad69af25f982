#pragma once

#include <cstddef>

namespace orvane {

// Threads of the application's worker pool: store writes, reads, fetches.
// One is mostly held by the store-change watch; the others let posts that
// arrive together share a commit. Benchmarks of the application's road use
// the same count.
inline constexpr std::size_t kApplicationWorkerThreads = 4;

}  // namespace orvane
