#pragma once

#include <cstdint>
#include <string_view>

#include "storage/sqlite/Connection.h"

namespace orvane {

// The single integer a COUNT(*) or EXISTS query answers.
template <typename... Args>
std::int64_t rowCount(sqlite::Connection& db, std::string_view sql, const Args&... args) {
    auto statement = db.prepare(sql);
    statement.bindAll(args...);
    statement.step();
    return statement.int64(0);
}

}  // namespace orvane
