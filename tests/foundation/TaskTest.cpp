/*
 * Exercises coroutine tasks: when they start, how results and exceptions travel to the awaiter,
 * and which thread resumes them. A task does nothing until it is awaited or handed to
 * startDetached. With runOn, the work goes to one executor and the awaiting coroutine continues on
 * another, so tests using a manual executor must drain it before a result appears.
 */
#include "foundation/Task.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "foundation/AppLog.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

Task<int> answer() { co_return 42; }

// Taking the inner task by value keeps it alive in this coroutine's frame until its result is in.
Task<int> addOne(Task<int> inner) { co_return co_await inner + 1; }

Task<void> fail() {
    throw std::runtime_error("broken");
    // Never reached, but it makes the function a coroutine. Without it the exception would be
    // thrown by the call itself instead of being carried by the task.
    co_return;
}

TEST(Task, IsLazyAndChainsResults) {
    int result = 0;
    bool started = false;
    // The captures live in the lambda object, not in the coroutine frame, so body has to outlive
    // the task it returns.
    auto body = [&]() -> Task<void> {
        started = true;
        result = co_await addOne(answer());
    };
    Task<void> task = body();
    EXPECT_FALSE(started);
    // No executor is involved, so the whole chain finishes inside this call: 42 from answer, plus
    // 1.
    startDetached(std::move(task));
    EXPECT_TRUE(started);
    EXPECT_EQ(result, 43);
}

TEST(Task, ExceptionsReachTheAwaiterOrTheErrorHandler) {
    std::string message;
    startDetached(fail(), [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
    });
    EXPECT_EQ(message, "broken");
}

TEST(Task, AFailureWithoutAHandlerLeavesALogLine) {
    testing::TempDirectory logs;
    ASSERT_TRUE(AppLog::startFile(logs.path()));
    startDetached(fail());
    AppLog::stopFile();
    std::ostringstream text;
    text << std::ifstream(logs.path() / AppLog::kFileName).rdbuf();
    EXPECT_NE(text.str().find("[Task] error: a detached task failed: broken"), std::string::npos) << text.str();
}

TEST(Task, HopsBetweenExecutors) {
    ManualExecutor main;
    ThreadPoolExecutor workers(2);
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workThread;
    std::thread::id resumedThread;
    int value = 0;
    auto body = [&]() -> Task<void> {
        // The assignment happens after the hop home, so value is written on the main thread only
        // and the loop below can poll it without a lock. The work returns 7 because 0 means not
        // finished yet.
        value = co_await runOn(workers, main, [&] {
            workThread = std::this_thread::get_id();
            return 7;
        });
        resumedThread = std::this_thread::get_id();
    };
    startDetached(body());
    // The continuation only runs once the main executor is drained.
    while (value == 0) {
        main.runUntilIdle();
        std::this_thread::yield();
    }
    EXPECT_EQ(value, 7);
    EXPECT_NE(workThread, mainThread);
    EXPECT_EQ(resumedThread, mainThread);
}

TEST(Task, WorkerExceptionsComeBackHome) {
    ManualExecutor main;
    ManualExecutor worker;
    std::string caught;
    auto body = [&]() -> Task<void> {
        try {
            // The return type is spelled out because a lambda that only throws would be deduced as
            // returning void.
            co_await runOn(worker, main, []() -> int { throw std::runtime_error("disk gone"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    startDetached(body());
    EXPECT_EQ(worker.runUntilIdle(), 1u);
    // The worker has already thrown, but the exception is held until the main executor resumes the
    // coroutine.
    EXPECT_TRUE(caught.empty());
    main.runUntilIdle();
    EXPECT_EQ(caught, "disk gone");
}

}  // namespace
}  // namespace orvane
