#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "foundation/Executor.h"

namespace orvane::testing {

// The main thread of a test whose work also arrives from other threads: it
// runs posted work by hand and can wait for work to arrive.
class WaitableExecutor final : public Executor {
public:
    void post(std::function<void()> work) override {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        arrived_.notify_all();
    }

    void runUntilIdle() {
        while (auto work = next(std::chrono::steady_clock::now())) {
            work();
        }
    }

    // Runs work as it arrives until the condition holds; false after ten seconds.
    bool runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            auto work = next(deadline);
            if (!work) {
                return false;
            }
            work();
        }
        return true;
    }

private:
    std::function<void()> next(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_until(lock, deadline, [&] { return !queue_.empty(); })) {
            return {};
        }
        auto work = std::move(queue_.front());
        queue_.pop_front();
        return work;
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace orvane::testing
