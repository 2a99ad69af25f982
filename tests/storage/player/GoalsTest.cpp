/*
 * Checks how goals and their milestones are saved, read back and moved between states. The tests
 * create goals in a test database, change them by id and then fetch them again, so the assertions
 * are about what was stored. Toggling a milestone also re-evaluates the goal: it is completed when
 * no milestone is open and active otherwise. The closing test needs no database and covers how a
 * goal target is built from loose values or JSON.
 */
#include "foundation/Json.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

class GoalsTest : public testing::PlayerStoreTest {
protected:
    GoalsTest() { addProfile(); }

    // Builds an active goal to reach level 99 in Attack, with a fixed creation time. Two calls
    // with the same arguments give equal goals, which lets a test compare a fetched goal with a
    // fresh one.
    PlayerGoal goal(const std::string& id, std::vector<GoalMilestone> milestones = {}) {
        return {id,
                "p1",
                GoalType::skillLevel,
                "Reach 99",
                GoalTarget{"Attack", std::nullopt, 99, std::nullopt},
                GoalState::active,
                0,
                at("2025-01-01T00:00:00Z"),
                std::nullopt,
                std::move(milestones)};
    }
    // Fetches again on each call, so a caller sees the current state and not an earlier copy.
    // Archived goals are not in the fetched list and cannot be looked up this way.
    PlayerGoal stored(const std::string& id) {
        for (const auto& g : store->fetchGoals("p1")) {
            if (g.id == id) {
                return g;
            }
        }
        ADD_FAILURE() << "no goal " << id;
        return {};
    }
};

TEST_F(GoalsTest, TogglingTheLastOpenMilestoneCompletesTheGoal) {
    // m1 and m2 are already done, so m3 is the one open milestone. It is listed first but has sort
    // 3, while the other two tie on 1 and fall back to their ids.
    store->createGoal(goal("g", {{"m3", "Third", false, 3}, {"m1", "First", true, 1}, {"m2", "Second", true, 1}}));
    EXPECT_EQ(stored("g").milestones[0].id, "m1");  // by sort, then id

    const auto before = std::chrono::system_clock::now();
    store->toggleGoalMilestone("g", "m3");
    auto completed = stored("g");
    EXPECT_EQ(completed.state, GoalState::completed);
    ASSERT_TRUE(completed.completedAt);
    // Stored times keep milliseconds. A goal completed at .1239 s reads back as .123, which would
    // seem earlier than the unrounded start time, so the start is rounded down as well.
    EXPECT_GE(*completed.completedAt, std::chrono::floor<std::chrono::milliseconds>(before));

    // Toggling again reopens the milestone, which makes the goal active and clears its completion
    // time.
    store->toggleGoalMilestone("g", "m3");
    EXPECT_EQ(stored("g").state, GoalState::active);
    EXPECT_EQ(stored("g").completedAt, std::nullopt);

    // A milestone of another goal changes no milestone but still re-evaluates this goal.
    store->setGoalState("g", GoalState::paused, std::nullopt);
    store->toggleGoalMilestone("g", "elsewhere");
    // m3 is open again at this point, so the re-evaluation replaces paused with active.
    EXPECT_EQ(stored("g").state, GoalState::active);
}

// Goals from one template share its milestone ids: each goal keeps its own.
TEST_F(GoalsTest, TwoGoalsMayCarryTheSameMilestoneIds) {
    store->createGoal(goal("g1", {{"fire-cape", "Fire cape", false, 1}, {"zuk", "Infernal cape", false, 2}}));
    store->createGoal(goal("g2", {{"fire-cape", "Fire cape", false, 1}, {"zuk", "Infernal cape", false, 2}}));

    // A milestone is addressed by goal id and milestone id together; its own id would match a row
    // in both goals.
    store->toggleGoalMilestone("g2", "fire-cape");
    EXPECT_FALSE(stored("g1").milestones[0].isDone);
    EXPECT_TRUE(stored("g2").milestones[0].isDone);
    EXPECT_EQ(stored("g1").milestones.size(), 2u);

    // Within one goal an id is still one milestone.
    EXPECT_THROW(store->createGoal(goal("g3", {{"x", "One", false, 1}, {"x", "Two", false, 2}})), std::exception);
    // The rejected g3 must not remain as a goal without its milestones.
    EXPECT_EQ(store->fetchGoals("p1").size(), 2u);
}

TEST_F(GoalsTest, ArchivedGoalsAreHiddenAndUnknownIdsIgnored) {
    store->createGoal(goal("a"));
    store->createGoal(goal("b"));
    store->setGoalState("b", GoalState::archived, std::nullopt);
    // Setting the state of an unknown id does nothing and raises no error.
    store->setGoalState("missing", GoalState::completed, at("2025-01-01T00:00:00Z"));
    const auto goals = store->fetchGoals("p1");
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0], goal("a"));
    // Absent target fields are left out of the stored JSON rather than written as null.
    EXPECT_EQ(query("SELECT target_json FROM goal WHERE id = 'a'"),
              std::vector<std::string>{R"({"level":99,"skill":"Attack"})"});
}

TEST_F(GoalsTest, FailuresLeaveNothingAndBadRowsFailTheFetch) {
    // The clash comes with the second milestone, so a goal row written before it has to be undone
    // as well.
    EXPECT_THROW(store->createGoal(goal("g", {{"m", "A", false, 1}, {"m", "B", false, 2}})), sqlite::SqliteError);
    EXPECT_EQ(query("SELECT COUNT(*) FROM goal"), std::vector<std::string>{"0"});

    auto invalid = goal("bad");
    // The bytes FF and FE never occur in valid UTF-8, so the target cannot be written as JSON
    // text.
    invalid.target.skill = std::string("\xff\xfe");
    try {
        store->createGoal(invalid);
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("goal target", "non-UTF8"));
    }

    // 'quest' is not a goal type, and the one bad row makes the whole fetch fail. Check
    // constraints are off so that it can be inserted.
    run("PRAGMA ignore_check_constraints = ON; INSERT INTO goal (id, profile_id, type, title, target_json, created_at) "
        "VALUES ('x', 'p1', 'quest', 't', '{}', '2025-01-01T00:00:00.000Z')");
    try {
        store->fetchGoals("p1");
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("goal type", "quest"));
    }
}

// The last argument is a general value whose meaning depends on the target: 80 becomes a level for
// a skill and a kill count for a boss. An explicit level of 70 takes precedence over it, and with
// neither skill nor boss it is dropped. Reading JSON treats null as absent and ignores unknown
// keys.
TEST(GoalTargetTest, ValueServesAsLevelOrKillCount) {
    EXPECT_EQ(GoalTarget::make("Attack", std::nullopt, std::nullopt, std::nullopt, 80),
              (GoalTarget{"Attack", std::nullopt, 80, std::nullopt}));
    EXPECT_EQ(GoalTarget::make(std::nullopt, "Zulrah", std::nullopt, std::nullopt, 80),
              (GoalTarget{std::nullopt, "Zulrah", std::nullopt, 80}));
    EXPECT_EQ(GoalTarget::make("Attack", std::nullopt, 70, std::nullopt, 80).level, 70);
    EXPECT_EQ(GoalTarget::make(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 80).value(), std::nullopt);
    EXPECT_EQ(GoalTarget::fromJson(Json::parse(R"({"level":null,"kc":5,"other":1})")),
              (GoalTarget{std::nullopt, std::nullopt, std::nullopt, 5}));
}

}  // namespace
}  // namespace orvane
