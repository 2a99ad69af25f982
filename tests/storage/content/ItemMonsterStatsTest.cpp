/*
 * Checks how item and monster stats are read, where many columns may be NULL or hold the wrong
 * type. Numbers and links are read leniently, but an unknown equipment slot is an error. The list,
 * single-row and grouped reads are covered, along with the order and the exact-name grouping of
 * monsters.
 */
#include <gtest/gtest.h>

#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;
using testing::expectGameDatabaseError;

TEST(ItemMonsterStats, BonusColumnsFollowTheStatIntegerRule) {
    ContentPackFixture pack(
        "INSERT INTO item_stats (item_id, name, slot, astab, aslash, acrush, amagic, arange, str, prayer, "
        "speed_ticks, unverified, source_url) VALUES (4151, NULL, 'weapon', 2.9, -2.9, NULL, 'x', X'01', 82, 7, "
        "NULL, 0, 'not a url'), (1, 'Arrow', 'ammo', 0, 0, 0, 0, 0, 0, 0, NULL, 2, 'https://w/a')");
    const auto stats = pack.open().fetchItemStats();
    ASSERT_EQ(stats.size(), 2U);
    EXPECT_EQ(stats[0].slot, DpsEquipmentSlot::ammo);
    EXPECT_TRUE(stats[0].unverified);
    EXPECT_EQ(stats[0].sourceURL, "https://w/a");
    const auto& whip = stats[1];
    EXPECT_EQ(whip.name, "");
    // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2 and not -3. NULL, the text
    // 'x' and the blob all count as 0 instead of failing the row.
    EXPECT_EQ(whip.bonuses.attack, (DpsStyleBonuses{2, -2, 0, 0, 0}));
    EXPECT_EQ(whip.bonuses.strength, 82);
    EXPECT_EQ(whip.bonuses.prayer, 7);
    EXPECT_FALSE(whip.speedTicks.has_value());
    EXPECT_FALSE(whip.unverified);
    // A malformed source link is dropped here and the item still loads, so callers must expect an
    // item without a link.
    EXPECT_FALSE(whip.sourceURL.has_value());
}

// The slot is matched with case, and both the list and the single lookup throw. One bad row
// therefore blocks the list for the other items too.
TEST(ItemMonsterStats, UnknownSlotFailsTheList) {
    ContentPackFixture pack("INSERT INTO item_stats (item_id, slot) VALUES (1, 'WEAPON')");
    const auto db = pack.open();
    expectGameDatabaseError([&] { db.fetchItemStats(); },
                            "Content database contains unsupported item_stats slot: WEAPON");
    expectGameDatabaseError([&] { db.itemStats(1); }, "Content database contains unsupported item_stats slot: WEAPON");
}

TEST(ItemMonsterStats, MonstersSortByNameThenVariantAndGroupByExactName) {
    ContentPackFixture pack(
        "INSERT INTO monster_stats (slug, name, variant, dstab, unverified) VALUES"
        " ('zulrah-green', 'Zulrah', 'Serpentine', 50, 0), ('zulrah', 'Zulrah', NULL, NULL, NULL),"
        " ('zulrah-lower', 'zulrah', NULL, NULL, 0), ('hidden', 'Abyssal demon', NULL, NULL, 1)");
    const auto db = pack.open();
    const auto monsters = db.fetchMonsterStats();
    std::vector<std::string> slugs;
    for (const auto& monster : monsters) {
        slugs.push_back(monster.slug);
    }
    // Names compare without case, so the three Zulrah rows tie and the variant decides, with NULL
    // ahead of 'Serpentine'. That puts zulrah-lower between the two rows named exactly "Zulrah".
    EXPECT_EQ(slugs, (std::vector<std::string>{"hidden", "zulrah", "zulrah-lower", "zulrah-green"}));
    EXPECT_FALSE(monsters[1].stabDef.has_value());

    // Names differing only in case form their own groups; unverified monsters are left out.
    const auto groups = db.monsterStatsGroupedByName();
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].first, "Zulrah");
    // The two "Zulrah" rows must meet in one group although another name stands between them in
    // the sorted list, so joining neighbours alone would not be enough. The row with a NULL
    // unverified flag is kept, so NULL counts as verified.
    ASSERT_EQ(groups[0].second.size(), 2U);
    EXPECT_EQ(groups[0].second[0].slug, "zulrah");
    EXPECT_EQ(groups[0].second[1].slug, "zulrah-green");
    EXPECT_EQ(groups[1].first, "zulrah");
}

// An unknown key gives no value and does not throw. Rows with little more than their key must load
// as well.
TEST(ItemMonsterStats, SingleLookupsGiveNothingForUnknownKeys) {
    ContentPackFixture pack(
        "INSERT INTO item_stats (item_id, slot) VALUES (1, 'head');"
        "INSERT INTO monster_stats (slug, name) VALUES ('vorkath', 'Vorkath');");
    const auto db = pack.open();
    EXPECT_TRUE(db.itemStats(1).has_value());
    EXPECT_FALSE(db.itemStats(2).has_value());
    EXPECT_EQ(db.monsterStats("vorkath")->name, "Vorkath");
    EXPECT_FALSE(db.monsterStats("nobody").has_value());
}

}  // namespace
}  // namespace orvane
