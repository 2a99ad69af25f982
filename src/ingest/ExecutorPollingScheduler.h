#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "foundation/Executor.h"
#include "ingest/PollingScheduler.h"

namespace orvane {

// Repeats work on an executor from a timer thread of its own; for builds
// without an event-loop timer (the headless command). Each repetition runs
// on the executor, so the polled object stays on its owner's thread.
class ExecutorPollingScheduler final : public PollingScheduler {
public:
    // The executor must outlive every handle.
    explicit ExecutorPollingScheduler(Executor& executor) : executor_(executor) {}

    std::unique_ptr<Handle> repeat(std::chrono::milliseconds interval, std::function<void()> poll) override;

private:
    Executor& executor_;
};

}  // namespace orvane
