/*
 * Covers the two helpers that decide whether a change in the store needs a fresh read. ReadOrder
 * hands out rising tickets and admits a result to a list only if its ticket is newer than the last
 * one published there; it also refuses a fold while a read that names the list is outstanding.
 * OwnWriteLedger records the change counts around the app's own writes, so that a batch made up
 * only of those changes can be skipped. Both are driven directly with hand-picked numbers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "model/context/OwnWriteLedger.h"
#include "model/context/ReadOrder.h"

namespace orvane {
namespace {

TEST(ReadOrder, AListTakesOnlyReadsNewerThanItsLastPublish) {
    ReadOrder order;
    // A list is known only by its address, so plain integers can stand for lists and their values
    // do not matter.
    int sessions = 0;
    int loot = 0;
    const auto early = order.take();
    const auto late = order.take();
    EXPECT_LT(early, late);

    EXPECT_TRUE(order.admit(&sessions, late));
    EXPECT_FALSE(order.admit(&sessions, early)) << "a read taken before the published one is stale";
    EXPECT_FALSE(order.admit(&sessions, late)) << "the same read is not published twice";
    EXPECT_TRUE(order.admit(&loot, early)) << "each list keeps its own order";
}

TEST(ReadOrder, AFoldWaitsOnlyForReadsThatNameItsListAndHaveNotPublished) {
    ReadOrder order;
    int recent = 0;
    int sessions = 0;
    int goals = 0;
    EXPECT_TRUE(order.takeForFoldInto({&recent, &sessions})) << "nothing read yet";

    const auto full = order.take({&recent, &sessions});
    // This read is left outstanding to the end, so the fold allowed further down shows that only
    // reads naming the same lists hold it back.
    order.take({&goals});
    EXPECT_FALSE(order.takeForFoldInto({&recent})) << "the full read would be dropped behind the fold";
    ASSERT_TRUE(order.admit(&recent, full));
    EXPECT_FALSE(order.takeForFoldInto({&recent, &sessions})) << "it has not published the sessions yet";
    ASSERT_TRUE(order.admit(&sessions, full));

    const auto fold = order.takeForFoldInto({&recent, &sessions});
    ASSERT_TRUE(fold) << "a read of other lists is no reason to read these";
    EXPECT_GT(*fold, full);
    EXPECT_TRUE(order.admit(&recent, *fold));
    EXPECT_GT(order.takeForFold(), *fold) << "a fold is newer than every ticket before it";
}

TEST(ReadOrder, AReadThatLeavesAListUnpublishedStopsHoldingItsFoldsWhenItEnds) {
    ReadOrder order;
    int recent = 0;
    int loot = 0;
    // Both reads claim both lists, and the later claim is the one that counts: a fold into the
    // loot stays refused until that read publishes it or is withdrawn.
    const auto older = order.take({&recent, &loot});
    const auto read = order.take({&recent, &loot});
    ASSERT_TRUE(order.admit(&recent, read));
    EXPECT_FALSE(order.takeForFoldInto({&loot})) << "still running: it may yet publish the loot";
    order.withdraw(older, {&recent, &loot});
    EXPECT_FALSE(order.takeForFoldInto({&loot})) << "an older read's end does not end a later one's claim";
    order.withdraw(read, {&recent, &loot});
    EXPECT_TRUE(order.takeForFoldInto({&recent, &loot}));
}

// Holds the store's change count from before and after one write. From 10 to 11 can only be the
// write's own change, but 10 to 12 also holds someone else's, and nothing tells which is which.
// With an exact commit the end is the write's own, so 10 to 12 claims 12 alone.
struct Bracket {
    std::int64_t before;
    std::int64_t after;
    // Closed at its own commit rather than at a count read after it.
    bool exact = false;
};

// All brackets are closed before the first batch is asked about, and the batches run in order
// against one ledger, since an answer can use up a claim.
struct LedgerCase {
    const char* name;
    std::vector<Bracket> brackets;
    // Batches the store-change pass takes, and whether each needs no pass.
    std::vector<std::vector<std::int64_t>> batches;
    std::vector<bool> covered;
};

TEST(OwnWriteLedger, SkipsAChangeOnlyWhenItIsTheSingleChangeOfAnOwnWrite) {
    const LedgerCase cases[] = {
        {"own write", {{10, 11}}, {{11}}, {true}},
        {"two own writes in one batch", {{10, 11}, {11, 12}}, {{11, 12}}, {true}},
        {"a change from elsewhere", {{10, 11}}, {{11, 12}}, {false}},
        {"no own write", {}, {{5}}, {false}},
        {"another write slipped inside the bracket", {{10, 12}}, {{11, 12}}, {false}},
        // The slipped-in change was answered by a pass already; the bracket's
        // own end is still not its write alone.
        {"slipped-in change in an earlier batch", {{10, 12}}, {{11}, {12}}, {false, false}},
        {"a write that changed nothing", {{10, 10}}, {{11}}, {false}},
        {"a bracket answered once is forgotten", {{10, 11}}, {{11}, {11}}, {true, false}},
        // Posts stored at once: their brackets overlap, each knows its commit.
        {"overlapping writes that know their commits", {{10, 11, true}, {10, 12, true}}, {{11}, {12}}, {true, true}},
        {"writes sharing one commit", {{10, 11, true}, {10, 11, true}}, {{11}}, {true}},
        {"a change from elsewhere between known commits", {{10, 11, true}, {10, 13, true}}, {{11, 12, 13}}, {false}},
        {"a known commit that changed nothing claims no change", {{10, 10, true}}, {{10}}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OwnWriteLedger ledger;
        for (const auto& bracket : c.brackets) {
            // A claim is opened with the count before the write and closed afterwards by the
            // matching call, as a real write would do it.
            const auto claim = ledger.open(bracket.before);
            if (bracket.exact) {
                ledger.closeAtCommit(claim, bracket.after);
            } else {
                ledger.close(claim, bracket.after);
            }
        }
        for (std::size_t i = 0; i < c.batches.size(); ++i) {
            EXPECT_EQ(ledger.coversAll(c.batches[i]), c.covered[i]) << "batch " << i;
        }
    }
}

TEST(OwnWriteLedger, WaitsForAWriteStillRunningBeforeAnswering) {
    OwnWriteLedger ledger;
    // While this claim is open, change 11 may turn out to be its own, so the question has to wait
    // for the close instead of answering no.
    const auto claim = ledger.open(10);
    // The store pushed the change; the write's call has not closed yet.
    std::thread writer([&] {
        // The pause makes it likely that the question is asked first; the answer is the same if
        // the close wins.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ledger.close(claim, 11);
    });
    EXPECT_TRUE(ledger.coversAll({11}));
    // The thread uses the ledger and has to be joined before either goes out of scope, because
    // destroying a joinable std::thread ends the program.
    writer.join();
}

}  // namespace
}  // namespace orvane
