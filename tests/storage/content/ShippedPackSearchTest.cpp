#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/content/SQLiteGameDatabase.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/Statement.h"

namespace orvane {
namespace {

// What the full-text table itself ranks for a text: the search's reference.
class DirectSearch {
public:
    explicit DirectSearch(const std::filesystem::path& pack)
        : raw_(pack, sqlite::Connection::Mode::ReadOnly),
          direct_(raw_.prepare("SELECT entity_type, entity_key, name FROM search_index WHERE search_index MATCH ? "
                               "ORDER BY rank, name COLLATE NOCASE LIMIT ?")) {}

    std::vector<GameSearchResult> hits(const std::string& text, std::int64_t limit) {
        direct_.reset();
        direct_.bindAll(SQLiteGameDatabase::ftsQuery(text), limit);
        std::vector<GameSearchResult> hits;
        while (direct_.step()) {
            hits.push_back({direct_.text("entity_type"), direct_.text("entity_key"), direct_.text("name")});
        }
        return hits;
    }

    sqlite::Connection& connection() { return raw_; }

private:
    sqlite::Connection raw_;
    sqlite::Statement direct_;
};

// The search reads its rows around the full-text table for speed; over the
// shipped pack it must answer exactly what the table itself ranks, ties and
// one-letter prefixes included.
TEST(ShippedPackSearch, AnswersInTheFullTextTablesOwnOrder) {
    const std::filesystem::path pack(ORVANE_BUILT_GAME_DB);
    const SQLiteGameDatabase db(pack, SQLiteGameDatabase::supportedSchemaVersion);
    DirectSearch direct(pack);
    auto directCatalog = direct.connection().prepare(
        "SELECT entity_key FROM search_index WHERE entity_type = 'item_catalog' AND search_index MATCH ? "
        "ORDER BY rank, name COLLATE NOCASE LIMIT ?");
    for (const std::string text : {"d", "s", "b", "dr", "rune", "dragon d", "whip", "zz"}) {
        EXPECT_EQ(db.search(text, 50), direct.hits(text, 50)) << text;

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
    DirectSearch direct(pack);
    const std::string characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (const char c : characters) {
        const std::string text(1, c);
        for (const std::int64_t limit : {std::int64_t{1}, std::int64_t{50}, std::int64_t{200}}) {
            EXPECT_EQ(db.search(text, limit), direct.hits(text, limit)) << text << " limit " << limit;
        }
    }
    EXPECT_EQ(db.search("S", 50), db.search("s", 50));
    EXPECT_EQ(db.search(" s ", 50), db.search("s", 50));
    // Past the lists' depth the table itself ranks.
    const auto deep = direct.hits("s", 300);
    EXPECT_EQ(db.search("s", 300), deep);
    EXPECT_GT(deep.size(), std::size_t{200});
}

}  // namespace
}  // namespace orvane
