#include "model/ingest/IngestDeliveryGate.h"

#include <gtest/gtest.h>

#include <future>

namespace orvane {
namespace {

using namespace std::chrono_literals;

TEST(IngestDeliveryGate, WaitGivesTheFirstOutcomeOrFailsAfterTheLimit) {
    IngestDeliveryGate gate;
    const auto stored = gate.open();
    stored->complete(IngestDelivery::stored);
    stored->complete(IngestDelivery::failed);
    EXPECT_EQ(stored->wait(0ms), IngestDelivery::stored);

    EXPECT_EQ(gate.open()->wait(1ms), IngestDelivery::failed);
}

TEST(IngestDeliveryGate, ClosingAnswersWaitingAndLaterPayloadsAsFailed) {
    // The listener's thread must not wait on a main thread that is stopping it.
    IngestDeliveryGate gate;
    const auto slot = gate.open();
    auto waiting = std::async(std::launch::async, [slot] { return slot->wait(60s); });
    gate.close();
    ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(waiting.get(), IngestDelivery::failed);

    const auto later = gate.open();
    later->complete(IngestDelivery::stored);
    EXPECT_EQ(later->wait(0ms), IngestDelivery::failed);
}

}  // namespace
}  // namespace orvane
