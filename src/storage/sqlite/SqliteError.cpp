/*
 * Turns SQLite result codes into exceptions that carry the code, the message and the SQL text.
 */
#include "storage/sqlite/SqliteError.h"

#include <sqlite3.h>

namespace orvane::sqlite {

namespace {

std::string describe(int code, const std::string& message) {
    return "SQLite error " + std::to_string(code) + ": " + message;
}

}  // namespace

// The base is initialised first, so describe() reads the message before it is moved.
SqliteError::SqliteError(int code, std::string message, std::string sql)
    : std::runtime_error(describe(code, message)), code_(code), message_(std::move(message)), sql_(std::move(sql)) {}

SqliteError SqliteError::fromConnection(sqlite3* db, int code, std::string sql) {
    const int extended = db != nullptr ? sqlite3_extended_errcode(db) : code;
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The extended code is kept only if its low byte matches: 2067 & 0xFF is 19, so a reported 19
    // becomes 2067.
    return SqliteError((extended & 0xFF) == (code & 0xFF) ? extended : code, std::move(message), std::move(sql));
}

bool SqliteError::isConstraintViolation() const { return primaryCode() == SQLITE_CONSTRAINT; }

}  // namespace orvane::sqlite
