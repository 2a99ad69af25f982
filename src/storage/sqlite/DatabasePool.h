/*
 * Lets several readers query one database file at once, each on a connection of its own. A read
 * leases an idle connection, runs the caller's work in a deferred transaction, commits and returns
 * the result; when all connections are out, it waits. The mutex covers only the idle list, not the
 * queries.
 */
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "storage/sqlite/Connection.h"
#include "storage/sqlite/Transaction.h"

namespace orvane::sqlite {

// A fixed set of read-only connections to one file, for concurrent readers.
class DatabasePool {
public:
    DatabasePool(const std::filesystem::path& path, std::size_t size, std::string label = {});

    // `work` should not read from the same pool again: the inner call needs a second connection,
    // and in a pool of one it would wait forever.
    template <typename F>
    auto read(F&& work) {
        // Declared before the transaction so that it is destroyed after it: the connection goes
        // back to the pool only once the transaction object is gone.
        Lease lease(*this);
        Transaction transaction(*lease.connection, Transaction::Kind::Deferred);
        if constexpr (std::is_void_v<std::invoke_result_t<F, Connection&>>) {
            std::forward<F>(work)(*lease.connection);
            transaction.commit();
        } else {
            auto result = std::forward<F>(work)(*lease.connection);
            transaction.commit();
            return result;
        }
    }

    const std::filesystem::path& path() const { return path_; }

    // Frees the page caches of the connections no reader holds.
    void releaseIdleCacheMemory();

private:
    struct Lease {
        explicit Lease(DatabasePool& pool);
        ~Lease();
        DatabasePool& pool;
        Connection* connection;
    };

    std::filesystem::path path_;
    std::mutex mutex_;
    std::condition_variable released_;
    // Owns the connections for the pool's whole life; idle_ holds plain pointers into this list.
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<Connection*> idle_;
};

}  // namespace orvane::sqlite
