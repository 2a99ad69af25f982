/*
 * Opens the pool's connections up front and lends them out through Lease, whose constructor blocks
 * until one is idle and whose destructor returns it and wakes one waiter.
 */
#include "storage/sqlite/DatabasePool.h"

#include <algorithm>

namespace orvane::sqlite {

DatabasePool::DatabasePool(const std::filesystem::path& path, std::size_t size, std::string label) : path_(path) {
    // A size of 0 becomes 1; with no connections, every lease would wait forever.
    const std::size_t count = std::max<std::size_t>(size, 1);
    for (std::size_t i = 0; i < count; ++i) {
        connections_.push_back(std::make_unique<Connection>(path, Connection::Mode::ReadOnly, label));
        idle_.push_back(connections_.back().get());
    }
}

DatabasePool::Lease::Lease(DatabasePool& owner) : pool(owner), connection(nullptr) {
    std::unique_lock lock(pool.mutex_);
    pool.released_.wait(lock, [&] { return !pool.idle_.empty(); });
    // Takes the connection returned last, so under light load the same one is reused.
    connection = pool.idle_.back();
    pool.idle_.pop_back();
}

void DatabasePool::releaseIdleCacheMemory() {
    // A connection only leaves the idle list under this lock, so none of
    // these is read meanwhile.
    std::lock_guard lock(mutex_);
    for (Connection* connection : idle_) {
        connection->releaseCacheMemory();
    }
}

DatabasePool::Lease::~Lease() {
    {
        std::lock_guard lock(pool.mutex_);
        pool.idle_.push_back(connection);
    }
    pool.released_.notify_one();
}

}  // namespace orvane::sqlite
