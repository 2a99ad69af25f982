// The item catalogue, the full-text searches and the pack's metadata.
#include <charconv>

#include "foundation/UnicodeWhitespace.h"
#include "storage/content/ContentQuery.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/content/ShortPrefixSearch.h"

namespace orvane {

namespace {

// Stops after the FROM line so that each caller can append its own WHERE or ORDER BY; the trailing
// newline keeps that clause apart from the table name. catalogEntry finds these columns by name,
// so a renamed column has to change in both places.
constexpr const char* catalogColumns =
    "SELECT item_id, name, members, buy_limit, value, highalch,\n       icon_name, fetched_at\nFROM item_catalog\n";

// The values are positional and must follow the field order of ItemCatalogEntry, even though the
// columns themselves are looked up by name.
ItemCatalogEntry catalogEntry(const ContentRow& row) {
    return {row.integer("item_id"),        row.text("name"),
            row.flag("members"),           row.optionalInteger("buy_limit"),
            row.optionalInteger("value"),  row.optionalInteger("highalch"),
            row.optionalText("icon_name"), row.text("fetched_at")};
}

// Resets before binding so that one prepared statement can serve many ids in turn, as
// searchItemCatalog does for its hits. The statement must select the catalogue columns and take
// the id as its one parameter.
std::optional<ItemCatalogEntry> lookUpCatalogEntry(sqlite::Statement& statement, std::int64_t id) {
    statement.reset();
    statement.bindAll(id);
    if (!statement.step()) {
        return std::nullopt;
    }
    return catalogEntry(ContentRow(statement));
}

// A decimal integer with an optional sign, ASCII digits only, in the 64-bit range.
std::optional<std::int64_t> decimalInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    // Strips one sign at most, so "+-5" still holds a minus when the digit check runs and is
    // refused, as is a lone "-".
    if (!text.empty() && (text.front() == '+' || negative)) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on `"literal" + std::string`.
    const std::string digits = std::string(negative ? "-" : "").append(text);
    std::int64_t value = 0;
    // from_chars accepts a leading minus but no plus, which is why the sign came off and only a
    // minus went back: "+42" is parsed as "42" and "-7" as "-7". Parsing the minus together with
    // the digits also admits the lowest 64-bit value, whose magnitude alone would overflow.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits beyond the 64-bit range, such as 9223372036854775808, end here as no value instead of
    // wrapping.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Turns each whitespace-separated piece into a quoted prefix term, so dragon sc becomes "dragon"*
// AND "sc"*. The quotes keep words such as OR and NEAR from acting as FTS5 operators. Blank text
// gives an empty string, which callers have to catch before using it with MATCH.
std::string SQLiteGameDatabase::ftsQuery(std::string_view text) {
    std::string query;
    for (const auto piece : whitespace::split(text)) {
        if (!query.empty()) {
            query += " AND ";
        }
        query += '"';
        for (const char c : piece) {
            query += c;
            // A quote inside an FTS5 string is escaped by doubling it: a"b becomes "a""b"*.
            if (c == '"') {
                query += '"';
            }
        }
        // The star has to follow the closing quote to mean a prefix match; inside the quotes it
        // would be part of the text.
        query += "\"*";
    }
    return query;
}

std::vector<ItemCatalogEntry> SQLiteGameDatabase::fetchItemCatalog() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db, std::string(catalogColumns).append("ORDER BY name COLLATE NOCASE"), catalogEntry);
    });
}

std::optional<ItemCatalogEntry> SQLiteGameDatabase::itemCatalogEntry(std::int64_t id) const {
    return pool_->read([id](sqlite::Connection& db) {
        auto statement = db.prepare(std::string(catalogColumns).append("WHERE item_id = ?"));
        return lookUpCatalogEntry(statement, id);
    });
}

std::optional<std::string> SQLiteGameDatabase::itemName(std::int64_t id) const {
    const auto entry = itemCatalogEntry(id);
    return entry ? std::optional(entry->name) : std::nullopt;
}

