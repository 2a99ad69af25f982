#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

namespace orvane::sqlite {

// An error reported by SQLite, with its (extended) result code and message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, std::string message, std::string sql = {});

    // The error last reported on this connection.
    static SqliteError fromConnection(sqlite3* db, int code, std::string sql = {});

    int code() const { return code_; }
    int primaryCode() const { return code_ & 0xFF; }
    const std::string& message() const { return message_; }
    const std::string& sql() const { return sql_; }
    bool isConstraintViolation() const;

private:
    int code_;
    std::string message_;
    std::string sql_;
};

}  // namespace orvane::sqlite
