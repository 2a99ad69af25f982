/*
 * Checks the wording and data behind the goals page: card labels, pace sentences, the empty-state
 * message, which milestones show as done, and the form for a new goal. The form is plain state
 * that the tests set directly. Changing its type refits the subject and target, canCreate decides
 * whether the input is complete, and makeGoal turns the fields into a goal. Several form tests
 * reuse one form, so each step starts from what the previous one left and their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/goals/GoalCardContent.h"
#include "features/goals/GoalTestValues.h"
#include "features/goals/GoalsEmptyStateText.h"
#include "features/goals/NewGoalForm.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

using testing::utc;

TEST(GoalCardContent, PaceLabelsReadAsWritten) {
    // Locale and time zone are pinned so that "Mar 5" does not depend on the machine running the
    // test.
    const LocalizedFormatter formatter("en_US", "UTC");
    // One day takes the singular and four the plural. The second eta argument is the length of the
    // history in days, which becomes "25-day pace".
    const std::vector<std::pair<GoalPaceState, std::string>> cases{
        {GoalPaceState::collecting(1), "Collecting pace data \u2014 need 1 more day"},
        {GoalPaceState::collecting(4), "Collecting pace data \u2014 need 4 more days"},
        {GoalPaceState::eta(utc(2026, 3, 5, 12), 25), "\u2248 Mar 5 at your 25-day pace"},
        {GoalPaceState::noRecentProgress(), "No recent progress"},
        {GoalPaceState::overTwoYears(), "> 2 years at your recent pace"},
    };
    for (const auto& [pace, text] : cases) {
        EXPECT_EQ(GoalCardContent::paceLabel(pace, formatter), text);
    }
}

TEST(GoalsEmptyStateText, NamesTheActiveProfile) {
    // The name is trimmed before use, and one that is blank after trimming reads the same as no
    // name at all.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {"Dink Tester", "Create a skill, boss, or custom goal for Dink Tester."},
        {"Bench Player", "Create a skill, boss, or custom goal for Bench Player."},
        {" Zezima\n", "Create a skill, boss, or custom goal for Zezima."},
        {"  ", "Create a skill, boss, or custom goal."},
        {std::nullopt, "Create a skill, boss, or custom goal."},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(GoalsEmptyStateText::message(name), message) << name.value_or("(none)");
    }
}

TEST(GoalCardContent, LabelsAndSourceFollowTypeAndState) {
    EXPECT_EQ(GoalCardContent::typeLabel(GoalType::skillLevel), "Skill level");
    EXPECT_EQ(GoalCardContent::typeLabel(GoalType::bossKC), "Boss KC");
    EXPECT_EQ(GoalCardContent::typeLabel(GoalType::custom), "Custom milestones");
    EXPECT_EQ(GoalCardContent::stateLabel(GoalState::paused), "Paused");
    EXPECT_EQ(GoalCardContent::stateLabel(GoalState::completed), "Completed");
    EXPECT_EQ(GoalCardContent::source(GoalType::custom), FactSource::manual);
    EXPECT_EQ(GoalCardContent::source(GoalType::bossKC), FactSource::publicData);
}

TEST(GoalCardContent, TemplateMilestonesShowDoneWhileTheirRequirementsHold) {
    // Template milestones and goal milestones are joined by id, so "inferno:0" and "inferno:1"
    // below find their requirements here.
    GameGoalTemplate inferno;
    GameGoalTemplateMilestone met;
    met.id = "inferno:0";
    GameGoalTemplateMilestone manual;
    manual.id = "inferno:1";
    manual.requirements.manual = true;
    inferno.milestones = {met, manual};

    PlayerGoal goal;
    goal.milestones = {{"inferno:0", "Fire cape", false, 0},
                       {"inferno:1", "Practise", false, 1},
                       {"typed", "Own note", true, 2},
                       {"gone:0", "Dropped template", false, 3}};
    // The predicate accepts everything, so whatever still shows as not done was held back by
    // displayedMilestones itself. The manual step keeps its stored false, the user's own note
    // keeps its stored true, and "gone:0", which has no template, keeps its stored false.
    const auto everythingMet = [](const GameGoalTemplateMilestone&) { return true; };
    const auto shown = GoalCardContent::displayedMilestones(goal, {inferno}, everythingMet);
    // Stops the test on a wrong size, since the indexing below would otherwise read past the end.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(shown[0].isDone);
    EXPECT_FALSE(shown[1].isDone);
    EXPECT_TRUE(shown[2].isDone);
    EXPECT_FALSE(shown[3].isDone);
    EXPECT_EQ(shown[2].title, "Own note");
}

// Builds a snapshot in which only the names matter. Order and duplicates are kept as given, so the
// form has to deal with both.
HiscoreSnapshot snapshotWith(std::vector<std::string> skills, std::vector<std::string> activities) {
    HiscoreSnapshot snapshot;
    for (auto& name : skills) {
        snapshot.skills.push_back({name, std::nullopt, 1, 0});
    }
    for (auto& name : activities) {
        snapshot.activities.push_back({name, std::nullopt, std::nullopt});
    }
    return snapshot;
}

TEST(NewGoalSheetForm, OffersSkillsAndBossesFromContentThenTheSnapshot) {
    // Skills follow their order number, which puts Magic last though it is listed first. The
    // overall entry is dropped in any letter case, and if that leaves nothing the list falls back
    // to "Farming".
    const std::vector<SkillOrderEntry> order{{3, "Magic"}, {0, "OVERALL"}, {1, "Attack"}, {1, "Defence"}};
    EXPECT_EQ(NewGoalForm::skillNames(order, nullptr), (std::vector<std::string>{"Attack", "Defence", "Magic"}));
    EXPECT_EQ(NewGoalForm::skillNames({{0, "overall"}}, nullptr), (std::vector<std::string>{"Farming"}));
    const HiscoreSnapshot snapshot =
        snapshotWith({"Overall", "Hitpoints", "Slayer"}, {"Zulrah", "Abyssal Sire", "Zulrah"});
    EXPECT_EQ(NewGoalForm::skillNames({}, &snapshot), (std::vector<std::string>{"Hitpoints", "Slayer"}));

    // The fourth boss keeps no activity name and must not appear in the list.
    std::vector<GameBoss> bosses(4);
    bosses[0].hiscoreActivityName = "zulrah";
    bosses[1].hiscoreActivityName = "Zulrah";
    bosses[2].hiscoreActivityName = "Zulrah";
    // Names from content win over the snapshot, so "Abyssal Sire" is absent here. Equal names
    // collapse to one, while a different letter case stays separate and capitals sort first. Names
    // from the snapshot are sorted too, but their duplicates stay.
    EXPECT_EQ(NewGoalForm::bossNames(bosses, &snapshot), (std::vector<std::string>{"Zulrah", "zulrah"}));
    EXPECT_EQ(NewGoalForm::bossNames({}, &snapshot), (std::vector<std::string>{"Abyssal Sire", "Zulrah", "Zulrah"}));
    EXPECT_TRUE(NewGoalForm::bossNames({GameBoss{}}, nullptr).empty());
}

TEST(NewGoalSheetForm, MaximumLevelAndMilestoneLines) {
    // An empty table gives 99. Otherwise the highest row counts, but never less than 2, so a table
    // that stops at level 1 still leaves a level to aim for.
    EXPECT_EQ(NewGoalForm::maximumSkillLevel({}), 99);
    EXPECT_EQ(NewGoalForm::maximumSkillLevel({{1, 0}}), 2);
    EXPECT_EQ(NewGoalForm::maximumSkillLevel({{1, 0}, {126, 200'000'000}}), 126);
    // Lines split at the line feed, lose the spaces and tabs around them and are dropped when
    // blank. A carriage return is not trimmed and stays part of its line.
    EXPECT_EQ(NewGoalForm::milestoneLines("\n  a\t\n\n b \n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(NewGoalForm::milestoneLines("a\r\nb"), (std::vector<std::string>{"a\r", "b"}));
}

TEST(NewGoalSheetForm, TypeChangesPickASubjectAndBoundTheTarget) {
    NewGoalForm form;
    form.changeType(GoalType::bossKC, {"Attack"}, {"Zulrah"}, 99);
    EXPECT_EQ(form.subject, "Zulrah");
    EXPECT_EQ(form.target, 99);
    // 150 is a possible kill count but not a level, so the change to a skill goal cuts it to the
    // maximum of 99.
    form.target = 150;
    form.changeType(GoalType::skillLevel, {"Attack"}, {"Zulrah"}, 99);
    EXPECT_EQ(form.subject, "Attack");
    EXPECT_EQ(form.target, 99);
    // A custom goal needs no subject, so the old one is left in place. A boss goal with no bosses
    // to offer clears it, and the empty subject then blocks creation even with a title set.
    form.changeType(GoalType::custom, {}, {}, 99);
    EXPECT_EQ(form.subject, "Attack");
    form.changeType(GoalType::bossKC, {}, {}, 99);
    EXPECT_EQ(form.subject, "");
    form.title = "Pets";
    EXPECT_FALSE(form.canCreate(std::string("p1")));
    // Unlike bosses, skills have a fallback, so the subject is filled even from an empty list.
    form.changeType(GoalType::skillLevel, {}, {}, 99);
    EXPECT_EQ(form.subject, "Farming");
}

TEST(NewGoalSheetForm, CreateNeedsAProfileATitleAndForCustomGoalsAMilestone) {
    NewGoalForm form;
    EXPECT_FALSE(form.canCreate(std::string("p1")));
    form.title = " \t ";
    EXPECT_FALSE(form.canCreate(std::string("p1")));
    form.title = "Max";
    // A title is all a fresh form lacks, because its default type is not custom and needs no
    // milestone.
    EXPECT_TRUE(form.canCreate(std::string("p1")));
    EXPECT_FALSE(form.canCreate(std::nullopt));
    // The title is still "Max" here, so the milestone text alone decides the next two results.
    form.type = GoalType::custom;
    form.milestonesText = " \n\t";
    EXPECT_FALSE(form.canCreate(std::string("p1")));
    form.milestonesText = "x";
    EXPECT_TRUE(form.canCreate(std::string("p1")));
}

TEST(NewGoalSheetForm, MakesTheGoalCreateStores) {
    NewGoalForm form;
    form.title = "  Max Farming\t";
    form.target = 90;
    form.milestonesText = "Tithe farm\n\n  Hespori \n";
    const Instant now = utc(2026, 3, 1);
    const PlayerGoal goal = form.makeGoal("p1", 3, now);
    EXPECT_EQ(goal.title, "Max Farming");
    EXPECT_EQ(goal.profileID, "p1");
    EXPECT_EQ(goal.sort, 3);
    EXPECT_EQ(goal.state, GoalState::active);
    EXPECT_EQ(goal.createdAt, now);
    // The single target number goes where the type needs it: 90 is the level for a skill goal and
    // the kill count for a boss goal.
    EXPECT_EQ(goal.target, (GoalTarget{std::string("Farming"), std::nullopt, 90, std::nullopt}));
    ASSERT_EQ(goal.milestones.size(), 2u);
    EXPECT_EQ(goal.milestones[0].title, "Tithe farm");
    EXPECT_EQ(goal.milestones[1].title, "Hespori");
    // Sort numbers count the kept lines, so the blank line between the two leaves no gap.
    EXPECT_EQ(goal.milestones[0].sort, 0);
    EXPECT_EQ(goal.milestones[1].sort, 1);
    EXPECT_NE(goal.milestones[0].id, goal.milestones[1].id);

    form.type = GoalType::bossKC;
    form.subject = "Zulrah";
    EXPECT_EQ(form.makeGoal("p1", 0, now).target, (GoalTarget{std::nullopt, std::string("Zulrah"), std::nullopt, 90}));
    form.type = GoalType::custom;
    // The form still holds "Zulrah" and 90, but a custom goal takes neither and its target stays
    // empty.
    EXPECT_EQ(form.makeGoal("p1", 0, now).target, GoalTarget{});
}

}  // namespace
}  // namespace orvane
