/*
 * Prepares, binds, steps and finalizes one blob write directly on the connection's SQLite handle,
 * without going through its statement cache.
 */
#include "storage/sqlite/BlobWrite.h"

#include <memory>

#include <sqlite3.h>

#include "storage/sqlite/SqliteError.h"

namespace orvane::sqlite {

void BlobWrite::run(Connection& db, std::string_view sql, const std::vector<std::uint8_t>& blob, std::int64_t key) {
    sqlite3_stmt* raw = nullptr;
    const std::string text(sql);
    if (const int prepared = sqlite3_prepare_v2(db.handle(), text.c_str(), -1, &raw, nullptr); prepared != SQLITE_OK) {
        throw SqliteError::fromConnection(db.handle(), prepared, text);
    }
    // Finalizes on every exit from here on, including a throw; the error is built first, while the
    // connection still holds its message.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    // An empty blob still binds as a blob, never as NULL.
    static const std::uint8_t none = 0;
    // An empty vector may return a null data pointer, which SQLite would bind as NULL.
    int result = sqlite3_bind_blob64(raw, 1, blob.empty() ? &none : blob.data(), blob.size(), SQLITE_TRANSIENT);
    if (result == SQLITE_OK) {
        result = sqlite3_bind_int64(raw, 2, key);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_step(raw);
    }
    // A statement that returns a row also ends here, because SQLITE_ROW is neither accepted code.
    if (result != SQLITE_DONE && result != SQLITE_OK) {
        throw SqliteError::fromConnection(db.handle(), result, text);
    }
}

}  // namespace orvane::sqlite
