/*
 * A table large enough to fill a page cache is read through a pool and then through a queue, and
 * each is told to give its cache back. The bytes in use are measured on the connection before and
 * after, and the same sum is read again to show that the connection still works.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "storage/sqlite/Connection.h"
#include "storage/sqlite/DatabasePool.h"
#include "storage/sqlite/DatabaseQueue.h"
#include "support/TempDirectory.h"

namespace orvane::sqlite {
namespace {

// SQLite's figure for the page cache memory this connection holds now; the highest value is
// required by the call but not used.
int cacheBytes(const Connection& connection) {
    int current = 0;
    int highest = 0;
    sqlite3_db_status(connection.handle(), SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0);
    return current;
}

// After a burst of reads the pool's and the queue's connections give their
// page caches back, and the rows read afterwards are the same.
TEST(CacheReleaseTest, PoolAndQueueGiveTheirPageCachesBackAndReadOnAsBefore) {
    orvane::testing::TempDirectory dir;
    const auto path = dir / "cache.db";
    {
        // The block closes the writing connection before the pool and the queue open the file.
        Connection setup(path, Connection::Mode::ReadWriteCreate);
        // 4000 rows of 200 characters make about 800,000 bytes of text, enough for a clear drop.
        setup.execute(
            "CREATE TABLE row (id INTEGER PRIMARY KEY, body TEXT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
            "INSERT INTO row SELECT i, printf('%.200c', 'x') FROM n");
    }
    // Checking the length makes the query visit every body, which pulls the table into the cache.
    // The sum is 4000 * 4001 / 2 = 8,002,000.
    const auto sumOfIDs = [](Connection& db) {
        auto statement = db.prepare("SELECT sum(id) FROM row WHERE length(body) = 200");
        statement.step();
        return statement.int64(0);
    };

    DatabasePool pool(path, 1);
    const auto readBefore = pool.read(sumOfIDs);
    const int filled = pool.read([](Connection& db) { return cacheBytes(db); });
    pool.releaseIdleCacheMemory();
    const int released = pool.read([](Connection& db) { return cacheBytes(db); });
    // A quarter is the bound rather than zero, because a connection may keep or reload a few
    // pages.
    EXPECT_LT(released, filled / 4) << filled;
    EXPECT_EQ(pool.read(sumOfIDs), readBefore);

    DatabaseQueue queue(path, {});
    // This read also fills the queue's own cache, which the measurement below needs.
    EXPECT_EQ(queue.read(sumOfIDs), readBefore);
    const int queueFilled = queue.read([](Connection& db) { return cacheBytes(db); });
    queue.releaseCacheMemory();
    EXPECT_LT(queue.read([](Connection& db) { return cacheBytes(db); }), queueFilled / 4) << queueFilled;
    EXPECT_EQ(queue.read(sumOfIDs), readBefore);
}

}  // namespace
}  // namespace orvane::sqlite
