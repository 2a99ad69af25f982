#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "storage/sqlite/ChangeStream.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/Transaction.h"
#include "storage/sqlite/WriteGroup.h"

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

    // What a grouped write returned, and the change count its commit left
    // (the value observers hear for it); none when the commit changed nothing.
    template <typename T>
    struct Committed {
        T value;
        std::optional<std::int64_t> changeCount;
    };

    // A write that may share its transaction and commit with writes other
    // threads make at the same moment, each in a savepoint of its own: one
    // that throws is undone alone and rethrows here; a failed commit fails
    // them all. For frequent small writes that return a value.
    template <typename F>
    auto writeInGroup(F&& work) {
        using Value = std::invoke_result_t<F, Connection&>;
        std::optional<Value> result;
        WriteGroup::Member member;
        member.work = [&](Connection& db) { result.emplace(std::forward<F>(work)(db)); };
        group_.join(member, [this](const std::vector<WriteGroup::Member*>& batch) { commitGroup(batch); });
        if (member.error) {
            std::rethrow_exception(member.error);
        }
        return Committed<Value>{std::move(*result), member.committedChangeCount};
    }

    // Writes queued for the next shared commit.
    std::size_t groupedWritesWaiting() { return group_.waitingCount(); }

    // Runs work on the connection outside any transaction (migrations, backups).
    template <typename F>
    auto withConnection(F&& work) {
        waitUntilWritable();
        std::lock_guard lock(mutex_);
        // What it changed is not announced, but new streams start past it.
        const CountKept kept(*this);
        return std::forward<F>(work)(connection_);
    }

    // Writes, and work outside a transaction, wait until `ready`: a copy of
    // the file is being taken while reads go on.
    void holdWritesUntil(std::shared_future<void> ready);

    // A new stream that holds the current change count and then one value
    // after every committed write that changed rows. It does not wait for a
    // read or write under way: a write about to join a shared commit asks
    // for the count first, and must not wait for the commit it would join.
    std::shared_ptr<ChangeStream> observeChanges();

    const std::filesystem::path& path() const { return connection_.path(); }

    // Frees the connection's page cache once no read or write runs.
    void releaseCacheMemory();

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

    // Keeps the count new streams start from once work outside a transaction ends.
    struct CountKept {
        DatabaseQueue& queue;
        ~CountKept() { queue.keepCount(queue.connection_.totalChanges()); }
    };

    // The count after the commit, when it changed rows.
    std::optional<std::int64_t> notifyIfChanged(std::int64_t before);
    void keepCount(std::int64_t count);
    void waitUntilWritable();
    void commitGroup(const std::vector<WriteGroup::Member*>& batch);

    std::mutex gateMutex_;
    std::shared_future<void> writable_;
    std::mutex mutex_;
    Connection connection_;
    // Apart from the connection's lock: observers and the count they start
    // from are reached without waiting for the connection.
    std::mutex observersMutex_;
    std::int64_t keptCount_ = 0;
    std::vector<std::weak_ptr<ChangeStream>> observers_;
    WriteGroup group_;
};

}  // namespace orvane::sqlite
