#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/sqlite/Connection.h"

namespace orvane {

// The ranked hits of every one-character search, worked out once as the
// pack is built. A single letter matches a tenth of the index, and ranking
// all those hits on each keystroke cost more than every other search.
class ShortPrefixSearch {
public:
    // As many hits as the longest list a screen asks for.
    static constexpr std::int64_t depth = 200;

    // The ranked search over the whole index, as both the table and a live
    // search read it: binds the full-text query, then the limit.
    static constexpr const char* rankedSQL =
        "WITH hits AS (SELECT rowid AS id, rank FROM search_index WHERE search_index MATCH ?)\n"
        "SELECT content.id AS id, content.c0 AS entity_type, content.c1 AS entity_key, content.c2 AS name\n"
        "FROM hits JOIN search_index_content AS content ON content.id = hits.id\n"
        "ORDER BY hits.rank, content.c2 COLLATE NOCASE\nLIMIT ?";

    // The table, absent from packs built before it.
    static constexpr const char* table = "search_short_prefix";

    // The stored hits of a key, best first: binds the key, then the limit.
    static constexpr const char* storedSQL =
        "SELECT content.c0 AS entity_type, content.c1 AS entity_key, content.c2 AS name\n"
        "FROM search_short_prefix AS hit JOIN search_index_content AS content ON content.id = hit.id\n"
        "WHERE hit.prefix = ?\nORDER BY hit.position\nLIMIT ?";

    // The table's key for a search text: its one ASCII letter or digit,
    // lower-cased as the index folds it; nothing for any other text.
    static std::optional<std::string> key(std::string_view text);

    // Fills the table from the index as it stands: the pack's last step.
    static void build(sqlite::Connection& pack);
};

}  // namespace orvane
