#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "foundation/ThreadPoolExecutor.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// True once every worker waits, or false after a while (a worker stuck).
bool waitUntilAllIdle(ThreadPoolExecutor& pool, std::size_t workers) {
    for (int i = 0; i < 5000 && pool.idleWorkers() != workers; ++i) {
        std::this_thread::sleep_for(1ms);
    }
    return pool.idleWorkers() == workers;
}

TEST(ThreadPoolExecutor, JobsThatArriveOneAtATimeKeepToTheThreadThatRanTheLast) {
    ThreadPoolExecutor pool(4);
    ASSERT_TRUE(waitUntilAllIdle(pool, 4));
    std::set<std::thread::id> threads;
    for (int job = 0; job < 12; ++job) {
        std::promise<std::thread::id> ran;
        pool.post([&ran] { ran.set_value(std::this_thread::get_id()); });
        threads.insert(ran.get_future().get());
        ASSERT_TRUE(waitUntilAllIdle(pool, 4));
    }
    EXPECT_EQ(threads.size(), 1u);
}

TEST(ThreadPoolExecutor, JobsAtOnceRunSideBySideAndQueuedOnesRunBeforeThePoolGoes) {
    std::atomic<int> finished{0};
    {
        ThreadPoolExecutor pool(2);
        // Each of the first two waits for the other to start: they only
        // finish if two workers take them at once.
        std::promise<void> firstStarted;
        std::promise<void> secondStarted;
        auto first = firstStarted.get_future().share();
        auto second = secondStarted.get_future().share();
        pool.post([&, second] {
            firstStarted.set_value();
            if (second.wait_for(10s) == std::future_status::ready) {
                ++finished;
            }
        });
        pool.post([&, first] {
            secondStarted.set_value();
            if (first.wait_for(10s) == std::future_status::ready) {
                ++finished;
            }
        });
        // Queued behind them while both workers are busy.
        for (int job = 0; job < 50; ++job) {
            pool.post([&] { ++finished; });
        }
    }
    EXPECT_EQ(finished, 52);
}

}  // namespace
}  // namespace orvane
