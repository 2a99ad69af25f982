#include "ingest/ExecutorPollingScheduler.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/ManualExecutor.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

TEST(ExecutorPollingScheduler, PollsOnTheExecutorAtOnceAndStopsWithItsHandle) {
    ManualExecutor main;
    ExecutorPollingScheduler scheduler(main);
    int polls = 0;
    auto handle = scheduler.repeat(5ms, [&] { ++polls; });
    // Nothing runs off the owner's thread: the first poll waits in the queue.
    EXPECT_EQ(polls, 0);
    main.runUntilIdle();
    EXPECT_GE(polls, 1);

    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (polls < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        main.runUntilIdle();
    }
    EXPECT_GE(polls, 3);

    // Repetitions already queued when the handle goes are dropped.
    std::this_thread::sleep_for(20ms);
    handle.reset();
    const int before = polls;
    std::this_thread::sleep_for(20ms);
    main.runUntilIdle();
    EXPECT_EQ(polls, before);
}

}  // namespace
}  // namespace orvane
