/*
 * Prepares SQL, binds parameters, steps through rows and reads columns, throwing SqliteError when
 * preparing, binding or stepping fails. A statement owns its SQLite handle from construction until
 * release(), which returns it to the cache it came with or finalizes it. The usual order is bind,
 * step, read, then reset() before binding again. Name-based readers go through columnIndex(),
 * whose map travels with the handle into the cache and back.
 */
#include "storage/sqlite/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "storage/sqlite/SqliteError.h"

namespace orvane::sqlite {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db), sql_(sql) { prepare(); }

Statement::Statement(sqlite3* db, std::string_view sql, const std::shared_ptr<StatementCache>& cache)
    : db_(db), sql_(sql), cache_(cache) {
    // take() removes the entry from the cache, so no two Statements share a handle.
    auto entry = cache->take(sql_);
    if (entry.statement != nullptr) {
        statement_ = entry.statement;
        columnIndexes_ = std::move(entry.columnIndexes);
        return;
    }
    prepare();
}

void Statement::prepare() {
    const int result = sqlite3_prepare_v2(db_, sql_.data(), static_cast<int>(sql_.size()), &statement_, nullptr);
    if (result != SQLITE_OK) {
        throw SqliteError::fromConnection(db_, result, sql_);
    }
    // SQLite reports success with a null handle when the text holds only whitespace or comments.
    if (statement_ == nullptr) {
        throw SqliteError(SQLITE_MISUSE, "empty SQL statement", sql_);
    }
}

void Statement::release() {
    if (statement_ == nullptr) {
        return;
    }
    // The weak pointer lets the cache go first; with no cache to lock, the handle is finalized
    // here.
    if (const auto cache = cache_.lock()) {
        // The exchange leaves statement_ null, so a later release() does nothing. The text moves
        // out as the cache key, so sql_ must not be relied on afterwards.
        cache->give(std::move(sql_), {std::exchange(statement_, nullptr), std::move(columnIndexes_)});
        return;
    }
    sqlite3_finalize(std::exchange(statement_, nullptr));
}

Statement::~Statement() { release(); }

// The source is left with a null handle, so its destructor neither returns nor finalizes the
// statement taken over here.
Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr)),
      sql_(std::move(other.sql_)),
      columnIndexes_(std::move(other.columnIndexes_)),
      cache_(std::move(other.cache_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The handle held so far must go back before it is overwritten, while sql_ and cache_
        // still belong to it.
        release();
        db_ = std::exchange(other.db_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
        sql_ = std::move(other.sql_);
        columnIndexes_ = std::move(other.columnIndexes_);
        cache_ = std::move(other.cache_);
    }
    return *this;
}

void Statement::check(int result) const {
    if (result != SQLITE_OK) {
        throw SqliteError::fromConnection(db_, result, sql_);
    }
}

Statement& Statement::bind(int index, std::nullptr_t) {
    check(sqlite3_bind_null(statement_, index));
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer may go
    // away before step().
    check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // The error is copied before the reset, since that call can change what the connection
    // reports. The reset then ends the failed run.
    const SqliteError error = SqliteError::fromConnection(db_, result, sql_);
    sqlite3_reset(statement_);
    throw error;
}

void Statement::run() {
    while (step()) {
    }
}

// SQLite refuses new bindings on a statement that was stepped and not reset. Clearing them as well
// makes parameters not bound again read as NULL instead of keeping the previous run's values.
void Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int Statement::columnCount() const { return sqlite3_column_count(statement_); }

std::string Statement::columnName(int index) const {
    const char* name = sqlite3_column_name(statement_, index);
    return name != nullptr ? name : "";
}

int Statement::columnIndex(std::string_view name) const {
    const int reprepared = sqlite3_stmt_status(statement_, SQLITE_STMTSTATUS_REPREPARE, 0);
    // The count starts at -1, so the first lookup always fills the map. If it was learnt at 0 and
    // a schema change raises SQLite's counter to 1, the next lookup rebuilds it.
    if (columnIndexes_.learntAtReprepare != reprepared) {
        columnIndexes_.byName.clear();
        const int count = columnCount();
        for (int i = 0; i < count; ++i) {
            // emplace keeps the first entry, so with two columns named "id" at 0 and 2, the name
            // finds 0.
            columnIndexes_.byName.emplace(columnName(i), i);
        }
        columnIndexes_.learntAtReprepare = reprepared;
    }
    const auto it = columnIndexes_.byName.find(std::string(name));
    if (it == columnIndexes_.byName.end()) {
        throw SqliteError(SQLITE_RANGE, "no column named " + std::string(name), sql_);
    }
    return it->second;
}

Statement::ColumnType Statement::type(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
        case SQLITE_INTEGER:
            return ColumnType::integer;
        case SQLITE_FLOAT:
            return ColumnType::real;
        case SQLITE_TEXT:
            return ColumnType::text;
        case SQLITE_BLOB:
            return ColumnType::blob;
        default:
            return ColumnType::null;
    }
}

bool Statement::isNull(int index) const { return sqlite3_column_type(statement_, index) == SQLITE_NULL; }

std::int64_t Statement::int64(int index) const { return sqlite3_column_int64(statement_, index); }

double Statement::real(int index) const { return sqlite3_column_double(statement_, index); }

// SQL NULL gives an empty string here, the same as empty text; optionalText() tells them apart.
std::string Statement::text(int index) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    if (bytes == nullptr) {
        return {};
    }
    // The size is asked for after sqlite3_column_text, which may convert the value and so change
    // its length. Using it keeps text with embedded zero bytes whole.
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)));
}

std::vector<std::uint8_t> Statement::blob(int index) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, index));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, index));
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both become an
    // empty vector.
    if (bytes == nullptr) {
        return {};
    }
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

std::optional<std::vector<std::uint8_t>> Statement::optionalBlob(std::string_view name) const {
    const int index = columnIndex(name);
    // NULL is tested before the value is read, because a read may convert the column and make its
    // type unreliable.
    return isNull(index) ? std::nullopt : std::optional(blob(index));
}

std::optional<std::int64_t> Statement::optionalInt64(std::string_view name) const {
    const int index = columnIndex(name);
    return isNull(index) ? std::nullopt : std::optional(int64(index));
}

std::optional<double> Statement::optionalReal(std::string_view name) const {
    const int index = columnIndex(name);
    return isNull(index) ? std::nullopt : std::optional(real(index));
}

std::optional<std::string> Statement::optionalText(std::string_view name) const {
    const int index = columnIndex(name);
    return isNull(index) ? std::nullopt : std::optional(text(index));
}

}  // namespace orvane::sqlite
