#include "storage/sqlite/Savepoint.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "foundation/AppLog.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane::sqlite {

Savepoint::Savepoint(Connection& connection, std::string name) : connection_(connection), name_(std::move(name)) {
    // The name is SQL text: allow identifiers only.
    const bool valid = !name_.empty() && std::all_of(name_.begin(), name_.end(),
                                                     [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!valid) {
        throw std::invalid_argument("savepoint names are identifiers");
    }
    // Prepared and kept like any statement: a post opens several of these.
    connection_.prepare("SAVEPOINT " + name_).run();
}

Savepoint::~Savepoint() {
    // SQLite may have rolled the whole transaction back already.
    if (open_ && connection_.inTransaction()) {
        // A destructor must not throw: the enclosing transaction's rollback
        // still undoes the work, and the failure leaves a trace here.
        try {
            rollback();
        } catch (const SqliteError& failure) {
            AppLog::warning("SQLite", "rollback to savepoint " + name_ + " failed: " + failure.what());
        } catch (...) {
            AppLog::warning("SQLite", "rollback to savepoint " + name_ + " failed");
        }
    }
}

void Savepoint::release() {
    connection_.prepare("RELEASE SAVEPOINT " + name_).run();
    open_ = false;
}

void Savepoint::rollback() {
    open_ = false;
    connection_.prepare("ROLLBACK TO SAVEPOINT " + name_).run();
    connection_.prepare("RELEASE SAVEPOINT " + name_).run();
}

}  // namespace orvane::sqlite
