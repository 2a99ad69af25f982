#pragma once

#include <string_view>
#include <vector>

#include "storage/content/ContentRow.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/Statement.h"

// Helpers shared by the content-pack queries.
namespace orvane::content {

// Every row of a prepared statement, mapped in SQL order; the first throw ends it.
template <typename Mapper>
auto mapRows(sqlite::Statement& statement, Mapper&& map) {
    using Record = decltype(map(std::declval<const ContentRow&>()));
    std::vector<Record> records;
    while (statement.step()) {
        records.push_back(map(ContentRow(statement)));
    }
    return records;
}

template <typename Mapper>
auto mapRows(sqlite::Connection& db, std::string_view sql, Mapper&& map) {
    auto statement = db.prepare(sql);
    return mapRows(statement, std::forward<Mapper>(map));
}

// True when the pack has a table of that name.
bool tableExists(sqlite::Connection& db, std::string_view table);
// True when the pack's table has a column of that name; older packs lack some.
bool columnExists(sqlite::Connection& db, std::string_view table, std::string_view column);

}  // namespace orvane::content
