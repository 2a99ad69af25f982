/*
 * Writes rows into a new pack database and reads optional fields out of JSON. The constructor
 * opens a transaction that stays open across all inserts until commit is called, and lookups on
 * the same connection see the rows written so far. Search entries and attributions go through the
 * general insert, while metadata has its own statement. The JSON readers return an empty optional
 * for a missing or wrongly typed field, and orNull turns that into a database null.
 */
#include "PackBuilder.h"

#include <cmath>

#include "foundation/Json.h"

namespace orvane::contentbuild {

PackBuilder::PackBuilder(const std::filesystem::path& file) : db_(file, sqlite::Connection::Mode::ReadWriteCreate) {
    // A fresh file written once: rollback journal, no syncs until the final commit.
    db_.execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = OFF; BEGIN");
}

// Values are bound, but table and column names become part of the SQL text, so they must be plain
// names chosen by the calling code. A row with id and name yields ("id", "name") VALUES (?, ?).
void PackBuilder::insert(std::string_view table, const Row& row) {
    std::string columns;
    std::string placeholders;
    for (const auto& [column, value] : row) {
        columns += (columns.empty() ? "" : ", ") + std::string("\"") + column + "\"";
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    auto statement =
        db_.prepare("INSERT INTO \"" + std::string(table) + "\" (" + columns + ") VALUES (" + placeholders + ")");
    int index = 0;
    // Walks the row in the same order as the loop that built the column list, which is what pairs
    // each value with its column. The index is raised before binding because SQLite numbers
    // parameters from 1.
    for (const auto& [column, value] : row) {
        ++index;
        std::visit([&](const auto& v) { statement.bind(index, v); }, value);
    }
    statement.run();
}

void PackBuilder::addSearchEntry(std::string_view type, std::string_view key, std::string_view name,
                                 std::string_view terms) {
    insert("search_index", {{"entity_type", std::string(type)},
                            {"entity_key", std::string(key)},
                            {"name", std::string(name)},
                            {"terms", std::string(terms)}});
}

void PackBuilder::attribute(std::string_view dataset, std::string_view source, std::string_view licence,
                            std::string_view dataDate, std::string_view note) {
    insert("source_attribution", {{"dataset", std::string(dataset)},
                                  {"source", std::string(source)},
                                  {"licence", std::string(licence)},
                                  {"data_date", std::string(dataDate)},
                                  {"note", std::string(note)}});
}

void PackBuilder::setMeta(std::string_view key, std::string_view value) {
    // Setting the same key again replaces its value, whereas insert uses a plain INSERT.
    auto statement = db_.prepare("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)");
    statement.bindAll(key, value);
    statement.run();
}

std::string PackBuilder::uniqueKey(std::string_view table, std::string key) {
    std::string candidate = key;
    // The set remembers each key handed out per table, so "boss" comes back as "boss", then
    // "boss-2", then "boss-3", and another table starts afresh. Only keys issued here are known;
    // rows already in the database are not consulted.
    for (int n = 2; !usedKeys_.emplace(std::string(table), candidate).second; ++n) {
        candidate = key + "-" + std::to_string(n);
    }
    return candidate;
}

// Finds uncommitted rows too, since it uses the builder's connection. A null key matches nothing,
// because SQL equality with null is not true.
bool PackBuilder::exists(std::string_view table, std::string_view keyColumn, const Value& key) {
    auto statement =
        db_.prepare("SELECT 1 FROM \"" + std::string(table) + "\" WHERE \"" + std::string(keyColumn) + "\" = ?");
    std::visit([&](const auto& v) { statement.bind(1, v); }, key);
    return statement.step();
}

void PackBuilder::commit() { db_.execute("COMMIT"); }

std::optional<std::string> text(const Json& object, const char* key) {
    const auto it = object.find(key);
    // A number or null under the key counts as absent and is not converted; an empty string counts
    // as present.
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<std::int64_t> integer(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return std::nullopt;
    }
    // Fractions are rounded to the nearest whole number, halves away from zero: 2.5 becomes 3 and
    // -2.5 becomes -3. Integers skip the detour through double, which would lose precision above
    // 2^53.
    return it->is_number_float() ? static_cast<std::int64_t>(std::llround(it->get<double>())) : it->get<std::int64_t>();
}

std::optional<double> number(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return std::nullopt;
    }
    return it->get<double>();
}

bool flag(const Json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    // Only a JSON boolean is accepted, so 1 or "true" gives the fallback.
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Both branches are wrapped in Value because a string and nullptr share no common type for the
// conditional. An empty string stays an empty string; only an empty optional becomes null.
Value orNull(const std::optional<std::string>& value) { return value ? Value(*value) : Value(nullptr); }
Value orNull(const std::optional<std::int64_t>& value) { return value ? Value(*value) : Value(nullptr); }
Value orNull(const std::optional<double>& value) { return value ? Value(*value) : Value(nullptr); }

}  // namespace orvane::contentbuild
