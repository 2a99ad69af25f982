/*
 * Posts work from a second thread to the main-thread executor and checks that it waits for the
 * event loop and then runs in posting order.
 */
#include "app/QtMainThreadExecutor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <thread>
#include <vector>

namespace orvane {
namespace {

TEST(QtMainThreadExecutor, RunsWorkFromAnyThreadOnTheGuiThreadInOrder) {
    QtMainThreadExecutor main;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            // i is copied because the loop variable is gone by the time the work runs.
            main.post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    poster.join();
    EXPECT_TRUE(order.empty());  // nothing runs until the event loop turns
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const auto& id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace orvane
