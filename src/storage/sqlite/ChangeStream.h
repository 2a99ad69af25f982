#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>

namespace orvane::sqlite {

// An unbounded, ordered stream of change counts from one database observation.
// The database pushes; one consumer pulls from any thread. Cancelling (or
// releasing the last reference) ends the observation.
class ChangeStream {
public:
    enum class Wait { Value, Finished, TimedOut };

    // Blocks until a value arrives; nothing once the stream has finished.
    std::optional<std::int64_t> next();
    // Waits at most `timeout`; `value` is set only when Wait::Value is returned.
    Wait next(std::chrono::milliseconds timeout, std::int64_t& value);
    // A value already waiting, without blocking.
    std::optional<std::int64_t> tryNext();

    // Ends the stream without an error; later values are dropped.
    void cancel();
    bool isFinished() const;
    // The error the observation ended with, if any.
    std::exception_ptr error() const;

    // Producer side.
    void push(std::int64_t value);
    void finish(std::exception_ptr error = nullptr);

private:
    mutable std::mutex mutex_;
    std::condition_variable available_;
    std::deque<std::int64_t> values_;
    bool finished_ = false;
    std::exception_ptr error_;
};

}  // namespace orvane::sqlite
