#include "storage/sqlite/Transaction.h"

#include "storage/sqlite/Connection.h"

namespace orvane::sqlite {

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection) {
    connection_.execute(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

Transaction::~Transaction() {
    if (open_) {
        try {
            rollback();
        } catch (...) {
            // A failed rollback leaves SQLite to roll back when the connection closes.
        }
    }
}

void Transaction::commit() {
    connection_.execute("COMMIT");
    open_ = false;
}

void Transaction::rollback() {
    open_ = false;
    if (connection_.inTransaction()) {
        connection_.execute("ROLLBACK");
    }
}

}  // namespace orvane::sqlite
