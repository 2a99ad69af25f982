/*
 * Companion captures of equipment, bank and inventory are checked in two roles: as events that
 * wait for a profile with their player name, and as events that still lack a stored snapshot. Each
 * test ingests a mix of captures, logins and foreign names, then asks the store which ones it
 * claims or lists. The expected lists also fix the order of the results, which differs between the
 * two reads.
 */
#include <gtest/gtest.h>

#include "storage/player/EventStoreTest.h"

namespace orvane {
namespace {

using testing::EventStoreTest;

class SnapshotEventMatchingTest : public EventStoreTest {
protected:
    // Companion payloads name the player under "rsn". The category stays the same whatever the
    // type, so the type alone decides how an event is treated here.
    static std::string capture(const std::string& type, const std::string& id, const std::string& player) {
        return R"({"category":"equipment","id":")" + id + R"(","rsn":")" + player + R"(","type":")" + type +
               R"(","data":{"items":[]}})";
    }

    // Order is kept, so the comparisons below also check the sorting.
    std::vector<std::string> externalIDs(const std::vector<RawPlayerEvent>& events) {
        std::vector<std::string> ids;
        for (const auto& event : events) {
            ids.push_back(event.externalID);
        }
        return ids;
    }
};

TEST_F(SnapshotEventMatchingTest, RematchTakesCompanionCapturesAlongWithDinkEvents) {
    ingest(capture("EQUIPMENT_CHANGED", "eq1", "Zezima"), recent(0), PlayerEventSource::runeLiteConnect);
    ingest(capture("BANK_SNAPSHOT", "bank1", "Zezima"), recent(5), PlayerEventSource::runeLiteConnect);
    ingest(capture("INVENTORY_SNAPSHOT", "inv1", "Zezima"), recent(10), PlayerEventSource::runeLiteJournal);
    ingest(capture("LOGIN", "login1", "Zezima"), recent(20), PlayerEventSource::runeLiteConnect);
    // This is a capture of the right kind under another name, so the rematch must pass it by.
    ingest(capture("EQUIPMENT_CHANGED", "eq-other", "Someone Else"), recent(30), PlayerEventSource::runeLiteConnect);
    ingest(dink("LOGIN", "{}", "d1", "Zezima"), recent(40));
    // Only Dink events are counted as unknown names.
    EXPECT_EQ(store->countUnmatchedRSNEvents({}), 1);

    addProfile("p2");
    // Set by plain SQL, so the waiting events stay unmatched until the call below claims them.
    run("UPDATE profile SET rsn = 'Zezima' WHERE id = 'p2'");
    // The name is given in lower case yet matches "Zezima". The four are the three captures, from
    // both companion sources, and the Dink login; login1 and eq-other make up the two left over.
    EXPECT_EQ(store->rematchUnmatchedEvents("zezima", "p2"), 4);
    EXPECT_EQ(externalIDs(store->fetchRecentEvents(std::string("p2"), 10)),
              (std::vector<std::string>{"d1", "inv1", "bank1", "eq1"}));
    // Other companion events, and other names, stay unmatched.
    EXPECT_EQ(count("event", "profile_id IS NULL"), "2");
}

TEST_F(SnapshotEventMatchingTest, UncapturedEventsAreThoseWithoutASnapshotOfTheirKind) {
    const auto connect = PlayerEventSource::runeLiteConnect;
    // Every kind comes as a pair: the first event gets no snapshot and must be listed, the second
    // gets one below and must not.
    ingest(capture("EQUIPMENT_CHANGED", "eq1", "Iron Man"), recent(0), connect);
    ingest(capture("EQUIPMENT_CHANGED", "eq2", "Iron Man"), recent(10), connect);
    ingest(capture("INVENTORY_SNAPSHOT", "inv1", "Iron Man"), recent(20), connect);
    ingest(capture("INVENTORY_SNAPSHOT", "inv2", "Iron Man"), recent(30), connect);
    ingest(capture("BANK_SNAPSHOT", "bank1", "Iron Man"), recent(35), connect);
    ingest(capture("BANK_SNAPSHOT", "bank2", "Iron Man"), recent(36), connect);
    // A login has no snapshot kind, so it is not listed although nothing was stored for it.
    ingest(capture("LOGIN", "login1", "Iron Man"), recent(40), connect);
    ingest(capture("EQUIPMENT_CHANGED", "eq-stranger", "Stranger"), recent(50), connect);

    // The third field is the external id of the event the snapshot was taken from, and it is what
    // ties the two together.
    store->insertGearSnapshot({"g2", "p1", "eq2", recent(10), "runelite_connect", 0}, {});
    store->insertInventorySnapshot({"i2", "p1", "inv2", recent(30), "runelite_connect", 0}, {});
    store->insertBankSnapshot({"b2", "p1", "bank2", recent(36), "runelite_connect", 0, 0, 0, 0}, {});
    // A capture of the other kind under the same id does not count.
    store->insertGearSnapshot({"g-wrong-kind", "p1", "inv1", recent(20), "runelite_connect", 0}, {});

    // This read runs oldest first, unlike the recent events above. inv1 stays listed because its
    // only snapshot is a gear one.
    EXPECT_EQ(externalIDs(store->fetchUncapturedSnapshotEvents("p1")),
              (std::vector<std::string>{"eq1", "inv1", "bank1"}));
    EXPECT_TRUE(store->fetchUncapturedSnapshotEvents("nobody").empty());
}

}  // namespace
}  // namespace orvane
