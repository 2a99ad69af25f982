#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/Executor.h"

namespace orvane {

// A lazily started coroutine producing one T. Awaiting it starts it; its
// result (or exception) comes back to the awaiter. Where it runs is decided
// only by `co_await resumeOn(executor)` hops inside it.
template <typename T = void>
class [[nodiscard]] Task;

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            auto continuation = handle.promise().continuation;
            return continuation ? continuation : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T take() {
        if (error) {
            std::rethrow_exception(error);
        }
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    void return_void() {}
    void take() {
        if (error) {
            std::rethrow_exception(error);
        }
    }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) {
                handle_.destroy();
            }
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) {
            handle_.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    T await_resume() { return handle_.promise().take(); }

private:
    Handle handle_;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// A coroutine that starts at once and frees itself when done.
struct DetachedTask {
    struct promise_type {
        DetachedTask get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

}  // namespace detail

// Continues the awaiting coroutine on `executor`.
struct ResumeOn {
    Executor& executor;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        executor.post([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

inline ResumeOn resumeOn(Executor& executor) { return ResumeOn{executor}; }

namespace detail {

// One log line for a failure nobody awaited (defined beside AppLog's users,
// so this header stays light).
void logUnawaitedFailure(std::exception_ptr error) noexcept;

}  // namespace detail

// Starts a task without waiting for it. A failure goes to `onError` when given;
// otherwise it is logged (tasks report their own failures in model state, so
// one that still escapes is a fault worth a trace).
template <typename OnError>
detail::DetachedTask startDetached(Task<void> task, OnError onError) {
    try {
        co_await task;
    } catch (...) {
        onError(std::current_exception());
    }
}

inline detail::DetachedTask startDetached(Task<void> task) {
    try {
        co_await task;
    } catch (...) {
        detail::logUnawaitedFailure(std::current_exception());
    }
}

// Runs `work` on `worker` and resumes on `home` with its result or exception.
template <typename F>
Task<std::invoke_result_t<F&>> runOn(Executor& worker, Executor& home, F work) {
    using R = std::invoke_result_t<F&>;
    co_await resumeOn(worker);
    std::exception_ptr error;
    if constexpr (std::is_void_v<R>) {
        try {
            work();
        } catch (...) {
            error = std::current_exception();  // Rethrown below, on `home`.
        }
        co_await resumeOn(home);
        if (error) {
            std::rethrow_exception(error);
        }
    } else {
        std::optional<R> result;
        try {
            result.emplace(work());
        } catch (...) {
            error = std::current_exception();  // Rethrown below, on `home`.
        }
        co_await resumeOn(home);
        if (error) {
            std::rethrow_exception(error);
        }
        co_return std::move(*result);
    }
}

}  // namespace orvane
