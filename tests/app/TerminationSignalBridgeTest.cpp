#include "app/TerminationSignalBridge.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>

namespace orvane {
namespace {

// Lets the event loop run until `done` or ten seconds have passed.
template <typename Done>
void processEventsUntil(Done done) {
    QDeadlineTimer deadline(10'000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

TEST(TerminationSignalBridgeTest, TermAndIntArriveOnTheEventLoopInsteadOfEndingTheProcess) {
    for (const int signal : {SIGTERM, SIGINT}) {
        int calls = 0;
        {
            TerminationSignalBridge bridge([&] { ++calls; });
            ASSERT_EQ(std::raise(signal), 0);
            // Nothing happens inside the handler itself.
            EXPECT_EQ(calls, 0) << signal;
            processEventsUntil([&] { return calls > 0; });
            EXPECT_EQ(calls, 1) << signal;
        }
        // The previous handler is back once the bridge is gone.
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << signal;
    }
}

}  // namespace
}  // namespace orvane
