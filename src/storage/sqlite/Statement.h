#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/sqlite/StatementCache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvane::sqlite {

// One prepared statement. Parameters are bound by 1-based index; columns of
// the current row are read by name (or by 0-based index). Values are only ever
// bound, never spliced into SQL text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    // Taken from `cache` when a statement of this text is idle there, and
    // handed back to it when done, as long as the cache lives.
    Statement(sqlite3* db, std::string_view sql, const std::shared_ptr<StatementCache>& cache);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::nullptr_t);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const std::string& value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    template <typename T>
    Statement& bind(int index, const std::optional<T>& value) {
        return value ? bind(index, *value) : bind(index, nullptr);
    }

    // Binds every argument in order, starting at index 1.
    template <typename... Args>
    Statement& bindAll(const Args&... args) {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    // Advances to the next row; false when the statement is done.
    bool step();
    // Runs the statement to completion, ignoring rows.
    void run();
    // Clears the current run and bindings so the statement can run again.
    void reset();

    enum class ColumnType { integer, real, text, blob, null };

    int columnCount() const;
    int columnIndex(std::string_view name) const;
    std::string columnName(int index) const;

    ColumnType type(int index) const;
    ColumnType type(std::string_view name) const { return type(columnIndex(name)); }
    bool isNull(int index) const;
    bool isNull(std::string_view name) const { return isNull(columnIndex(name)); }
    std::int64_t int64(int index) const;
    std::int64_t int64(std::string_view name) const { return int64(columnIndex(name)); }
    double real(int index) const;
    double real(std::string_view name) const { return real(columnIndex(name)); }
    std::string text(int index) const;
    std::string text(std::string_view name) const { return text(columnIndex(name)); }
    std::optional<std::int64_t> optionalInt64(std::string_view name) const;
    std::optional<double> optionalReal(std::string_view name) const;
    std::optional<std::string> optionalText(std::string_view name) const;
    std::vector<std::uint8_t> blob(int index) const;
    std::optional<std::vector<std::uint8_t>> optionalBlob(std::string_view name) const;
    bool flag(std::string_view name) const { return int64(name) != 0; }

    const std::string& sql() const { return sql_; }

private:
    void prepare();
    void release();
    void check(int result) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    std::string sql_;
    mutable StatementCache::ColumnIndexes columnIndexes_;
    std::weak_ptr<StatementCache> cache_;
};

}  // namespace orvane::sqlite
