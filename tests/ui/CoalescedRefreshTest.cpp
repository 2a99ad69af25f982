#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "ui/CoalescedRefresh.h"

namespace orvane {
namespace {

// Changes asked in one turn of the event loop give one refresh, after the
// turn, never inside the call that asked.
TEST(CoalescedRefresh, ManyRequestsInATurnRunOnceAfterIt) {
    QWidget page;
    int runs = 0;
    auto* refresh = new CoalescedRefresh([&runs] { ++runs; }, &page);
    for (int i = 0; i < 20; ++i) {
        refresh->request();
    }
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(refresh->isPending());
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(refresh->isPending());

    // Flushing runs what is pending, and only that.
    refresh->request();
    CoalescedRefresh::flushAll(&page);
    EXPECT_EQ(runs, 2);
    refresh->flush();
    CoalescedRefresh::flushAll(&page);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace orvane
