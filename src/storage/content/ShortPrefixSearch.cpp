/*
 * Reduces a one-character search text to its key and fills the table of ranked hits for those
 * keys. The build collects the first characters of the indexed terms, passes them through the same
 * key function a live search uses, and ranks each with the shared query. The stored lists reflect
 * the index at that moment, so a later change to the index calls for another build.
 */
#include "storage/content/ShortPrefixSearch.h"

#include "foundation/UnicodeWhitespace.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

namespace {

bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

// Sizes are in bytes, so a letter that takes two bytes in UTF-8 gets no key. " D " gives "d",
// while "ab" and "a b" give nothing.
std::optional<std::string> ShortPrefixSearch::key(std::string_view text) {
    const auto pieces = whitespace::split(text);
    if (pieces.size() != 1 || pieces.front().size() != 1 || !isAsciiLetterOrDigit(pieces.front().front())) {
        return std::nullopt;
    }
    const char c = pieces.front().front();
    return std::string(1, c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
}

void ShortPrefixSearch::build(sqlite::Connection& pack) {
    // The row form of fts5vocab lists each distinct term once. It is created before the
    // transaction and dropped after the commit.
    pack.execute("CREATE VIRTUAL TABLE temp.search_terms USING fts5vocab(main, search_index, row)");
    pack.execute("BEGIN");
    // Clearing first lets a repeated build replace the old lists.
    pack.execute("DELETE FROM search_short_prefix");
    auto ranked = pack.prepare(rankedSQL);
    auto insert = pack.prepare("INSERT INTO search_short_prefix (prefix, position, id) VALUES (?, ?, ?)");
    auto initials = pack.prepare("SELECT DISTINCT substr(term, 1, 1) AS initial FROM temp.search_terms");
    while (initials.step()) {
        const auto prefix = key(initials.text("initial"));
        if (!prefix) {
            continue;
        }
        ranked.reset();
        ranked.bindAll(SQLiteGameDatabase::ftsQuery(*prefix), depth);
        // Positions count from 0 at the best hit, the order in which storedSQL reads them back.
        for (std::int64_t position = 0; ranked.step(); ++position) {
            insert.reset();
            insert.bindAll(*prefix, position, ranked.int64("id"));
            insert.run();
        }
    }
    pack.execute("COMMIT");
    pack.execute("DROP TABLE temp.search_terms");
}

}  // namespace orvane