std::vector<ItemCatalogEntry> SQLiteGameDatabase::searchItemCatalog(std::string_view text, std::int64_t limit) const {
    const std::string_view trimmed = whitespace::trim(text);
    // SQLite reads a negative LIMIT as no limit at all, so a limit below 1 returns before the
    // query runs.
    if (trimmed.empty() || limit < 1) {
        return {};
    }
    const std::string query = ftsQuery(trimmed);
    return pool_->read([&](sqlite::Connection& db) {
        // Read through the content table, as `search` does.
        auto hits = db.prepare(
            "WITH hits AS (SELECT rowid AS id, rank FROM search_index WHERE search_index MATCH ?)\n"
            "SELECT content.c1 AS entity_key, content.c2 AS name\n"
            "FROM hits JOIN search_index_content AS content ON content.id = hits.id\n"
            "WHERE content.c0 = 'item_catalog'\nORDER BY hits.rank, content.c2 COLLATE NOCASE\nLIMIT ?");
        // The limit counts index hits before the loop drops any, so the list can be shorter than
        // the limit asked for.
        hits.bindAll(query, limit);
        auto lookUp = db.prepare(std::string(catalogColumns).append("WHERE item_id = ?"));
        std::vector<ItemCatalogEntry> entries;
        while (hits.step()) {
            // Hits whose key is no item id, or whose item is gone, are skipped, not replaced.
            const auto id = decimalInteger(hits.text("entity_key"));
            if (!id) {
                continue;
            }
            // Appending in hit order keeps the ranking, since the catalogue lookup has no order of
            // its own.
            if (auto entry = lookUpCatalogEntry(lookUp, *id)) {
                entries.push_back(std::move(*entry));
            }
        }
        return entries;
    });
}

std::vector<GameSearchResult> SQLiteGameDatabase::search(std::string_view text, std::int64_t limit) const {
    const std::string query = ftsQuery(text);
    if (query.empty() || limit < 1) {
        return {};
    }
    // The stored lists stop at depth hits, so a larger limit has to go to the full index or it
    // would be cut short. With a limit of 50, "D" gives the key "d"; with 201 no key is taken.
    const auto shortPrefix = limit <= ShortPrefixSearch::depth ? ShortPrefixSearch::key(text) : std::nullopt;
    return pool_->read([&](sqlite::Connection& db) {
        const auto result = [](const ContentRow& row) {
            return GameSearchResult{row.text("entity_type"), row.text("entity_key"), row.text("name")};
        };
        // storedSQL names a table that older packs lack, and preparing it there would fail, so the
        // flag is tested first.
        if (shortPrefix && hasShortPrefixHits_) {
            auto stored = db.prepare(ShortPrefixSearch::storedSQL);
            stored.bindAll(*shortPrefix, limit);
            // A pack whose table was never filled answers from the index.
            if (auto hits = content::mapRows(stored, result); !hits.empty()) {
                return hits;
            }
        }
        // A short prefix matches hundreds of rows, and every one is sorted.
        // Reading their columns through the index's own content table costs a
        // third of asking the full-text table for them row by row.
        auto statement = db.prepare(ShortPrefixSearch::rankedSQL);
        statement.bindAll(query, limit);
        return content::mapRows(statement, result);
    });
}

void SQLiteGameDatabase::releaseCacheMemory() const { pool_->releaseIdleCacheMemory(); }

std::optional<std::string> SQLiteGameDatabase::metadataValue(std::string_view key) const {
    // The return type is spelled out because the two returns differ in type. An absent key and a
    // stored NULL both come back as no value.
    return pool_->read([key](sqlite::Connection& db) -> std::optional<std::string> {
        auto statement = db.prepare("SELECT value FROM meta WHERE key = ?");
        statement.bindAll(key);
        if (!statement.step()) {
            return std::nullopt;
        }
        return statement.optionalText("value");
    });
}

}  // namespace orvane
