/*
 * Shows that a one-hour wait ends with an exception once a stop is requested, and that a zero wait
 * without a stop source returns normally.
 */
#include "foundation/SteadyClockHiscoresRetrySleeper.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/OperationCancelled.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

TEST(SteadyClockHiscoresRetrySleeper, ACancellationEndsTheWaitAtOnce) {
    SteadyClockHiscoresRetrySleeper sleeper;
    std::stop_source already;
    already.request_stop();
    EXPECT_THROW(sleeper.sleep(1h, already.get_token()), OperationCancelled);

    std::stop_source later;
    // The request may land before or during the sleep, and both must throw.
    std::jthread canceller([&] { later.request_stop(); });
    EXPECT_THROW(sleeper.sleep(1h, later.get_token()), OperationCancelled);

    EXPECT_NO_THROW(sleeper.sleep(0ms, {}));
}

}  // namespace
}  // namespace orvane
