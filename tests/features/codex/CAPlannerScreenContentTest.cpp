/*
 * Builds the screen content from a shared input and a planner model, then checks the texts and
 * option lists it holds. plannerInput supplies four tasks, and tests adjust the input or the model
 * before calling CAPlannerScreenContent::make. The content is a snapshot: after a filter or the
 * summary changes, make has to be called again to see the effect.
 */
#include "features/codex/CAPlannerScreenContent.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

GameCombatAchievement plannerTask(std::string id, std::string name, std::optional<std::string> boss,
                                  CombatAchievementTier tier, std::optional<std::string> type, std::int64_t points) {
    return {.id = std::move(id),
            .name = std::move(name),
            .bossSlug = std::move(boss),
            .tier = tier,
            .type = std::move(type),
            .description = "",
            .points = points};
}

// The key matches the map key the fact is stored under. valueJSON holds JSON text, so a false fact
// is the string "false".
ResolvedFact plannerFact(const std::string& key, const std::string& value, FactSource source) {
    ResolvedFact fact;
    fact.observation.entityType = "ca_task";
    fact.observation.entityKey = key;
    fact.observation.valueJSON = value;
    fact.observation.source = source;
    return fact;
}

CAPlannerScreenInput plannerInput() {
    CAPlannerScreenInput input;
    // Two tasks share tztok-jad and one has no boss, so grouping gives three groups: two bosses
    // and the general one.
    input.tasks = {plannerTask("1", "Fight Caves Veteran", "tztok-jad", CombatAchievementTier::easy, "Kill Count", 1),
                   plannerTask("2", "Vorkath Speed-Runner", "vorkath", CombatAchievementTier::elite, "Speed", 5),
                   plannerTask("3", "Noxious Foe", std::nullopt, CombatAchievementTier::easy, std::nullopt, 1),
                   plannerTask("4", "Jad Perfection", "tztok-jad", CombatAchievementTier::hard, "Perfection", 3)};
    // Vorkath has no entry here, which forces its title to be made from the slug.
    input.bossNamesBySlug = {{"tztok-jad", "TzTok-Jad"}};
    input.bossKillCounts = {{"tztok-jad", 0}};
    input.caTaskFacts = {{"4", plannerFact("4", "false", FactSource::synced)}};
    return input;
}

std::vector<std::string> plannerOptionLabels(const std::vector<CAPlannerScreenContent::Option>& options) {
    std::vector<std::string> labels;
    for (const auto& option : options) {
        labels.push_back(option.label);
    }
    return labels;
}

TEST(CAPlannerScreenContent, OptionListsComeFromEveryTaskSoAFilterNeverShrinksAnother) {
    CAPlannerModel planner;
    const auto input = plannerInput();
    const auto before = CAPlannerScreenContent::make(input, planner);
    planner.setTierFilter(CombatAchievementTier::elite);
    const auto after = CAPlannerScreenContent::make(input, planner);
    // Task 2 is the sole elite task, so the count drops from four to one while the option lists
    // stay whole.
    EXPECT_EQ(after.filtersDetail, "1 tasks");
    EXPECT_EQ(after.typeOptions, before.typeOptions);
    EXPECT_EQ(after.bossOptions, before.bossOptions);
    // Medium, Master and Grandmaster appear although no task has those tiers, so this list does
    // not depend on the tasks given.
    EXPECT_EQ(plannerOptionLabels(after.tierOptions),
              (std::vector<std::string>{"All", "Easy", "Medium", "Hard", "Elite", "Master", "Grandmaster"}));
    // A slug no content boss has reads as its pretty title.
    EXPECT_EQ(plannerOptionLabels(after.bossOptions), (std::vector<std::string>{"All", "TzTok-Jad", "Vorkath"}));
    EXPECT_EQ(plannerOptionLabels(after.statusOptions), (std::vector<std::string>{"All", "Incomplete", "Completed"}));
    // Index 0 is All, which maps back to nullopt, so the tiers start at index 1 and Elite sits at
    // 4.
    EXPECT_EQ(CAPlannerScreenContent::tierOf(after.tierOptions[4].value), CombatAchievementTier::elite);
    EXPECT_EQ(CAPlannerScreenContent::tierOf(after.tierOptions[0].value), std::nullopt);
    EXPECT_EQ(CAPlannerScreenContent::statusOf(after.statusOptions[2].value), CACompletedFilter::completed);
}

