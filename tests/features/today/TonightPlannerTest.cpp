/*
 * Checks how an evening plan is filled from due routines, goal steps and audit quick wins within a
 * number of minutes. Builders create the inputs, the planner returns an ordered list, and most
 * tests compare only its ids, which carry the kind of suggestion as a prefix. Routines are
 * considered first, shortest estimate first, then the next open step of each active goal, then
 * quick wins. An entry is taken only if it fits in the minutes that remain.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "features/today/TonightSessionPlanner.h"

namespace orvane {
namespace {

PlayerRoutine routine(std::string id, std::int64_t sort, std::optional<std::string> templateSlug = std::nullopt) {
    PlayerRoutine r;
    r.id = id;
    r.title = "Routine " + id;
    r.sort = sort;
    r.templateSlug = std::move(templateSlug);
    return r;
}

// An empty estimate is different from 0: the planner replaces the former with 15 minutes and takes
// the latter as it is.
GameRoutineTemplate routineTemplate(std::string slug, std::optional<std::int64_t> minutes) {
    GameRoutineTemplate t;
    t.slug = std::move(slug);
    t.estMinutes = minutes;
    return t;
}

PlayerGoal goal(std::string id, std::int64_t sort, std::vector<GoalMilestone> milestones,
                GoalState state = GoalState::active) {
    PlayerGoal g;
    g.id = id;
    g.title = "Goal " + id;
    g.sort = sort;
    g.state = state;
    g.milestones = std::move(milestones);
    return g;
}

GoalMilestone step(std::string id, std::int64_t sort, bool done = false) {
    // Designated initializers must follow the order in which the struct declares its members, so
    // reordering those fields breaks this line.
    return {.id = id, .title = "Step " + id, .isDone = done, .sort = sort};
}

std::vector<std::string> ids(const std::vector<TonightSuggestion>& plan) {
    std::vector<std::string> out;
    for (const auto& s : plan) {
        out.push_back(s.id);
    }
    return out;
}

using Ids = std::vector<std::string>;

TEST(TonightPlanner, WorkedExamples) {
    // B has no template and counts 15, A takes 20 and C 40. Sorted by estimate, B and A use 35 of
    // the 45 minutes. With 10 left, neither C nor the goal step is taken.
    TonightSessionInput first;
    first.durationMinutes = 45;
    first.dueRoutines = {routine("A", 1, "a-run"), routine("B", 2), routine("C", 3, "c-run")};
    first.routineTemplates = {routineTemplate("a-run", 20), routineTemplate("c-run", 40)};
    first.activeGoals = {goal("g", 1, {step("m", 1)})};
    const auto plan = TonightSessionPlanner::suggest(first);
    EXPECT_EQ(ids(plan), (Ids{"routine:B", "routine:A"}));
    EXPECT_EQ(plan[0].because, "Because Routine B is due today and fits your window.");
    EXPECT_EQ(plan[0].kind, TonightSuggestionKind::routine);
    EXPECT_EQ(plan[1].estMinutes, 20);

    TonightSessionInput second;
    second.durationMinutes = 90;
    second.activeGoals = {goal("g1", 1, {step("m1", 1)}), goal("g2", 2, {step("m2", 1)})};
    // Each entry pairs a title with a reason. The title ends up in the suggestion's id, and the
    // reason is used unchanged as its explanation.
    second.auditQuickWins = {{"Win 1", "Reason 1"}, {"Win 2", "Reason 2"}, {"Win 3", "Reason 3"}};
    const auto evening = TonightSessionPlanner::suggest(second);
    EXPECT_EQ(ids(evening), (Ids{"goal:g1:m1", "goal:g2:m2", "audit:Win 1"}));
    EXPECT_EQ(evening[0].because, "Because Goal g1 is active and this is the next unchecked step.");
    EXPECT_EQ(evening[0].title, "Step m1");
    EXPECT_EQ(evening[2].because, "Reason 1");
    EXPECT_EQ(evening[2].kind, TonightSuggestionKind::auditQuickWin);
}

TEST(TonightPlanner, FirstFitWithinTheWindow) {
    struct Case {
        const char* name;
        std::int64_t minutes;
        std::vector<PlayerRoutine> routines;
        std::vector<GameRoutineTemplate> templates;
        Ids expected;
    };
    const std::vector<GameRoutineTemplate> sized = {routineTemplate("t15", 15), routineTemplate("t20", 20),
                                                    routineTemplate("t10", 10), routineTemplate("t0", 0),
                                                    routineTemplate("none", std::nullopt)};
    // In the first case the 10-minute routine goes first and leaves 5 minutes, so the 15-minute
    // one is dropped although it would fill the window alone. An estimate of 0 sorts ahead of 15,
    // and both fit into 15 minutes. Three routines with the fallback of 15 fill 45 exactly.
    const std::vector<Case> cases = {
        {"15 minutes and routines of 15, 20 and 10",
         15,
         {routine("r15", 1, "t15"), routine("r20", 2, "t20"), routine("r10", 3, "t10")},
         sized,
         {"routine:r10"}},
        {"a zero window", 0, {routine("r", 1)}, sized, {}},
        {"a negative window", -5, {routine("r", 1)}, sized, {}},
        {"an exact fit takes the last minutes; the goal step no longer fits",
         15,
         {routine("r15", 1, "t15"), routine("r0", 2, "t0")},
         sized,
         {"routine:r0", "routine:r15"}},
        {"equal estimates keep sort, then input order",
         60,
         {routine("late", 5), routine("early", 1), routine("tie", 1)},
         sized,
         {"routine:early", "routine:tie", "routine:late"}},
        {"unknown template, no estimate and no template count 15",
         45,
         {routine("x", 1, "missing"), routine("y", 2, "none"), routine("z", 3)},
         sized,
         {"routine:x", "routine:y", "routine:z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TonightSessionInput input;
        input.durationMinutes = c.minutes;
        input.dueRoutines = c.routines;
        input.routineTemplates = c.templates;
        // Every case also offers an open goal step, and no expected plan contains it, so a step
        // that slips in would be noticed.
        input.activeGoals = {goal("g", 1, {step("m", 1)})};
        const auto plan = TonightSessionPlanner::suggest(input);
        EXPECT_EQ(ids(plan), c.expected);
        // The int64 start value sets the type of the sum; a plain 0 would accumulate in an int.
        const auto total = std::accumulate(plan.begin(), plan.end(), std::int64_t{0},
                                           [](std::int64_t sum, const auto& s) { return sum + s.estMinutes; });
        // A negative window is treated as 0 here, because the empty plan's total of 0 is not below
        // -5.
        EXPECT_LE(total, std::max<std::int64_t>(c.minutes, 0));
    }
}

TEST(TonightPlanner, GoalStepsOfActiveGoalsOnly) {
    TonightSessionInput input;
    // The open goal has its steps out of order: the next one is the unfinished step with the
    // lowest sort value, not the first listed. Only one step per goal is suggested, so "later"
    // stays out.
    input.durationMinutes = 90;
    input.activeGoals = {
        goal("paused", 0, {step("p", 1)}, GoalState::paused),
        goal("done", 1, {step("d1", 1, true), step("d2", 2, true)}),
        goal("empty", 2, {}),
        goal("open", 3, {step("later", 2), step("first-done", 0, true), step("next", 1)}),
    };
    EXPECT_EQ(ids(TonightSessionPlanner::suggest(input)), (Ids{"goal:open:next"}));
}

TEST(TonightPlanner, QuickWinsFlattenInListOrder) {
    AccountAuditQuickWins wins;
    wins.unlockThresholds = {{"U", "u"}};
    wins.eligibleQuests = {{"Q1", "q"}, {"Q2", "q"}};
    wins.eligibleDiaryTasks = {{"D", "d"}};
    std::vector<std::string> titles;
    // The groups are joined as unlocks, quests, then diary tasks, with the order inside a group
    // kept. This order decides which quick wins the planner reaches first.
    for (const auto& item : TonightSessionPlanner::flattenQuickWins(wins)) {
        titles.push_back(item.title);
    }
    EXPECT_EQ(titles, (Ids{"U", "Q1", "Q2", "D"}));
    EXPECT_EQ(TonightSessionInput::durationOptions, (std::array<std::int64_t, 5>{15, 30, 45, 60, 90}));
    EXPECT_EQ(fromString<TonightSuggestionKind>("auditQuickWin"), TonightSuggestionKind::auditQuickWin);
    EXPECT_EQ(fromString<TonightSuggestionKind>("other"), std::nullopt);
}

}  // namespace
}  // namespace orvane
