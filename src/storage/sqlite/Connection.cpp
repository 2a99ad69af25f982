/*
 * Wraps one SQLite handle: opens it, runs scripts, hands out statements backed by a shared cache,
 * and exposes the counters and transaction state that the queue builds on. Failures to open or to
 * run a script are thrown as SqliteError. The handle is opened without SQLite's own locking, so
 * callers must keep it to one thread at a time.
 */
#include "storage/sqlite/Connection.h"

#include <sqlite3.h>

#include "storage/sqlite/SqliteError.h"

namespace orvane::sqlite {

Connection::Connection(const std::filesystem::path& path, Mode mode, std::string label)
    : path_(path), label_(std::move(label)) {
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails, and the message is read from it
        // before it is closed. The destructor does not run for a constructor that throws, so the
        // close has to happen here.
        SqliteError error = SqliteError::fromConnection(db_, result);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw error;
    }
    sqlite3_extended_result_codes(db_, 1);
}

Connection::~Connection() {
    // Idle statements go first; any still in use outlive the cache and are
    // finalized by their owners, which close_v2 waits for.
    statements_.reset();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
    }
}

void Connection::execute(std::string_view sql) {
    // Copied because sqlite3_exec needs null-terminated text, which a string_view does not
    // promise.
    const std::string text(sql);
    char* message = nullptr;
    const int result = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        // The message is copied before SQLite's buffer is freed; freeing a null pointer does
        // nothing.
        std::string description = message != nullptr ? message : sqlite3_errstr(result);
        sqlite3_free(message);
        throw SqliteError(sqlite3_extended_errcode(db_), std::move(description), text);
    }
}

Statement Connection::prepare(std::string_view sql) { return Statement(db_, sql, statements_); }

void Connection::setForeignKeysEnabled(bool enabled) {
    execute(enabled ? "PRAGMA foreign_keys = ON" : "PRAGMA foreign_keys = OFF");
}

// Autocommit is off between BEGIN and its end, and comes back on if SQLite itself rolls the
// transaction back. DatabaseQueue::commitGroup relies on that.
bool Connection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

std::int64_t Connection::totalChanges() const { return sqlite3_total_changes64(db_); }

// Only INSERT, UPDATE and DELETE set this count; a SELECT run in between leaves the earlier value.
std::int64_t Connection::changes() const { return sqlite3_changes64(db_); }

void Connection::releaseCacheMemory() { sqlite3_db_release_memory(db_); }

}  // namespace orvane::sqlite
