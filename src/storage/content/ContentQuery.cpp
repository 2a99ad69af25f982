#include "storage/content/ContentQuery.h"

namespace orvane::content {

bool tableExists(sqlite::Connection& db, std::string_view table) {
    auto statement = db.prepare(
        "SELECT EXISTS(\n    SELECT 1 FROM sqlite_master\n    WHERE type = 'table' AND name = ?\n) AS present");
    statement.bindAll(table);
    return statement.step() && !statement.isNull(0) && statement.int64(0) != 0;
}

}  // namespace orvane::content
