/*
 * Checks the comparison of two hiscores snapshots, which yields the skills and activities that
 * improved. Small helpers build snapshots holding just the rows a test needs, and the current
 * snapshot is passed before the previous one. Rows are paired by normalised name, rows without
 * progress are dropped, and the rest are sorted, so the expected lists test both selection and
 * order.
 */
#include "features/hiscores/HiscoresSnapshotDiffer.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono;

// The values are given by position and must follow the field order of HiscoreSnapshot. Both
// snapshots of a test share the same ids, so only time and rows can differ.
HiscoreSnapshot snapshot(std::vector<HiscoreSkill> skills, std::vector<HiscoreActivity> activities = {},
                         seconds at = seconds(0)) {
    return HiscoreSnapshot{"id", "p1", Instant(at), "endpoint", "{}", std::move(skills), std::move(activities)};
}

// The rank is fixed at 1, so no change listed in these tests can come from a rank.
HiscoreSkill skill(std::string name, std::int64_t level, std::int64_t xp) { return {std::move(name), 1, level, xp}; }
HiscoreActivity activity(std::string name, std::optional<std::int64_t> score) { return {std::move(name), 1, score}; }

TEST(HiscoresSnapshotDiffer, SameSnapshotHasNoChanges) {
    const auto both = snapshot({skill("Attack", 50, 100'000)}, {activity("Zulrah", 10)}, seconds(99));
    const auto diff = HiscoresSnapshotDiffer::compare(both, both);
    EXPECT_TRUE(diff.skillChanges.empty());
    EXPECT_TRUE(diff.activityChanges.empty());
    EXPECT_EQ(diff.fromDate, diff.toDate);
}

// Strength is listed for its level although its experience stood still, and Attack for its
// experience although its level did. Defence did not change and Magic lost experience, so both are
// left out. Retired and Sailing are missing from one side, which leaves nothing to compare.
TEST(HiscoresSnapshotDiffer, ListsSkillsThatGainedExperienceOrLevels) {
    const auto previous =
        snapshot({skill(" ATTACK", 50, 100'000), skill("Strength", 60, 300'000), skill("Defence", 40, 40'000),
                  skill("Magic", 70, 800'000), skill("Prayer", 43, 50'000), skill("Retired", 1, 0)},
                 {}, seconds(10));
    const auto current =
        snapshot({skill("Attack", 50, 100'500), skill("Strength", 61, 300'000), skill("Defence", 40, 40'000),
                  skill("Magic", 70, 799'000), skill("Prayer", 45, 60'000), skill("Sailing", 10, 1'200)},
                 {}, seconds(20));
    const auto diff = HiscoresSnapshotDiffer::compare(current, previous);
    // The range runs from the older snapshot to the newer one, although the arguments come the
    // other way round.
    EXPECT_EQ(diff.fromDate, Instant(seconds(10)));
    EXPECT_EQ(diff.toDate, Instant(seconds(20)));
    EXPECT_EQ(diff.skillChanges, (std::vector<HiscoreSkillChange>{
                                     {"Prayer", 43, 45, 10'000},
                                     {"Strength", 60, 61, 0},
                                     {"Attack", 50, 50, 500},
                                 }));
    EXPECT_EQ(diff.skillChanges[0].levelGained(), 2);
    EXPECT_EQ(diff.skillChanges[2].levelGained(), 0);
}

// Fishing leads with 2 levels despite gaining only 10 experience. Mining, agility and Cooking
// gained 1 level each, so experience puts Mining first, with 20,000 against 5,000. The last two
// tie, and ignoring case sets agility before Cooking, where plain byte order would put the capital
// first.
TEST(HiscoresSnapshotDiffer, OrdersSkillsByLevelsThenExperienceThenNameIgnoringCase) {
    const auto previous = snapshot({skill("Cooking", 10, 0), skill("agility", 10, 0), skill("Fishing", 10, 0),
                                    skill("Woodcutting", 10, 0), skill("Mining", 10, 0)});
    const auto current = snapshot({skill("Cooking", 11, 5'000), skill("agility", 11, 5'000), skill("Fishing", 12, 10),
                                   skill("Woodcutting", 10, 9'000), skill("Mining", 11, 20'000)});
    std::vector<std::string> names;
    for (const auto& change : HiscoresSnapshotDiffer::skillChanges(current, previous)) {
        names.push_back(change.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Fishing", "Mining", "agility", "Cooking", "Woodcutting"}));
}

// An experience of -1 marks an unranked skill. Subtracting it would credit Sailing with 5,001
// experience, so a pair with -1 on either side is skipped, even where the level rose from 1 to 20.
TEST(HiscoresSnapshotDiffer, UnrankedExperienceIsNeverANumberToCompare) {
    const auto previous = snapshot({skill("Sailing", 1, -1), skill("Hunter", 30, 14'000)});
    const auto current = snapshot({skill("Sailing", 20, 5'000), skill("Hunter", 1, -1)});
    EXPECT_TRUE(HiscoresSnapshotDiffer::skillChanges(current, previous).empty());
}

// Unlike a new skill, an activity without an earlier score is listed, whether its row is new, as
// for Callisto, or had no score before, as for Bryophyta. An equal score, a lower one and one that
// disappeared are left out.
TEST(HiscoresSnapshotDiffer, ListsActivitiesThatRoseOrBecameVisible) {
    const auto previous =
        snapshot({}, {activity("Zulrah", 10), activity("Vorkath", 50), activity("Obor", 7),
                      activity("Bryophyta", std::nullopt), activity("Scurrius", 3), activity("Gone", 1)});
    const auto current =
        snapshot({}, {activity("Zulrah", 15), activity("vorkath ", 50), activity("Obor", 5), activity("Bryophyta", 2),
                      activity("Scurrius", std::nullopt), activity("Callisto", 500), activity("Amoxliatl", 9)});
    const auto changes = HiscoresSnapshotDiffer::activityChanges(current, previous);
    // The rise with a known gain comes before the newly visible rows. Those follow by name and not
    // by score, since 9 precedes 2 and 500.
    EXPECT_EQ(changes, (std::vector<HiscoreActivityChange>{
                           {"Zulrah", 10, 15},
                           {"Amoxliatl", std::nullopt, 9},
                           {"Bryophyta", std::nullopt, 2},
                           {"Callisto", std::nullopt, 500},
                       }));
    EXPECT_EQ(changes[0].scoreGained(), 5);
    EXPECT_TRUE(changes[3].becameVisible());
    // Without an earlier score there is no gain to state, so it is absent rather than 500.
    EXPECT_EQ(changes[3].scoreGained(), std::nullopt);
}

// The trimming covers a trailing newline as well as spaces. The reported name comes from the
// current snapshot, so an older spelling does not reach the result.
TEST(HiscoresSnapshotDiffer, MatchesTrimmedLowerCasedNamesAndKeepsTheCurrentSpelling) {
    const auto previous = snapshot({skill(" RUNECRAFT\n", 50, 100)}, {activity("CLUE SCROLLS (ALL)", 1)});
    const auto current = snapshot({skill("Runecraft", 50, 200)}, {activity("Clue Scrolls (all)", 4)});
    const auto diff = HiscoresSnapshotDiffer::compare(current, previous);
    ASSERT_EQ(diff.skillChanges.size(), 1u);
    EXPECT_EQ(diff.skillChanges[0].name, "Runecraft");
    ASSERT_EQ(diff.activityChanges.size(), 1u);
    EXPECT_EQ(diff.activityChanges[0], (HiscoreActivityChange{"Clue Scrolls (all)", 1, 4}));
}

}  // namespace
}  // namespace orvane
