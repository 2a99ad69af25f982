#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "storage/sqlite/ChangeStream.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/Transaction.h"

namespace orvane::sqlite {

// One read-write connection reached by one caller at a time. Every read and
// write runs in its own transaction; observers hear of each committed write
// that changed rows. Closures must not call back into the same queue.
class DatabaseQueue {
public:
    DatabaseQueue(const std::filesystem::path& path, const std::function<void(Connection&)>& configure,
                  std::string label = {});

    template <typename F>
    auto read(F&& work) {
        std::lock_guard lock(mutex_);
        return inTransaction(Transaction::Kind::Deferred, std::forward<F>(work));
    }

    template <typename F>
    auto write(F&& work) {
        waitUntilWritable();
        std::lock_guard lock(mutex_);
        const auto before = connection_.totalChanges();
        if constexpr (std::is_void_v<std::invoke_result_t<F, Connection&>>) {
            inTransaction(Transaction::Kind::Immediate, std::forward<F>(work));
            notifyIfChanged(before);
        } else {
            auto result = inTransaction(Transaction::Kind::Immediate, std::forward<F>(work));
            notifyIfChanged(before);
            return result;
        }
    }

    // Runs work on the connection outside any transaction (migrations, backups).
    template <typename F>
    auto withConnection(F&& work) {
        waitUntilWritable();
        std::lock_guard lock(mutex_);
        return std::forward<F>(work)(connection_);
    }

    // Writes, and work outside a transaction, wait until `ready`: a copy of
    // the file is being taken while reads go on.
    void holdWritesUntil(std::shared_future<void> ready);

    // A new stream that holds the current change count and then one value
    // after every committed write that changed rows.
    std::shared_ptr<ChangeStream> observeChanges();

    const std::filesystem::path& path() const { return connection_.path(); }

private:
    template <typename F>
    auto inTransaction(Transaction::Kind kind, F&& work) {
        Transaction transaction(connection_, kind);
        if constexpr (std::is_void_v<std::invoke_result_t<F, Connection&>>) {
            std::forward<F>(work)(connection_);
            transaction.commit();
        } else {
            auto result = std::forward<F>(work)(connection_);
            transaction.commit();
            return result;
        }
    }

    void notifyIfChanged(std::int64_t before);
    void waitUntilWritable();

    std::mutex gateMutex_;
    std::shared_future<void> writable_;
    std::mutex mutex_;
    Connection connection_;
    std::vector<std::weak_ptr<ChangeStream>> observers_;
};

}  // namespace orvane::sqlite
