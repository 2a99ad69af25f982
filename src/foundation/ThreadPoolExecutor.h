#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/Executor.h"

namespace orvane {

// A fixed set of worker threads for work that may take longer than a frame.
// Work posted while a worker waits goes to the one that went idle last: one
// job at a time, as a player's posts arrive, keeps running on the same
// thread, whose caches still hold what the last job touched.
// Destruction finishes the queued work, then joins.
class ThreadPoolExecutor final : public Executor {
public:
    explicit ThreadPoolExecutor(std::size_t threadCount);
    ~ThreadPoolExecutor() override;
    ThreadPoolExecutor(const ThreadPoolExecutor&) = delete;
    ThreadPoolExecutor& operator=(const ThreadPoolExecutor&) = delete;

    void post(std::function<void()> work) override;
    // Workers waiting for work.
    std::size_t idleWorkers();

private:
    struct IdleWorker {
        std::condition_variable woken;
        std::function<void()> handed;
        bool hasWork = false;
    };

    void runWorker();
    // Waits until this worker is handed work or the pool stops; false when
    // it stopped with nothing handed.
    bool waitForWork(std::unique_lock<std::mutex>& lock, IdleWorker& self, std::function<void()>& work);

    std::mutex mutex_;
    // Work that arrived while every worker was busy, oldest first.
    std::deque<std::function<void()>> queue_;
    // Workers waiting, the one idle the shortest time last.
    std::vector<IdleWorker*> idle_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace orvane
