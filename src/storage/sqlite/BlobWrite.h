#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "storage/sqlite/Connection.h"

namespace orvane::sqlite {

// One write whose ?1 is a BLOB of bytes and ?2 a whole number, such as
// "UPDATE item SET icon = ?1 WHERE id = ?2". Throws SqliteError on failure.
struct BlobWrite {
    static void run(Connection& db, std::string_view sql, const std::vector<std::uint8_t>& blob, std::int64_t key);
};

}  // namespace orvane::sqlite
