#include "storage/sqlite/DatabaseQueue.h"

#include <algorithm>

namespace orvane::sqlite {

DatabaseQueue::DatabaseQueue(const std::filesystem::path& path, const std::function<void(Connection&)>& configure,
                             std::string label)
    : connection_(path, Connection::Mode::ReadWriteCreate, std::move(label)) {
    if (configure) {
        configure(connection_);
    }
}

void DatabaseQueue::holdWritesUntil(std::shared_future<void> ready) {
    std::lock_guard lock(gateMutex_);
    writable_ = std::move(ready);
}

void DatabaseQueue::waitUntilWritable() {
    std::shared_future<void> ready;
    {
        std::lock_guard lock(gateMutex_);
        ready = writable_;
    }
    if (ready.valid()) {
        ready.wait();
    }
}

std::shared_ptr<ChangeStream> DatabaseQueue::observeChanges() {
    auto stream = std::make_shared<ChangeStream>();
    std::lock_guard lock(mutex_);
    stream->push(connection_.totalChanges());
    observers_.push_back(stream);
    return stream;
}

void DatabaseQueue::notifyIfChanged(std::int64_t before) {
    const auto after = connection_.totalChanges();
    if (after == before) {
        return;
    }
    // Pushed under the queue's lock, so every stream sees values in commit order.
    std::erase_if(observers_, [after](const std::weak_ptr<ChangeStream>& weak) {
        auto stream = weak.lock();
        if (!stream || stream->isFinished()) {
            return true;
        }
        stream->push(after);
        return false;
    });
}

}  // namespace orvane::sqlite
