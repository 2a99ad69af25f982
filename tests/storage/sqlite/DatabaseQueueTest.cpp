#include "storage/sqlite/DatabaseQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "storage/sqlite/SqliteError.h"
#include "support/TempDirectory.h"

namespace orvane::sqlite {
namespace {

class DatabaseQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue = std::make_unique<DatabaseQueue>(dir / "test.db", [](Connection& c) { c.setForeignKeysEnabled(true); });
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

    orvane::testing::TempDirectory dir;
    std::unique_ptr<DatabaseQueue> queue;
};

TEST_F(DatabaseQueueTest, FailedWriteLeavesNothingBehind) {
    EXPECT_THROW(queue->write([](Connection& db) {
        db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(1, "first").run();
        db.prepare("INSERT INTO item (id, name) VALUES (?, ?)").bindAll(2, nullptr).run();
    }),
                 SqliteError);
    EXPECT_EQ(count(), 0);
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
        EXPECT_THROW(statement.text("nope"), SqliteError);
        EXPECT_FALSE(statement.step());
    });
}

TEST_F(DatabaseQueueTest, ObserversHearOnceAfterEachChangingWrite) {
    auto stream = queue->observeChanges();
    auto second = queue->observeChanges();
    ASSERT_TRUE(stream->tryNext().has_value());
    ASSERT_TRUE(second->tryNext().has_value());

    count();                                                                             // a read
    queue->write([](Connection& db) { db.execute("DELETE FROM item WHERE id = 99"); });  // changes nothing
    EXPECT_FALSE(stream->tryNext().has_value());

    queue->write([](Connection& db) {
        db.execute("INSERT INTO item (id, name) VALUES (1, 'a'); INSERT INTO item (id, name) VALUES (2, 'b')");
    });
    EXPECT_EQ(stream->tryNext(), 2);
    EXPECT_FALSE(stream->tryNext().has_value());
    EXPECT_EQ(second->tryNext(), 2);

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
    EXPECT_EQ(stream->next(std::chrono::seconds(10), value), ChangeStream::Wait::Value);
    EXPECT_EQ(value, 1);
    writer.join();
}

}  // namespace
}  // namespace orvane::sqlite
