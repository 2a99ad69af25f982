/*
 * Checks that prepared statements can be kept and reused without carrying anything over from their
 * last use: bindings, position, locks or column names. The tests share a three-row table on disk,
 * and each opens its own connections to it. Most use inner scopes or temporaries, because a
 * statement is given back when its object is destroyed. The last test drives a StatementCache
 * directly to check its size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"
#include "storage/sqlite/StatementCache.h"
#include "support/TempDirectory.h"

namespace orvane::sqlite {
namespace {

class StatementReuseTest : public ::testing::Test {
protected:
    // The setup connection closes on return, so each test starts with no statement kept from here.
    void SetUp() override {
        Connection setup(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
        setup.execute(
            "CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT); "
            "INSERT INTO item VALUES (1, 'one'), (2, 'two'), (3, 'three')");
    }

    orvane::testing::TempDirectory dir;
};

TEST_F(StatementReuseTest, AReusedStatementStartsOverWithoutItsBindings) {
    Connection db(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
    {
        auto first = db.prepare("SELECT name FROM item WHERE id >= ? ORDER BY id");
        // Binding 2 matches rows 2 and 3. Reading just one leaves the statement bound and midway
        // through its result when the scope ends.
        first.bindAll(2);
        ASSERT_TRUE(first.step());
        EXPECT_EQ(first.text(0), "two");
    }
    auto again = db.prepare("SELECT name FROM item WHERE id >= ? ORDER BY id");
    // Unbound is NULL: no row, rather than the old binding's rows or the old position.
    EXPECT_FALSE(again.step());
    // SQLite refuses new bindings on a statement that has been stepped until it is reset.
    again.reset();
    again.bindAll(1);
    ASSERT_TRUE(again.step());
    EXPECT_EQ(again.text("name"), "one");
}

TEST_F(StatementReuseTest, TwoLiveStatementsOfOneTextStepApart) {
    Connection db(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
    const char* sql = "SELECT id FROM item ORDER BY id";
    auto outer = db.prepare(sql);
    ASSERT_TRUE(outer.step());
    // The outer statement is still in use, so the inner one needs a compiled statement of its own.
    // With one shared cursor, the two inner steps would reach 3 instead of 2.
    auto inner = db.prepare(sql);
    ASSERT_TRUE(inner.step());
    ASSERT_TRUE(inner.step());
    EXPECT_EQ(inner.int64(0), 2);
    ASSERT_TRUE(outer.step());
    EXPECT_EQ(outer.int64(0), 2);
}

TEST_F(StatementReuseTest, AStatementLeftMidReadHoldsNoLock) {
    Connection reader(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
    Connection writer(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
    {
        auto rows = reader.prepare("SELECT id FROM item");
        // More rows remain, so the read is still open when the scope ends.
        ASSERT_TRUE(rows.step());
    }
    // A kept statement still stepping would hold its shared lock and make this busy.
    EXPECT_NO_THROW(writer.execute("INSERT INTO item VALUES (4, 'four')"));
}

TEST_F(StatementReuseTest, ColumnsByNameFollowASchemaChange) {
    Connection db(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
    {
        auto rows = db.prepare("SELECT * FROM item WHERE id = 1");
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.text("name"), "one");
    }
    // The new table swaps the first two columns. "name" moves from index 1 to 0, so a remembered
    // index would read the id instead.
    db.execute(
        "ALTER TABLE item RENAME TO old_item; "
        "CREATE TABLE item (name TEXT, id INTEGER PRIMARY KEY, note TEXT); "
        "INSERT INTO item (id, name, note) SELECT id, name, 'n' || id FROM old_item");
    auto rows = db.prepare("SELECT * FROM item WHERE id = 1");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text("name"), "one");
    EXPECT_EQ(rows.text("note"), "n1");
}

TEST_F(StatementReuseTest, AStatementMayOutliveItsConnection) {
    auto db = std::make_unique<Connection>(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
    // This temporary is destroyed at the end of the line, so the same text has already been used
    // once when the next prepare asks for it.
    db->prepare("SELECT id FROM item").run();
    auto kept = db->prepare("SELECT id FROM item");
    db.reset();
    // Finalized by its owner; the sanitizer build checks nothing dangles.
    SUCCEED();
}

TEST_F(StatementReuseTest, TheCacheKeepsOnePerTextAndStaysBounded) {
    Connection db(dir / "reuse.db", Connection::Mode::ReadWriteCreate);
    const auto cache = std::make_shared<StatementCache>();
    for (int i = 0; i < 3; ++i) {
        // Each temporary ends before the next round starts, so one compiled statement can serve
        // all three.
        Statement(db.handle(), "SELECT 1", cache).run();
    }
    EXPECT_EQ(cache->idleCount(), 1U);
    // The texts differ in each round and come to three times the capacity, so older entries must
    // give way. Reading i back shows that each text got its own statement.
    for (int i = 0; i < 3 * static_cast<int>(StatementCache::capacity); ++i) {
        Statement rows(db.handle(), "SELECT " + std::to_string(i), cache);
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.int64(0), i);
    }
    EXPECT_LE(cache->idleCount(), StatementCache::capacity);
    // Having a cache must not hide a syntax error: it still surfaces from the constructor.
    EXPECT_THROW(Statement(db.handle(), "SELECT FROM", cache), SqliteError);
}

}  // namespace
}  // namespace orvane::sqlite
