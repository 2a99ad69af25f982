#include "storage/sqlite/Transaction.h"

#include <string>

#include "foundation/AppLog.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane::sqlite {

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection) {
    connection_.execute(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

Transaction::~Transaction() {
    if (open_) {
        // A destructor must not throw: a failed rollback leaves SQLite to roll
        // back when the connection closes, and leaves a trace here.
        try {
            rollback();
        } catch (const SqliteError& failure) {
            AppLog::warning("SQLite", std::string("transaction rollback failed: ") + failure.what());
        } catch (...) {
            AppLog::warning("SQLite", "transaction rollback failed");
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
