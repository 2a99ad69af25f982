/*
 * Checks that a slot from the gate gives its reply callback exactly one answer, whether the slot
 * is completed, dropped or cut off by closing the gate. The recording vector shows both the answer
 * and how many times the callback ran.
 */
#include "model/ingest/IngestDeliveryGate.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvane {
namespace {

// The answers one slot gave, in order.
struct Answers {
    std::vector<IngestDelivery> given;
    // The reply holds a pointer to this object, so the Answers must outlive any slot that can
    // still answer through it.
    IngestReply reply() {
        return [this](IngestDelivery delivery) { given.push_back(delivery); };
    }
};

TEST(IngestDeliveryGate, ASlotAnswersOnceWithItsFirstOutcome) {
    IngestDeliveryGate gate;
    Answers answers;
    const auto slot = gate.open(answers.reply());
    EXPECT_TRUE(answers.given.empty());
    slot->complete(IngestDelivery::stored);
    slot->complete(IngestDelivery::failed);
    EXPECT_EQ(answers.given, std::vector{IngestDelivery::stored});
}

TEST(IngestDeliveryGate, ASlotDroppedUnansweredAnswersFailed) {
    // A main-thread task that never ran must not leave the plug-in waiting.
    IngestDeliveryGate gate;
    Answers answers;
    // The returned slot is discarded, so it is destroyed at the end of this statement and has
    // answered before the check.
    gate.open(answers.reply());
    EXPECT_EQ(answers.given, std::vector{IngestDelivery::failed});
}

TEST(IngestDeliveryGate, ClosingAnswersOpenAndLaterPayloadsAsFailed) {
    IngestDeliveryGate gate;
    Answers open;
    const auto slot = gate.open(open.reply());
    gate.close();
    EXPECT_EQ(open.given, std::vector{IngestDelivery::failed});
    slot->complete(IngestDelivery::stored);
    EXPECT_EQ(open.given, std::vector{IngestDelivery::failed});

    Answers later;
    const auto laterSlot = gate.open(later.reply());
    laterSlot->complete(IngestDelivery::stored);
    EXPECT_EQ(later.given, std::vector{IngestDelivery::failed});
}

}  // namespace
}  // namespace orvane
