/*
 * Checks how a goal's wording becomes a scoring dimension, and how slayer tasks are then filtered
 * and ranked for one master, level and dimension. The tasks come from a local helper that gives
 * each dimension its own reason text, so a result shows which one was picked. Order is compared
 * through names alone, while the fields a recommendation carries are compared as a whole value.
 * The task lists are written in name order ignoring case, and equal scores are expected to come
 * out in that order.
 */
#include <gtest/gtest.h>

#include "features/teaching/SlayerAdvisor.h"
#include "support/RecordBuilders.h"

namespace orvane {
namespace {

using testing::makeGoal;
using testing::makeSlayerTask;

// Title, activity and skill text all take part: "Weekend plan" says nothing by itself, yet a raids
// activity makes it bossing and an AFK skill makes it afk. When two dimensions match, the order of
// the checks decides, so "Boss cash stack" is gp rather than bossing. The name "Vorkath" alone
// matches nothing and ends at xp.
TEST(SlayerAdvisor, GoalWordingPicksTheDimension) {
    struct Case {
        const char* title;
        std::optional<std::string> activity;
        std::optional<std::string> skill;
        SlayerGoalDimension expected;
    };
    const Case cases[] = {
        {"Fire cape grind", std::nullopt, std::nullopt, SlayerGoalDimension::bossing},
        {"Boss cash stack", std::nullopt, std::nullopt, SlayerGoalDimension::gp},
        {"Chill fishing", std::nullopt, std::nullopt, SlayerGoalDimension::afk},
        {"Upgrade to max gear", std::nullopt, std::nullopt, SlayerGoalDimension::xp},
        {"Vorkath", "Vorkath", std::nullopt, SlayerGoalDimension::xp},
        {"Weekend plan", "Chambers of Xeric raids", std::nullopt, SlayerGoalDimension::bossing},
        {"Weekend plan", std::nullopt, "AFK Woodcutting", SlayerGoalDimension::afk},
        {"BANK STANDING", std::nullopt, std::nullopt, SlayerGoalDimension::gp},
    };
    // Having no goal gives the same xp result as a goal whose wording matches no dimension.
    EXPECT_EQ(SlayerAdvisor::dimension(std::nullopt), SlayerGoalDimension::xp);
    for (const auto& c : cases) {
        auto goal = makeGoal("g", c.title);
        goal.target.activity = c.activity;
        goal.target.skill = c.skill;
        EXPECT_EQ(SlayerAdvisor::dimension(goal), c.expected) << c.title;
    }
}

TEST(SlayerAdvisor, DimensionTextsRoundTrip) {
    EXPECT_EQ(rawValue(SlayerGoalDimension::afk), "Low attention");
    EXPECT_EQ(slayerGoalDimension("Bossing"), SlayerGoalDimension::bossing);
    EXPECT_EQ(slayerGoalDimension("xp"), std::nullopt);
}

// Scores and reasons both run xp, gp, bossing, afk, so positional scores such as {50, 90, 10, 30}
// mean gp 90 and afk 30. The name is copied rather than moved because the reason texts still need
// it afterwards.
GameSlayerTask task(std::string name, std::int64_t level, std::vector<GameSlayerTaskMaster> masters,
                    GameSlayerTaskScores scores) {
    auto built = makeSlayerTask(name, name, level);
    built.masters = std::move(masters);
    built.scores = scores;
    built.because = {name + " xp", name + " gp", name + " bossing", name + " afk"};
    return built;
}

std::vector<std::string> names(const std::vector<SlayerTaskRecommendation>& ranked) {
    std::vector<std::string> result;
    for (const auto& recommendation : ranked) {
        result.push_back(recommendation.task.name);
    }
    return result;
}

// A task stays if it lists the master and its level is at most the player's. At level 86 the
// kraken (87) goes, leaving xp scores 70, 70 and 50; the tie is settled by name, so "Aberrant"
// precedes "abyssal" despite its capital. By gp the same three score 90, 60 and 20 and the order
// turns round.
TEST(SlayerAdvisor, RankFiltersByMasterAndLevelAndOrdersByScoreThenName) {
    // In the pack's order: by name ignoring case.
    const std::vector<GameSlayerTask> tasks = {
        task("abyssal demons", 85, {{"duradel", 12}}, {70, 60, 10, 40}),
        task("Aberrant spectres", 60, {{"duradel", 7}, {"nieve", 6}}, {70, 20, 10, 50}),
        task("Cave kraken", 87, {{"duradel", 9}}, {90, 10, 30, 95}),
        task("Gargoyles", 75, {{"duradel", 8}, {"duradel", 99}}, {50, 90, 10, 30}),
        task("Goblins", 1, {{"turael", 7}}, {99, 99, 99, 99}),
    };
    struct Case {
        const char* name;
        std::string master;
        std::int64_t level;
        SlayerGoalDimension dimension;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"equal scores by name ignoring case; level equal kept, one above dropped",
         "duradel",
         86,
         SlayerGoalDimension::xp,
         {"Aberrant spectres", "abyssal demons", "Gargoyles"}},
        {"another dimension reorders the same set",
         "duradel",
         86,
         SlayerGoalDimension::gp,
         {"Gargoyles", "abyssal demons", "Aberrant spectres"}},
        {"exactly the task's level",
         "duradel",
         87,
         SlayerGoalDimension::afk,
         {"Cave kraken", "Aberrant spectres", "abyssal demons", "Gargoyles"}},
        {"other masters' tasks are dropped whatever their score",
         "nieve",
         99,
         SlayerGoalDimension::xp,
         {"Aberrant spectres"}},
        {"a master no task lists", "konar", 99, SlayerGoalDimension::xp, {}},
        {"an empty slug", "", 99, SlayerGoalDimension::xp, {}},
        {"master slugs match with their case", "Duradel", 99, SlayerGoalDimension::xp, {}},
    };
    // Goblins scores 99 in every dimension but belongs to another master, so its absence from
    // these results shows that the master filter does not yield to a high score.
    for (const auto& c : cases) {
        EXPECT_EQ(names(SlayerAdvisor::rank(tasks, c.master, c.level, c.dimension, "en_US")), c.expected) << c.name;
    }
}

// Gargoyles lists duradel twice, with weights 8 and 99, and the first entry supplies the 8. Score
// 10 and the reason text must both come from bossing, the requested dimension.
TEST(SlayerAdvisor, RecommendationCarriesTheDimensionsReasonAndTheFirstMasterWeight) {
    const std::vector<GameSlayerTask> tasks = {
        task("Gargoyles", 75, {{"duradel", 8}, {"duradel", 99}}, {50, 90, 10, 30})};
    const auto ranked = SlayerAdvisor::rank(tasks, "duradel", 99, SlayerGoalDimension::bossing, "en_US");
    ASSERT_EQ(ranked.size(), 1U);
    EXPECT_EQ(ranked[0], (SlayerTaskRecommendation{tasks[0], 10, "Gargoyles bossing", 8}));
}

// Score and case-folded name are both equal here, so input order is all that is left to decide.
// The weights 1 and 2 tell the two rows apart; a sort that may swap equal elements could break
// this.
TEST(SlayerAdvisor, NamesEqualIgnoringCaseKeepTheirOrder) {
    const std::vector<GameSlayerTask> tasks = {
        task("hellhounds", 1, {{"duradel", 1}}, {5, 5, 5, 5}),
        task("Hellhounds", 1, {{"duradel", 2}}, {5, 5, 5, 5}),
    };
    const auto ranked = SlayerAdvisor::rank(tasks, "duradel", 99, SlayerGoalDimension::xp, "en_US");
    ASSERT_EQ(ranked.size(), 2U);
    EXPECT_EQ(ranked[0].assignmentWeight, 1);
    EXPECT_EQ(ranked[1].assignmentWeight, 2);
}

}  // namespace
}  // namespace orvane
