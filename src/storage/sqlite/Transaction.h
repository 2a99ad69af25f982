/*
 * Declares a scoped transaction, begun on construction and ended by commit(), rollback() or the
 * destructor.
 */
#pragma once

namespace orvane::sqlite {

class Connection;

// A transaction that rolls back unless committed.
class Transaction {
public:
    enum class Kind { Deferred, Immediate };

    explicit Transaction(Connection& connection, Kind kind = Kind::Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    Connection& connection_;
    // Cleared only after COMMIT succeeds, so a throwing commit() still gets the destructor's
    // rollback.
    bool open_ = true;
};

}  // namespace orvane::sqlite
