/*
 * One SQLite connection is shared through a queue, and the tests fix what callers may rely on: a
 * failed write is undone whole, observers hear a running change count after commits that changed
 * something, and grouped writes that arrive during a commit share the next one. The count grows by
 * one for each changed row, so the numbers expected from the streams can be worked out from the
 * inserts. The tests with threads hold one write open on purpose until the others have queued,
 * which makes the grouping repeatable.
 */
#include "storage/sqlite/DatabaseQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "storage/sqlite/SqliteError.h"
#include "support/TempDirectory.h"

namespace orvane::sqlite {
namespace {

class DatabaseQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback sets up the connection when the queue opens it.
        queue = std::make_unique<DatabaseQueue>(dir / "test.db", [](Connection& c) { c.setForeignKeysEnabled(true); });
        // Creating a table changes no rows, so the change count still stands at 0 when a test
        // begins. The NOT NULL on the name is what the failing writes below run into.
        queue->write(
            [](Connection& db) { db.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"); });
    }

    std::int64_t count() {
        return queue->read([](Connection& db) {
            auto statement = db.prepare("SELECT COUNT(*) AS n FROM item");
            statement.step();
            return statement.int64("n");
        });
    }

    // Declared first, so it outlives the queue and the file is closed before the directory is
    // removed.
    orvane::testing::TempDirectory dir;
    std::unique_ptr<DatabaseQueue> queue;
};

TEST_F(DatabaseQueueTest, FailedWriteLeavesNothingBehind) {
    // The first insert is good and the second breaks NOT NULL, so a count of 0 proves that the
    // good row was rolled back too.
    EXPECT_THROW(queue->write([](Connection& db) {
        db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(1, "first").run();
        db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(2, nullptr).run();
    }),
                 SqliteError);
    EXPECT_EQ(count(), 0);
    // An exception that has nothing to do with SQLite undoes the write as well, and reaches the
    // caller with its own type.
    EXPECT_THROW(queue->write([](Connection& db) {
        db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(1, "first").run();
        throw std::runtime_error("caller failure");
    }),
                 std::runtime_error);
    EXPECT_EQ(count(), 0);
}

TEST_F(DatabaseQueueTest, ReadsColumnsByNameWithOptionals) {
    queue->write([](Connection& db) {
        db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(7, std::string("bow")).run();
    });
    queue->read([](Connection& db) {
        auto statement = db.prepare("SELECT id, name, NULL AS missing, 2.5 AS ratio FROM item");
        ASSERT_TRUE(statement.step());
        EXPECT_EQ(statement.int64("id"), 7);
        EXPECT_EQ(statement.text("name"), "bow");
        EXPECT_EQ(statement.optionalText("missing"), std::nullopt);
        EXPECT_EQ(statement.optionalReal("ratio"), 2.5);
        // An unknown column name throws instead of passing for a null value.
        EXPECT_THROW(statement.text("nope"), SqliteError);
        EXPECT_FALSE(statement.step());
    });
}

TEST_F(DatabaseQueueTest, ObserversHearOnceAfterEachChangingWrite) {
    auto stream = queue->observeChanges();
    auto second = queue->observeChanges();
    // A new stream already holds the current count. It is taken out here so that whatever follows
    // must come from a write.
    ASSERT_TRUE(stream->tryNext().has_value());
    ASSERT_TRUE(second->tryNext().has_value());

    count();                                                                             // a read
    queue->write([](Connection& db) { db.execute("DELETE FROM item WHERE id = 99"); });  // changes nothing
    EXPECT_FALSE(stream->tryNext().has_value());

    queue->write([](Connection& db) {
        // Two rows in one write give one announcement, with the count 2.
        db.execute("INSERT INTO item (id, name) VALUES (1, 'a'); INSERT INTO item (id, name) VALUES (2, 'b')");
    });
    EXPECT_EQ(stream->tryNext(), 2);
    EXPECT_FALSE(stream->tryNext().has_value());
    EXPECT_EQ(second->tryNext(), 2);

    // Cancelling ends this stream alone; the second one still hears the next write as 3.
    stream->cancel();
    queue->write([](Connection& db) { db.execute("INSERT INTO item (id, name) VALUES (3, 'c')"); });
    EXPECT_FALSE(stream->tryNext().has_value());
    EXPECT_FALSE(stream->next().has_value());  // finished: does not block
    EXPECT_EQ(second->tryNext(), 3);
}

TEST_F(DatabaseQueueTest, BlockingConsumerOnAnotherThread) {
    auto stream = queue->observeChanges();
    ASSERT_TRUE(stream->next().has_value());
    std::thread writer(
        [&] { queue->write([](Connection& db) { db.execute("INSERT INTO item (name) VALUES ('x')"); }); });
    std::int64_t value = 0;
    // The time limit keeps a lost wake-up from hanging the test. The value 1 is the single
    // inserted row.
    EXPECT_EQ(stream->next(std::chrono::seconds(10), value), ChangeStream::Wait::Value);
    EXPECT_EQ(value, 1);
    writer.join();
}

// Three writes that arrive while a fourth is committing go in together, in
// one commit after it; the one that fails takes only its own row with it.
TEST_F(DatabaseQueueTest, WritesArrivingDuringACommitShareTheNextOne) {
    auto stream = queue->observeChanges();
    ASSERT_TRUE(stream->tryNext().has_value());
    const auto insert = [](Connection& db, int id, const char* name) {
        db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(id, name).run();
        return id;
    };

    // Set from inside the first write, so the main thread knows that the queue is busy before it
    // starts the others.
    std::atomic<bool> firstRunning{false};
    std::thread first([&] {
        queue->writeInGroup([&](Connection& db) {
            firstRunning = true;
            // Holds its commit until the others queue behind it.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (queue->groupedWritesWaiting() < 3 && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::yield();
            }
            return insert(db, 1, "first");
        });
    });
    // Starting the others earlier could let one of them run first and break the expected grouping.
    while (!firstRunning) {
        std::this_thread::yield();
    }
    int second = 0;
    int fourth = 0;
    bool thirdFailed = false;
    std::vector<std::thread> others;
    // Left empty until the write returns, so a write that never reported a count cannot pass for
    // one that did.
    std::optional<std::int64_t> secondCommit;
    std::optional<std::int64_t> fourthCommit;
    others.emplace_back([&] {
        const auto committed = queue->writeInGroup([&](Connection& db) { return insert(db, 2, "b"); });
        second = committed.value;
        secondCommit = committed.changeCount;
    });
    others.emplace_back([&] {
        try {
            queue->writeInGroup([&](Connection& db) {
                // This row is valid by itself but must vanish with the failing one after it, while
                // the other writes of the same commit stay.
                insert(db, 3, "c");
                // NOT NULL: fails after its first row.
                db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(30, nullptr).run();
                return 30;
            });
        } catch (const SqliteError&) {
            thirdFailed = true;
        }
    });
    others.emplace_back([&] {
        const auto committed = queue->writeInGroup([&](Connection& db) { return insert(db, 4, "d"); });
        fourth = committed.value;
        fourthCommit = committed.changeCount;
    });
    first.join();
    for (auto& other : others) {
        other.join();
    }

