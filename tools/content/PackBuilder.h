#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/Json.h"
#include "storage/sqlite/Connection.h"

namespace orvane::contentbuild {

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using Row = std::vector<std::pair<const char*, Value>>;

// Writes one content pack: rows go in through bound parameters only, the
// search index and source attributions are collected along the way.
class PackBuilder {
public:
    explicit PackBuilder(const std::filesystem::path& file);

    void insert(std::string_view table, const Row& row);
    // One full-text entry; `terms` are further words that find it (item ids, a boss's name again).
    void addSearchEntry(std::string_view type, std::string_view key, std::string_view name,
                        std::string_view terms = {});
    void attribute(std::string_view dataset, std::string_view source, std::string_view licence,
                   std::string_view dataDate, std::string_view note);
    void setMeta(std::string_view key, std::string_view value);

    // Keys already used in a table, for de-duplicating derived keys.
    std::string uniqueKey(std::string_view table, std::string key);
    bool exists(std::string_view table, std::string_view keyColumn, const Value& key);

    void commit();
    sqlite::Connection& connection() { return db_; }

private:
    sqlite::Connection db_;
    std::set<std::pair<std::string, std::string>> usedKeys_;
};

// Optional JSON value helpers that keep the table code short.
std::optional<std::string> text(const Json& object, const char* key);
std::optional<std::int64_t> integer(const Json& object, const char* key);
std::optional<double> number(const Json& object, const char* key);
// A boolean member, or the fallback when it is missing or not a boolean.
bool flag(const Json& object, const char* key, bool fallback);
Value orNull(const std::optional<std::string>& value);
Value orNull(const std::optional<std::int64_t>& value);
Value orNull(const std::optional<double>& value);

}  // namespace orvane::contentbuild
