#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/content/SQLiteGameDatabase.h"
#include "storage/sqlite/Connection.h"

namespace orvane {
namespace {

// The search reads its rows around the full-text table for speed; over the
// shipped pack it must answer exactly what the table itself ranks, ties and
// one-letter prefixes included.
TEST(ShippedPackSearch, AnswersInTheFullTextTablesOwnOrder) {
    const std::filesystem::path pack(ORVANE_BUILT_GAME_DB);
    const SQLiteGameDatabase db(pack, SQLiteGameDatabase::supportedSchemaVersion);
    sqlite::Connection raw(pack, sqlite::Connection::Mode::ReadOnly);
    auto direct = raw.prepare(
        "SELECT entity_type, entity_key, name FROM search_index WHERE search_index MATCH ? "
        "ORDER BY rank, name COLLATE NOCASE LIMIT ?");
    auto directCatalog = raw.prepare(
        "SELECT entity_key FROM search_index WHERE entity_type = 'item_catalog' AND search_index MATCH ? "
        "ORDER BY rank, name COLLATE NOCASE LIMIT ?");
    for (const std::string text : {"d", "s", "b", "dr", "rune", "dragon d", "whip", "zz"}) {
        direct.reset();
        direct.bindAll(SQLiteGameDatabase::ftsQuery(text), std::int64_t{50});
        std::vector<GameSearchResult> expected;
        while (direct.step()) {
            expected.push_back({direct.text("entity_type"), direct.text("entity_key"), direct.text("name")});
        }
        EXPECT_EQ(db.search(text, 50), expected) << text;

        directCatalog.reset();
        directCatalog.bindAll(SQLiteGameDatabase::ftsQuery(text), std::int64_t{20});
        std::vector<std::string> expectedKeys;
        while (directCatalog.step()) {
            expectedKeys.push_back(directCatalog.text("entity_key"));
        }
        std::vector<std::string> keys;
        for (const auto& entry : db.searchItemCatalog(text, 20)) {
            keys.push_back(std::to_string(entry.itemId));
        }
        EXPECT_EQ(keys, expectedKeys) << text;
    }
}

// One character is answered from lists ranked as the pack was built; each
// must be what the full-text table ranks now, at every limit a screen asks
// for, whatever the case typed.
TEST(ShippedPackSearch, AnswersOneCharacterFromItsRankedListsAsTheTableWould) {
    const std::filesystem::path pack(ORVANE_BUILT_GAME_DB);
    const SQLiteGameDatabase db(pack, SQLiteGameDatabase::supportedSchemaVersion);
    sqlite::Connection raw(pack, sqlite::Connection::Mode::ReadOnly);
    auto direct = raw.prepare(
        "SELECT entity_type, entity_key, name FROM search_index WHERE search_index MATCH ? "
        "ORDER BY rank, name COLLATE NOCASE LIMIT ?");
    const std::string characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (const char c : characters) {
        const std::string text(1, c);
        for (const std::int64_t limit : {std::int64_t{1}, std::int64_t{50}, std::int64_t{200}}) {
            direct.reset();
            direct.bindAll(SQLiteGameDatabase::ftsQuery(text), limit);
            std::vector<GameSearchResult> expected;
            while (direct.step()) {
                expected.push_back({direct.text("entity_type"), direct.text("entity_key"), direct.text("name")});
            }
            EXPECT_EQ(db.search(text, limit), expected) << text << " limit " << limit;
        }
    }
    EXPECT_EQ(db.search("S", 50), db.search("s", 50));
    EXPECT_EQ(db.search(" s ", 50), db.search("s", 50));
    // Past the lists' depth the table itself ranks.
    direct.reset();
    direct.bindAll(SQLiteGameDatabase::ftsQuery("s"), std::int64_t{300});
    std::size_t rows = 0;
    while (direct.step()) {
        ++rows;
    }
    EXPECT_EQ(db.search("s", 300).size(), rows);
    EXPECT_GT(rows, std::size_t{200});
}

}  // namespace
}  // namespace orvane
