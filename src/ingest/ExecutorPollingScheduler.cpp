/*
 * Repeats a callback by posting it to an executor, once at creation and then after each interval,
 * from a timer thread owned by the handle. The timer thread and the queued tasks share a state
 * block, which outlives the handle while a task still refers to it. Destroying the handle sets the
 * stop flag, wakes the timer and joins it.
 */
#include "ingest/ExecutorPollingScheduler.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvane {

namespace {

struct PollState {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
    std::function<void()> poll;
};

class ThreadHandle final : public PollingScheduler::Handle {
public:
    ThreadHandle(Executor& executor, std::chrono::milliseconds interval, std::function<void()> poll)
        : state_(std::make_shared<PollState>()) {
        state_->poll = std::move(poll);
        auto state = state_;
        auto post = [&executor, state] {
            executor.post([state] {
                // A repetition queued before the handle went away must not run.
                std::function<void()> poll;
                {
                    // The lock covers just the flag and the copy. Running the poll outside it lets
                    // a poll destroy its own handle, whose destructor takes this mutex.
                    std::lock_guard lock(state->mutex);
                    if (state->stopped) {
                        return;
                    }
                    poll = state->poll;
                }
                poll();
            });
        };
        post();
        thread_ = std::thread([state, interval, post] {
            std::unique_lock lock(state->mutex);
            // False means the interval passed without a stop. The lock is dropped around post
            // because the posted task takes the same mutex, which would deadlock on an executor
            // that runs work inline.
            while (!state->wake.wait_for(lock, interval, [&] { return state->stopped; })) {
                lock.unlock();
                post();
                lock.lock();
            }
        });
    }

    ~ThreadHandle() override {
        {
            std::lock_guard lock(state_->mutex);
            state_->stopped = true;
        }
        state_->wake.notify_all();
        thread_.join();
    }

private:
    std::shared_ptr<PollState> state_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<PollingScheduler::Handle> ExecutorPollingScheduler::repeat(std::chrono::milliseconds interval,
                                                                           std::function<void()> poll) {
    return std::make_unique<ThreadHandle>(executor_, interval, std::move(poll));
}

}  // namespace orvane
