/*
 * Runs work on one read-write connection in turn and tells observers the new change count after
 * commits that changed rows. A write passes the gate, takes the connection's lock, runs in an
 * immediate transaction and ends in notifyIfChanged. Separate mutexes guard the gate, the
 * connection and the observer list with its kept count. Where two are held together, the
 * connection's lock is taken before the observers' lock, and that order must stay.
 */
#include "storage/sqlite/DatabaseQueue.h"

#include <algorithm>

#include "storage/sqlite/Savepoint.h"

namespace orvane::sqlite {

DatabaseQueue::DatabaseQueue(const std::filesystem::path& path, const std::function<void(Connection&)>& configure,
                             std::string label)
    : connection_(path, Connection::Mode::ReadWriteCreate, std::move(label)) {
    if (configure) {
        configure(connection_);
    }
    // Rows changed by `configure` are counted but not announced; new streams start from the count
    // after it.
    keptCount_ = connection_.totalChanges();
}

void DatabaseQueue::releaseCacheMemory() {
    std::lock_guard lock(mutex_);
    connection_.releaseCacheMemory();
}

void DatabaseQueue::holdWritesUntil(std::shared_future<void> ready) {
    std::lock_guard lock(gateMutex_);
    writable_ = std::move(ready);
}

void DatabaseQueue::waitUntilWritable() {
    std::shared_future<void> ready;
    {
        std::lock_guard lock(gateMutex_);
        // Copied out so that the wait happens without gateMutex_ held; otherwise holdWritesUntil
        // would block behind waiting writers. The future is invalid until a hold has been set, and
        // then nothing waits.
        ready = writable_;
    }
    if (ready.valid()) {
        ready.wait();
    }
}

void DatabaseQueue::commitGroup(const std::vector<WriteGroup::Member*>& batch) {
    try {
        // Waits before taking the connection's lock, so reads can go on while writes are held.
        waitUntilWritable();
        std::lock_guard lock(mutex_);
        const auto before = connection_.totalChanges();
        Transaction transaction(connection_, Transaction::Kind::Immediate);
        // A write alone needs no savepoint: its failure rolls back everything.
        const bool alone = batch.size() == 1;
        // Each member of a larger batch gets its own savepoint. If the second of three throws, its
        // changes are rolled back and its error is kept, while the first and third still commit
        // together.
        for (auto* member : batch) {
            std::optional<Savepoint> savepoint;
            if (!alone) {
                savepoint.emplace(connection_, "grouped_write");
            }
            try {
                member->work(connection_);
            } catch (...) {
                member->error = std::current_exception();
                if (alone || !connection_.inTransaction()) {
                    // SQLite rolled the whole transaction back (a full disk,
                    // say): nothing of the batch stays.
                    throw;
                }
                savepoint->rollback();
                continue;
            }
            if (savepoint) {
                savepoint->release();
            }
        }
        transaction.commit();
        const auto changeCount = notifyIfChanged(before);
        for (auto* member : batch) {
            member->committedChangeCount = changeCount;
        }
    } catch (...) {
        // Reached when the batch as a whole failed, for example at commit. A member that already
        // has its own error keeps it; the others get the shared one, so no caller takes its write
        // for committed.
        for (auto* member : batch) {
            if (!member->error) {
                member->error = std::current_exception();
            }
        }
    }
}

std::shared_ptr<ChangeStream> DatabaseQueue::observeChanges() {
    auto stream = std::make_shared<ChangeStream>();
    // The starting count and the registration happen under one lock, so no commit can fall between
    // them and be missed.
    std::lock_guard lock(observersMutex_);
    stream->push(keptCount_);
    observers_.push_back(stream);
    return stream;
}

void DatabaseQueue::keepCount(std::int64_t count) {
    std::lock_guard lock(observersMutex_);
    keptCount_ = count;
}

// Needs the connection's lock held and `before` read under that same hold. If `before` is 40 and
// the write inserts two rows with no triggers, `after` is 42 and each live stream receives 42.
std::optional<std::int64_t> DatabaseQueue::notifyIfChanged(std::int64_t before) {
    const auto after = connection_.totalChanges();
    if (after == before) {
        return std::nullopt;
    }
    // Pushed under the connection's lock too, so every stream sees values in
    // commit order; a stream made meanwhile starts below this commit and hears it.
    std::lock_guard lock(observersMutex_);
    keptCount_ = after;
    // Streams that were cancelled or released are dropped here, at the next commit that changed
    // rows, not at the moment they end.
    std::erase_if(observers_, [after](const std::weak_ptr<ChangeStream>& weak) {
        auto stream = weak.lock();
        if (!stream || stream->isFinished()) {
            return true;
        }
        stream->push(after);
        return false;
    });
    return after;
}

}  // namespace orvane::sqlite
