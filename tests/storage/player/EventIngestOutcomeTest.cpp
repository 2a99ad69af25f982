/*
 * Ingests short series of deliveries and compares the returned wasInserted flag with the number of
 * rows in the event table. Each case starts from an empty event table, delivers its payloads in
 * order and checks the flag after each one. A last check ties ingestEvent to
 * ingestEventWithOutcome.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "storage/player/EventStoreTest.h"

namespace orvane {
namespace {

using testing::EventStoreTest;

class EventIngestOutcomeTest : public EventStoreTest {};

// The flag must agree with what the store actually did, in every id space.
TEST_F(EventIngestOutcomeTest, SaysWhetherEachDeliveryWasNew) {
    struct Delivery {
        PlayerEventSource source;
        std::string payload;
        bool inserted;
    };
    struct Case {
        const char* name;
        std::vector<Delivery> deliveries;
    };
    const auto dinkSource = PlayerEventSource::dink;
    const auto journal = PlayerEventSource::runeLiteJournal;
    const auto connect = PlayerEventSource::runeLiteConnect;
    const auto kill = dink("KILL_COUNT", R"({"boss":"Zulrah","count":12})", "x1");
    const auto other = dink("KILL_COUNT", R"({"boss":"Zulrah","count":13})", "x2");
    // Journal and Connect share one id space while Dink has its own, so x1 is a duplicate in the
    // second case but new in the third. Text that isn't JSON has no id, yet its repeat is still
    // recognised.
    const Case cases[] = {
        {"the same Dink payload twice", {{dinkSource, kill, true}, {dinkSource, kill, false}}},
        {"journal then Connect with one id", {{journal, kill, true}, {connect, kill, false}}},
        {"Dink and Connect with one id", {{dinkSource, kill, true}, {connect, kill, true}}},
        {"two ids", {{journal, kill, true}, {journal, other, true}, {journal, kill, false}}},
        {"unreadable payload twice", {{dinkSource, "not json", true}, {dinkSource, "not json", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same ids, so rows left from one would turn the next case's first
        // delivery into a duplicate.
        run("DELETE FROM event");
        std::vector<IngestedEvent> returned;
        for (std::size_t i = 0; i < c.deliveries.size(); ++i) {
            const auto& delivery = c.deliveries[i];
            // Deliveries are a minute apart, so a duplicate has to be recognised despite its
            // different time.
            returned.push_back(
                store->ingestEventWithOutcome(delivery.source, delivery.payload, recent(static_cast<int>(i) * 60)));
            EXPECT_EQ(returned.back().wasInserted, delivery.inserted) << "delivery " << i;
        }
        const auto inserted = std::count_if(c.deliveries.begin(), c.deliveries.end(),
                                            [](const Delivery& delivery) { return delivery.inserted; });
        // The case with two ids makes three deliveries, two of them new, and must leave 2 rows.
        EXPECT_EQ(count("event"), std::to_string(inserted));
    }
    // The plain call returns the same row without the flag.
    run("DELETE FROM event");
    const auto first = store->ingestEventWithOutcome(journal, kill, recent(0));
    EXPECT_EQ(store->ingestEvent(connect, kill, recent(60)), first.event);
}

}  // namespace
}  // namespace orvane
