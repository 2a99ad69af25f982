/*
 * Passes change counts from the producer to the consumer through a queue guarded by one mutex,
 * with a condition variable to wake blocked readers. The finished flag is set once and never
 * cleared. Values queued before the end are still delivered, so readers report the end only when
 * the queue is empty.
 */
#include "storage/sqlite/ChangeStream.h"

namespace orvane::sqlite {

std::optional<std::int64_t> ChangeStream::next() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [&] { return !values_.empty() || finished_; });
    if (values_.empty()) {
        return std::nullopt;
    }
    const auto value = values_.front();
    values_.pop_front();
    return value;
}

ChangeStream::Wait ChangeStream::next(std::chrono::milliseconds timeout, std::int64_t& value) {
    std::unique_lock lock(mutex_);
    // False means the time ran out with neither a value nor an end; a finish during the wait gives
    // true and is told apart below.
    if (!available_.wait_for(lock, timeout, [&] { return !values_.empty() || finished_; })) {
        return Wait::TimedOut;
    }
    if (values_.empty()) {
        return Wait::Finished;
    }
    value = values_.front();
    values_.pop_front();
    return Wait::Value;
}

std::optional<std::int64_t> ChangeStream::tryNext() {
    std::lock_guard lock(mutex_);
    // Empty does not mean ended; isFinished() tells the two apart.
    if (values_.empty()) {
        return std::nullopt;
    }
    const auto value = values_.front();
    values_.pop_front();
    return value;
}

void ChangeStream::cancel() { finish(nullptr); }

bool ChangeStream::isFinished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

std::exception_ptr ChangeStream::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void ChangeStream::push(std::int64_t value) {
    {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return;
        }
        values_.push_back(value);
    }
    available_.notify_all();
}

void ChangeStream::finish(std::exception_ptr error) {
    {
        std::lock_guard lock(mutex_);
        // The first end wins: after cancel(), a later finish with an error leaves error_ null.
        if (finished_) {
            return;
        }
        finished_ = true;
        error_ = std::move(error);
    }
    available_.notify_all();
}

}  // namespace orvane::sqlite
