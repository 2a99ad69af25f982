/*
 * Checks how a live snapshot of the player becomes calculator input. Worn items go through
 * resolveGear, which yields a loadout and the ids it has no stats for; missingStatsMessage turns
 * names of such items into one line of text; levels picks combat levels out of a hiscore list. The
 * three calls share no state, so each test stands alone.
 */
#include "features/dps/DpsLiveLoadoutSync.h"

#include <gtest/gtest.h>

#include "DpsFixtures.h"

namespace orvane {
namespace {

using testing::dpsItem;

TEST(DpsLiveLoadoutSync, PlacesWornItemsByTheirStatsAndListsTheRest) {
    auto whip = dpsItem(DpsEquipmentSlot::weapon);
    whip.itemID = 4151;
    const std::map<std::int64_t, GameItemStats> stats{{4151, whip}};
    const std::vector<GearSnapshotItem> worn{{0, 0, 1}, {1, -5, 1}, {2, 20, 1}, {5, 4151, 1}, {7, 30, 1}, {9, 20, 1}};
    const auto result = DpsLiveLoadoutSync::resolveGear(worn, stats);
    EXPECT_EQ(result.loadout, (std::map<DpsEquipmentSlot, std::int64_t>{{DpsEquipmentSlot::weapon, 4151}}))
        << "a shield-slot item whose stats say weapon lands in weapon";
    // Ids 0 and -5 are dropped without being reported. The unknown ids keep the worn order and
    // their duplicates, so 20 appears twice.
    EXPECT_EQ(result.missingStatsItemIDs, (std::vector<std::int64_t>{20, 30, 20}));
    EXPECT_EQ(DpsLiveLoadoutSync::resolveGear({}, stats), DpsLiveLoadoutSync::ResolveResult{});
}

TEST(DpsLiveLoadoutSync, MissingStatsMessageStaysPlural) {
    EXPECT_EQ(DpsLiveLoadoutSync::missingStatsMessage({}), std::nullopt);
    EXPECT_EQ(DpsLiveLoadoutSync::missingStatsMessage({"Abyssal whip"}),
              "1 worn items have no stats yet: Abyssal whip");
    EXPECT_EQ(DpsLiveLoadoutSync::missingStatsMessage({"A", "B", "C"}), "3 worn items have no stats yet: A, B, C");
}

TEST(DpsLiveLoadoutSync, LevelsComeFromTheCombatSkillsInAnyCase) {
    using Skills = std::vector<HiscoreSkill>;
    // One combat skill is enough for a result: missing levels become 75, while a missing prayer
    // level stays absent. On a duplicate the first entry wins, so magic is 94 and not 1. Without a
    // combat skill there is no result.
    const std::pair<Skills, std::optional<DpsLoadoutLevels>> cases[] = {
        {Skills{{"Prayer", 1, 43, 0}}, DpsLoadoutLevels{75, 75, 75, 75, 43}},
        {Skills{{"attack", 1, 60, 0}}, DpsLoadoutLevels{60, 75, 75, 75, std::nullopt}},
        {Skills{{"MAGIC", 1, 94, 0}, {"Magic", 1, 1, 0}}, DpsLoadoutLevels{75, 75, 75, 94, std::nullopt}},
        {Skills{{"Cooking", 1, 99, 0}}, std::nullopt},
        {Skills{}, std::nullopt},
    };
    for (const auto& [skills, expected] : cases) {
        EXPECT_EQ(DpsLiveLoadoutSync::levels(skills), expected) << (skills.empty() ? "none" : skills[0].name);
    }
}

}  // namespace
}  // namespace orvane
