#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3_stmt;

namespace orvane::sqlite {

// Prepared statements a connection keeps for reuse. The store runs the same
// few hundred statement texts all day, and preparing one costs as much as a
// short read; a statement handed back is reset with its bindings cleared.
class StatementCache {
public:
    // Column positions by name, and the statement's re-prepare count they
    // were learnt at: a schema change re-prepares and may move columns.
    struct ColumnIndexes {
        std::unordered_map<std::string, int> byName;
        int learntAtReprepare = -1;
    };

    struct Entry {
        sqlite3_stmt* statement = nullptr;
        ColumnIndexes columnIndexes;
    };

    // Beyond this many idle statements the cache starts over, so statement
    // texts built from varying parts cannot grow it without bound.
    static constexpr std::size_t capacity = 256;

    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The idle statement for `sql`; an empty entry when there is none.
    Entry take(std::string_view sql);
    // A finished statement: reset and kept, or finalized when one of the
    // same text is already idle.
    void give(std::string sql, Entry entry);

    std::size_t idleCount() const { return idle_.size(); }

private:
    // Looked up by the caller's text as it is, without a copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    void clear();

    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> idle_;
};

}  // namespace orvane::sqlite
