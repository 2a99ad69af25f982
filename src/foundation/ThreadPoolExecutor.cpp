#include "foundation/ThreadPoolExecutor.h"

#include <algorithm>

namespace orvane {

ThreadPoolExecutor::ThreadPoolExecutor(std::size_t threadCount) {
    const std::size_t count = std::max<std::size_t>(threadCount, 1);
    for (std::size_t i = 0; i < count; ++i) {
        threads_.emplace_back([this] { runWorker(); });
    }
}

ThreadPoolExecutor::~ThreadPoolExecutor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    available_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

void ThreadPoolExecutor::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    available_.notify_one();
}

void ThreadPoolExecutor::runWorker() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            available_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                return;
            }
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
    }
}

}  // namespace orvane
