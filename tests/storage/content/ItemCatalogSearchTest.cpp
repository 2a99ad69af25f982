/*
 * Checks the item catalog lookups and the full-text search over a content pack. Typed text first
 * becomes an FTS query of quoted prefix terms, the search index returns type and key pairs, and
 * the catalog search then keeps those keys that lead to a catalog item. The fixture's index holds
 * deliberately odd keys to exercise that last step.
 */
#include <gtest/gtest.h>

#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;

TEST(ItemCatalogSearch, FtsQueryQuotesEveryTermAsAPrefix) {
    struct Case {
        const char* text;
        const char* query;
    };
    // Quoting makes FTS read the words as text and not as query syntax, and a quote inside a word
    // is doubled. The no-break space (C2 A0) and the ideographic space (E3 80 80) separate words
    // as a plain blank does. The literal is split before "claws" because the c is a hex digit and
    // would otherwise be read as part of the \xA0 escape.
    const Case cases[] = {
        {"", ""},
        {"  \n\t ", ""},
        {"whip", R"("whip"*)"},
        {"a  \tb", R"("a"* AND "b"*)"},
        {R"(x"y)", R"("x""y"*)"},
        {"dragon\xC2\xA0"
         "claws\xE3\x80\x80",
         R"("dragon"* AND "claws"*)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SQLiteGameDatabase::ftsQuery(c.text), c.query) << c.text;
    }
}

class ItemCatalogSearchPack : public ::testing::Test {
protected:
    // Must stay declared above db, because members are initialised in declaration order and db is
    // opened from this pack.
    ContentPackFixture pack{
        "INSERT INTO item_catalog VALUES (4151, 'Abyssal whip', 1, 70, 120001, 72000, 'Abyssal whip.png',"
        " '2026-06-21T00:00:00Z');"
        "INSERT INTO item_catalog VALUES (11802, 'Armadyl godsword', 2, NULL, NULL, NULL, NULL, '2026-06-21');"
        "INSERT INTO item_catalog VALUES (1, 'abyssal dagger', 0, 8, NULL, NULL, NULL, '2026-06-21');"
        "INSERT INTO search_index VALUES ('item_catalog', '4151', 'Abyssal whip', '4151');"
        "INSERT INTO search_index VALUES ('item_catalog', 'abc', 'Abyssal letters', '');"
        "INSERT INTO search_index VALUES ('item_catalog', '', 'Abyssal empty', '');"
        "INSERT INTO search_index VALUES ('item_catalog', '12 ', 'Abyssal spaced', '');"
        "INSERT INTO search_index VALUES ('item_catalog', '99999', 'Abyssal missing', '');"
        "INSERT INTO search_index VALUES ('item_catalog', '+1', 'abyssal dagger', '1');"
        "INSERT INTO search_index VALUES ('boss', 'abyssal-sire', 'Abyssal Sire', '');"};
    SQLiteGameDatabase db = pack.open();
};

TEST_F(ItemCatalogSearchPack, CatalogEntriesMapEveryColumn) {
    const auto whip = db.itemCatalogEntry(4151);
    ASSERT_TRUE(whip.has_value());
    EXPECT_EQ(*whip, (ItemCatalogEntry{4151, "Abyssal whip", true, 70, 120001, 72000, "Abyssal whip.png",
                                       "2026-06-21T00:00:00Z"}));
    const auto ags = db.itemCatalogEntry(11802);
    EXPECT_TRUE(ags->members);
    EXPECT_FALSE(ags->buyLimit.has_value());
    EXPECT_FALSE(ags->highAlch.has_value());
    EXPECT_FALSE(db.itemCatalogEntry(5).has_value());
    EXPECT_EQ(db.itemName(4151), "Abyssal whip");
    EXPECT_FALSE(db.itemName(5).has_value());
    const auto catalog = db.fetchItemCatalog();
    ASSERT_EQ(catalog.size(), 3U);
    // Byte order by name would put "Abyssal whip" ahead of the lower-case "abyssal dagger", which
    // is item 1.
    EXPECT_EQ(catalog[0].itemId, 1);
}

TEST_F(ItemCatalogSearchPack, CatalogSearchSkipsKeysThatAreNotItems) {
    const auto hits = db.searchItemCatalog("  abyssal  ", 10);
    std::vector<std::int64_t> ids;
    for (const auto& hit : hits) {
        ids.push_back(hit.itemId);
    }
    // Six index rows of the catalog type match the word, but two lead to items. "+1" parses as 1;
    // "abc", the empty key and "12 " with its trailing blank are not accepted as numbers; 99999
    // parses but has no catalog row.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 4151}));
    const auto byNumber = db.searchItemCatalog("+4151", 5);
    ASSERT_EQ(byNumber.size(), 1U);
    EXPECT_EQ(byNumber[0].name, "Abyssal whip");
}

// The negative limit needs a rule of its own, because SQLite takes a negative LIMIT to mean no
// limit.
TEST_F(ItemCatalogSearchPack, BlankTextOrNonPositiveLimitFindNothing) {
    EXPECT_TRUE(db.searchItemCatalog(" \n", 5).empty());
    EXPECT_TRUE(db.searchItemCatalog("whip", 0).empty());
    EXPECT_TRUE(db.search("   ", 5).empty());
    EXPECT_TRUE(db.search("whip", -1).empty());
}

TEST_F(ItemCatalogSearchPack, SearchCoversEveryEntityButNotTheTypeColumn) {
    const auto hits = db.search("abyssal s", 50);
    std::vector<std::string> ids;
    for (const auto& hit : hits) {
        ids.push_back(hit.id());
    }
    // Both words must match as prefixes, so "s" picks out Sire and spaced. The general search does
    // not check keys, so "12 " appears here with its blank although the catalog search drops it.
    EXPECT_EQ(ids, (std::vector<std::string>{"boss:abyssal-sire", "item_catalog:12 "}));
    EXPECT_TRUE(db.search("boss", 50).empty());
}

// Each name has two words and one match, which leaves the ranks equal and lets the name decide.
// Insertion order would put zeta first.
TEST_F(ItemCatalogSearchPack, EqualRanksComeBackInCaseInsensitiveNameOrder) {
    pack.execute(
        "DELETE FROM search_index;"
        "INSERT INTO search_index VALUES ('x', '1', 'zeta rune', ''), ('x', '2', 'Alpha rune', ''), "
        "('x', '3', 'beta rune', '');");
    const auto hits = pack.open().search("rune", 10);
    std::vector<std::string> names;
    for (const auto& hit : hits) {
        names.push_back(hit.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha rune", "beta rune", "zeta rune"}));
}

TEST_F(ItemCatalogSearchPack, MetadataValuesAreLookedUpByKey) {
    pack.execute("INSERT INTO meta VALUES ('generated_at', '2026-12-16T10:00:00Z'), ('grave_minutes', NULL)");
    const auto reopened = pack.open();
    EXPECT_EQ(reopened.metadataValue("schema_version"), "5");
    EXPECT_EQ(reopened.metadataValue("generated_at"), "2026-12-16T10:00:00Z");
    // A NULL value and an unknown key look the same to the caller: both give no value. The schema
    // version is there without being inserted by this test.
    EXPECT_FALSE(reopened.metadataValue("grave_minutes").has_value());
    EXPECT_FALSE(reopened.metadataValue("nope").has_value());
}

}  // namespace
}  // namespace orvane