TEST(CAPlannerScreenContent, GroupsRowsBadgesAndTexts) {
    CAPlannerModel planner;
    auto input = plannerInput();
    // Task 1 is completed by ID alone. The planner has no filters set, so completed tasks stay in
    // the list.
    input.completedTaskIDs = {"1"};
    const auto content = CAPlannerScreenContent::make(input, planner);
    // The one fact in the input is "false", so the synced count stays 0.
    EXPECT_EQ(content.syncLine, "Sync: Connect 0 \u00B7 Dink 0 \u00B7 Manual 0");
    ASSERT_EQ(content.groups.size(), 3U);
    EXPECT_EQ(content.groupsDetail, "3 groups");
    const auto& jad = content.groups[0];
    EXPECT_EQ(jad.bossTitle, "TzTok-Jad");
    EXPECT_EQ(jad.killCount, std::optional<std::int64_t>(0));
    ASSERT_EQ(jad.rows.size(), 2U);
    EXPECT_TRUE(jad.rows[0].done);
    EXPECT_EQ(jad.rows[0].source, std::nullopt);  // done by the set, no fact of its own
    EXPECT_EQ(jad.rows[0].metaLine, "Easy \u00B7 1 pts \u00B7 Kill Count");
    EXPECT_FALSE(jad.rows[1].done);
    EXPECT_EQ(jad.rows[1].source, FactSource::synced);  // a "false" fact still shows its badge
    // The general group comes last. Task 3 has no type, so the separator before it is dropped too.
    EXPECT_EQ(content.groups.back().rows[0].metaLine, "Easy \u00B7 1 pts");
    EXPECT_EQ(CAPlannerScreenContent::killCountChip(0), "KC 0");
    EXPECT_EQ(CAPlannerScreenContent::killCountAccessibleName(12), "Kill count 12");
}

TEST(CAPlannerScreenContent, ASearchWithoutTaskHitsEmptiesTheList) {
    CAPlannerModel planner;
    // The text comes first, because results applied to empty text would leave no match set and all
    // four tasks would be listed.
    planner.setSearchText("shark");
    planner.applySearchResults({{"item", "shark", "Shark"}});
    const auto content = CAPlannerScreenContent::make(plannerInput(), planner);
    EXPECT_TRUE(content.groups.empty());
    EXPECT_EQ(content.groupsDetail, "none");
    EXPECT_EQ(content.filtersDetail, "0 tasks");
}

TEST(CAPlannerScreenContent, PointsPanelWithAndWithoutANextReward) {
    CAPlannerModel planner;
    auto input = plannerInput();
    input.summary.currentPoints = 41;
    // The numbers agree by hand: 50 - 41 = 9 points to go, and 41 / 50 = 0.82 progress in the
    // ladder. The test supplies them itself, since make receives the summary ready-made.
    input.summary.nextThreshold = GameCAThreshold{"t1", 50, "Easy tier", "https://w/Easy"};
    input.summary.pointsToNext = 9;
    input.summary.ladder = {{*input.summary.nextThreshold, 0.82, false, 9},
                            {GameCAThreshold{"t0", 10, "Start", ""}, 1.0, true, 0}};
    auto content = CAPlannerScreenContent::make(input, planner);
    EXPECT_EQ(content.metrics, (std::vector<CAPlannerScreenContent::Metric>{
                                   {"Current points", "41"}, {"Next reward", "Easy tier"}, {"Points to go", "9"}}));
    EXPECT_EQ(content.nextRewardLine, std::optional<std::string>("50 pts \u00B7 reward tier"));
    EXPECT_EQ(content.ladderDetail, "2 thresholds");
    EXPECT_EQ(content.ladder[0].barLabel, "9 to go");
    EXPECT_EQ(content.ladder[1].barLabel, "Reached");

    // Both optionals are cleared together, as they describe the same reward. The metric for points
    // to go then disappears instead of showing 0, and the reward line is absent.
    input.summary.nextThreshold.reset();
    input.summary.pointsToNext.reset();
    content = CAPlannerScreenContent::make(input, planner);
    EXPECT_EQ(content.metrics, (std::vector<CAPlannerScreenContent::Metric>{
                                   {"Current points", "41"}, {"Next reward", "All thresholds reached"}}));
    EXPECT_FALSE(content.nextRewardLine);
}

}  // namespace
}  // namespace orvane
