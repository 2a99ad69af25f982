/*
 * Runs posted jobs on a fixed set of threads. A job goes straight to a waiting worker if there is
 * one, otherwise into a queue that workers empty before they wait. One mutex guards the queue, the
 * idle list and the stop flag, so jobs are queued only while no worker is listed idle.
 */
#include "foundation/ThreadPoolExecutor.h"

#include <algorithm>

namespace orvane {

ThreadPoolExecutor::ThreadPoolExecutor(std::size_t threadCount) {
    // A count of 0 still gets one thread, or posted work would never run.
    const std::size_t count = std::max<std::size_t>(threadCount, 1);
    for (std::size_t i = 0; i < count; ++i) {
        threads_.emplace_back([this] { runWorker(); });
    }
}

ThreadPoolExecutor::~ThreadPoolExecutor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto* worker : idle_) {
            worker->woken.notify_one();
        }
    }
    for (auto& thread : threads_) {
        thread.join();
    }
}

void ThreadPoolExecutor::post(std::function<void()> work) {
    std::unique_lock lock(mutex_);
    if (idle_.empty()) {
        queue_.push_back(std::move(work));
        return;
    }
    IdleWorker* worker = idle_.back();
    idle_.pop_back();
    worker->handed = std::move(work);
    // The worker is already off the idle list, so no second post can overwrite the job in its
    // slot.
    worker->hasWork = true;
    lock.unlock();
    worker->woken.notify_one();
}

std::size_t ThreadPoolExecutor::idleWorkers() {
    std::lock_guard lock(mutex_);
    return idle_.size();
}

bool ThreadPoolExecutor::waitForWork(std::unique_lock<std::mutex>& lock, IdleWorker& self,
                                     std::function<void()>& work) {
    idle_.push_back(&self);
    self.woken.wait(lock, [&] { return self.hasWork || stopping_; });
    // A handed job wins over stopping, because it is in no queue and would otherwise be lost.
    if (self.hasWork) {
        work = std::move(self.handed);
        self.hasWork = false;
        return true;
    }
    // `self` lives on the worker's stack, so its pointer must leave the list before the thread
    // ends.
    std::erase(idle_, &self);
    return false;
}

void ThreadPoolExecutor::runWorker() {
    IdleWorker self;
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            // Checked before `stopping_`, which is how destruction drains the queue.
            if (!queue_.empty()) {
                work = std::move(queue_.front());
                queue_.pop_front();
            } else if (stopping_ || !waitForWork(lock, self, work)) {
                return;
            }
        }
        // Runs without the lock, so a job may itself post. An exception escaping it would end the
        // process.
        work();
    }
}

}  // namespace orvane
