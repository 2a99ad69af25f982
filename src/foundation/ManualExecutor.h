#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "foundation/Executor.h"

namespace orvane {

// Runs posted work only when asked; thread-safe to post to. Stands in for the
// main thread in tests, so every hop is deterministic.
class ManualExecutor final : public Executor {
public:
    void post(std::function<void()> work) override;

    // Runs work until the queue is empty, including work posted meanwhile.
    // Returns how many items ran.
    std::size_t runUntilIdle();
    bool runOne();
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace orvane
