/*
 * Asks SQLite's own catalogue whether a table or column is present, so that callers can adapt to
 * packs that lack it.
 */
#include "storage/content/ContentQuery.h"

namespace orvane::content {

bool tableExists(sqlite::Connection& db, std::string_view table) {
    // Views and indexes do not count, but virtual tables do, as SQLite lists them with type
    // 'table'. The name is compared case-sensitively.
    auto statement = db.prepare(
        "SELECT EXISTS(\n    SELECT 1 FROM sqlite_master\n    WHERE type = 'table' AND name = ?\n) AS present");
    statement.bindAll(table);
    return statement.step() && !statement.isNull(0) && statement.int64(0) != 0;
}

bool columnExists(sqlite::Connection& db, std::string_view table, std::string_view column) {
    auto statement = db.prepare("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?");
    statement.bindAll(table, column);
    return statement.step() && statement.int64(0) > 0;
}

}  // namespace orvane::content
