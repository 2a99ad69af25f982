#include "storage/sqlite/Transaction.h"

#include <string>

#include "foundation/AppLog.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane::sqlite {

// Prepared and kept like any statement: parsing them again cost every
// stored event as much as some of its writes.
Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection) {
    connection_.prepare(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED").run();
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
    connection_.prepare("COMMIT").run();
    open_ = false;
}

void Transaction::rollback() {
    open_ = false;
    if (connection_.inTransaction()) {
        connection_.prepare("ROLLBACK").run();
    }
}

}  // namespace orvane::sqlite