    EXPECT_EQ(second, 2);
    EXPECT_EQ(fourth, 4);
    EXPECT_TRUE(thirdFailed);
    const auto ids = queue->read([](Connection& db) {
        std::set<std::int64_t> found;
        auto statement = db.prepare("SELECT id FROM item");
        while (statement.step()) {
            found.insert(statement.int64(0));
        }
        return found;
    });
    EXPECT_EQ(ids, (std::set<std::int64_t>{1, 2, 4}));
    // One commit for the first write, one for the three behind it; each
    // write is told the change count its observers hear for its commit.
    EXPECT_TRUE(stream->tryNext().has_value());
    // Three writes leave only one more value in the stream, which shows that they shared a commit.
    // The counts are compared with that value and not with a fixed number.
    const auto shared = stream->tryNext();
    EXPECT_FALSE(stream->tryNext().has_value());
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(secondCommit, shared);
    EXPECT_EQ(fourthCommit, shared);
}

// A post asks for the change count before it writes; while a commit runs,
// that must neither wait for it nor keep the post out of the next shared one.
TEST_F(DatabaseQueueTest, TheCountIsReadWhileAWriteRunsAndWritesAskingForItStillShareACommit) {
    const auto insert = [](Connection& db, int id) {
        db.prepare("INSERT INTO item (id, name) VALUES (?, 'x')").bindAll(id).run();
        return id;
    };
    std::atomic<bool> firstRunning{false};
    std::atomic<bool> othersQueued{false};
    std::thread first([&] {
        queue->writeInGroup([&](Connection& db) {
            firstRunning = true;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (queue->groupedWritesWaiting() < 2 && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::yield();
            }
            // Records whether both writes had queued before the deadline, for the check after the
            // threads have ended.
            othersQueued = queue->groupedWritesWaiting() == 2;
            return insert(db, 1);
        });
    });
    while (!firstRunning) {
        std::this_thread::yield();
    }
    // The other writers start only after this call. Had it waited for the running write, that
    // write would have given up with nothing queued, and the later check of othersQueued would
    // fail.
    const auto during = queue->observeChanges();
    EXPECT_FALSE(othersQueued) << "the count waited for the running write";
    // Sized in advance so that each thread writes only its own element and no lock is needed.
    std::vector<std::optional<std::int64_t>> seen(2);
    std::vector<std::optional<std::int64_t>> commits(2);
    std::vector<std::thread> others;
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        others.emplace_back([&, i] {
            // Asks for the count first, as a post does. It sees 0 because the first write has not
            // committed yet.
            seen[i] = queue->observeChanges()->tryNext();
            commits[i] = queue->writeInGroup([&](Connection& db) { return insert(db, 2 + i); }).changeCount;
        });
    }
    first.join();
    for (auto& other : others) {
        other.join();
    }

    EXPECT_TRUE(othersQueued);
    // Each began below the running commit and hears it, then the shared one.
    EXPECT_EQ(during->tryNext(), 0);
    // The first commit adds one row and the shared one two, so the stream goes from 1 to 3; a 2
    // would mean that the writes were committed separately.
    EXPECT_EQ(during->tryNext(), 1);
    EXPECT_EQ(during->tryNext(), 3);
    EXPECT_FALSE(during->tryNext().has_value());
    EXPECT_EQ(seen, (std::vector<std::optional<std::int64_t>>{0, 0}));
    EXPECT_EQ(commits, (std::vector<std::optional<std::int64_t>>{3, 3}));
}

// Work outside a transaction announces nothing, but a stream made after it starts past what it changed.
TEST_F(DatabaseQueueTest, AStreamStartsPastWhatWorkOutsideATransactionChanged) {
    // withConnection opens no transaction, yet the inserted row still counts, so the new stream
    // below begins at 1 and not at 0.
    queue->withConnection([](Connection& db) { db.execute("INSERT INTO item (id, name) VALUES (1, 'a')"); });
    EXPECT_EQ(queue->observeChanges()->tryNext(), 1);
}

}  // namespace
}  // namespace orvane::sqlite
