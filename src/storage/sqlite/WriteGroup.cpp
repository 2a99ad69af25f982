/*
 * Lets one caller's thread commit for everyone queued, while the others sleep until their member
 * is done.
 */
#include "storage/sqlite/WriteGroup.h"

#include <utility>

namespace orvane::sqlite {

void WriteGroup::join(Member& member, const CommitBatch& commitBatch) {
    std::unique_lock lock(mutex_);
    waiting_.push_back(&member);
    // When a batch ends, the first waiter left out of it runs the next.
    batchFinished_.wait(lock, [&] { return member.done || !batchRunning_; });
    if (member.done) {
        return;
    }
    // This caller runs the batch: itself and everyone who queued meanwhile.
    batchRunning_ = true;
    const auto batch = std::exchange(waiting_, {});
    // Unlocked while committing, so new callers can queue for the following batch.
    lock.unlock();
    try {
        commitBatch(batch);
    } catch (...) {
        for (auto* each : batch) {
            // A member's own failure is kept over the batch's.
            if (!each->error) {
                each->error = std::current_exception();
            }
        }
    }
    lock.lock();
    for (auto* each : batch) {
        each->done = true;
    }
    batchRunning_ = false;
    lock.unlock();
    batchFinished_.notify_all();
}

std::size_t WriteGroup::waitingCount() {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

}  // namespace orvane::sqlite
