#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "ingest/ControllerDispatch.h"

namespace orvane::testing {

// Controller dispatch whose work waits in queues until the test runs it on
// its own thread, so every interleaving is chosen by the test.
class QueuedDispatch {
public:
    ControllerDispatch dispatch() {
        return {[this](std::function<void()> work) { push(background_, std::move(work)); },
                [this](std::function<void()> work) { push(owner_, std::move(work)); }};
    }

    // Runs queued work, background first, until none is left.
    void drain() {
        while (runOne(background_) || runOne(owner_)) {
        }
    }

    // Runs owner work as it arrives until the condition holds; false after ten seconds.
    bool runOwnerUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                if (!arrived_.wait_until(lock, deadline, [&] { return !owner_.empty(); })) {
                    return false;
                }
                work = std::move(owner_.front());
                owner_.pop_front();
            }
            work();
        }
        return true;
    }

    std::size_t pendingBackground() {
        std::lock_guard lock(mutex_);
        return background_.size();
    }

private:
    using Queue = std::deque<std::function<void()>>;

    void push(Queue& queue, std::function<void()> work) {
        std::lock_guard lock(mutex_);
        queue.push_back(std::move(work));
        arrived_.notify_all();
    }

    bool runOne(Queue& queue) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            if (queue.empty()) {
                return false;
            }
            work = std::move(queue.front());
            queue.pop_front();
        }
        work();
        return true;
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    Queue background_;
    Queue owner_;
};

}  // namespace orvane::testing
