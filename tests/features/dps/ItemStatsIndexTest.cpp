/*
 * Asks one index for the map of several published lists in turn and checks that each answer
 * follows the list passed and its latest assignment, not what was indexed before.
 */
#include "features/dps/ItemStatsIndex.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

GameItemStats indexedStats(std::int64_t id, std::string name) {
    GameItemStats stats;
    stats.itemID = id;
    stats.name = std::move(name);
    return stats;
}

TEST(ItemStatsIndex, FollowsEachPublishedListAndKeepsTheFirstOfAnID) {
    Published<std::vector<GameItemStats>> stats({indexedStats(4151, "Abyssal whip"), indexedStats(4151, "Copy")});
    Published<std::vector<GameItemStats>> other({indexedStats(1277, "Bronze sword")});
    ItemStatsIndex index;
    EXPECT_EQ(index.over(stats).at(4151).name, "Abyssal whip");
    // Both entries carry id 4151, so two list items leave one key, and the name checked above
    // shows that the earlier entry holds it.
    EXPECT_EQ(index.over(stats).size(), 1u);

    stats.set({indexedStats(4587, "Dragon scimitar")});
    EXPECT_FALSE(index.over(stats).contains(4151));
    EXPECT_EQ(index.over(stats).at(4587).name, "Dragon scimitar");
    // Another list at the same count of assignments is not mistaken for this one.
    EXPECT_EQ(index.over(other).begin()->first, 1277);
}

}  // namespace
}  // namespace orvane
