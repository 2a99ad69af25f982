/*
 * Checks how the player store keeps bank, gear and inventory captures: one snapshot of each kind
 * per event, headers and lines written together or not at all, and listings that run newest first
 * within a start time and a limit.
 */
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

class CaptureSnapshotsTest : public testing::PlayerStoreTest {
protected:
    CaptureSnapshotsTest() { addProfile(); }

    BankSnapshot bank(const std::string& id, const std::string& event, const char* captured) {
        return {id, "p1", event, at(captured), "dink", 1, 1, 0, 100};
    }
};

// A second insert for an event already captured is dropped without an error, lines included, so s2
// and g2 leave no trace. The rule applies to each kind separately, which lets e1 hold one bank,
// one gear and one inventory snapshot.
TEST_F(CaptureSnapshotsTest, OneSnapshotPerEventOfEachKind) {
    store->insertBankSnapshot(bank("s1", "e1", "2025-01-01T00:00:00Z"), {{1, 1, 100, 100}});
    EXPECT_TRUE(store->bankSnapshotExists("e1"));
    store->insertBankSnapshot(bank("s2", "e1", "2025-01-02T00:00:00Z"), {{2, 1, 5, 5}});
    store->insertGearSnapshot({"g1", "p1", "e1", at("2025-01-01T00:00:00Z"), "dink", 0}, {});
    store->insertGearSnapshot({"g2", "p1", "e1", at("2025-01-01T00:00:00Z"), "dink", 1}, {{0, 1, 1}});
    store->insertInventorySnapshot({"i1", "p1", "e1", at("2025-01-01T00:00:00Z"), "dink", 0}, {});

    EXPECT_EQ(store->fetchBankSnapshots("p1", 10), std::vector<BankSnapshot>{bank("s1", "e1", "2025-01-01T00:00:00Z")});
    EXPECT_EQ(store->fetchBankSnapshotItems("s1"), (std::vector<BankPricedLine>{{1, 1, 100, 100}}));
    EXPECT_EQ(store->fetchGearSnapshots("p1", 10).size(), 1u);
    // The dropped g2 carried a line; it must not end up attached to g1, which was stored empty.
    EXPECT_TRUE(store->fetchGearSnapshotItems("g1").empty());
    EXPECT_TRUE(store->gearSnapshotExists("e1"));
    EXPECT_TRUE(store->inventorySnapshotExists("e1"));
    EXPECT_FALSE(store->inventorySnapshotExists("e2"));
    EXPECT_TRUE(store->fetchInventorySnapshotItems("unknown").empty());

    // A repeated line key fails the whole insert.
    EXPECT_THROW(
        store->insertInventorySnapshot({"i2", "p1", "e2", at("2025-01-01T00:00:00Z"), "dink", 2}, {{5, 1}, {5, 2}}),
        sqlite::SqliteError);
    // The header has to be undone with its lines. If it stayed, e2 would count as captured and a
    // later, correct insert would be dropped.
    EXPECT_FALSE(store->inventorySnapshotExists("e2"));
}

// Snapshots b and c share an instant, so the higher id comes first. The since bound is inclusive,
// and a negative limit gives an empty list, where SQLite's own LIMIT would treat it as no limit.
TEST_F(CaptureSnapshotsTest, ListsHonourSinceAndLimits) {
    store->insertBankSnapshot(bank("a", "e1", "2025-01-01T00:00:00Z"), {});
    store->insertBankSnapshot(bank("b", "e2", "2025-01-02T00:00:00Z"), {});
    store->insertBankSnapshot(bank("c", "e3", "2025-01-02T00:00:00Z"), {});
    const auto ids = [](const std::vector<BankSnapshot>& list) {
        std::vector<std::string> out;
        for (const auto& s : list)
            out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(store->fetchBankSnapshots("p1", 10)), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(ids(store->fetchBankSnapshots("p1", at("2025-01-02T00:00:00Z"), 10)),
              (std::vector<std::string>{"c", "b"}));
    EXPECT_TRUE(store->fetchBankSnapshots("p1", at("2025-02-01T00:00:00Z"), 10).empty());
    EXPECT_TRUE(store->fetchBankSnapshots("p1", -1).empty());
    EXPECT_EQ(store->fetchLatestBankSnapshot("p1")->id, "c");
    EXPECT_EQ(store->fetchLatestGearSnapshot("p1"), std::nullopt);
    EXPECT_EQ(store->fetchLatestInventorySnapshot("nobody"), std::nullopt);

    // One unreadable date fails the whole listing, even though b and c could still be read.
    run("UPDATE bank_snapshot SET captured_at = 'soon' WHERE id = 'a'");
    try {
        store->fetchBankSnapshots("p1", 10);
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredDate("soon"));
    }
}

}  // namespace
}  // namespace orvane
