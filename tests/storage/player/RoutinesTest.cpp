/*
 * Checks routines: their steps, the runs that record which steps were done, and the key that ties
 * a run to a date. A read computes the run key from the cadence and the given date, then marks the
 * steps done in that run. Toggling a step is what creates a run, so a new key starts with nothing
 * done. Editing a routine has to keep its past runs, matching steps by id.
 */
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

class RoutinesTest : public testing::PlayerStoreTest {
protected:
    // The routines below belong to "p1", which therefore has to be stored first.
    RoutinesTest() { addProfile(); }

    // Builds a routine with the fixed id "r", so a second call with other arguments gives an
    // edited version of the same routine, ready for replaceRoutine.
    static PlayerRoutine routine(RoutineCadence cadence, std::optional<std::int64_t> resetDay,
                                 std::vector<std::string> stepIDs) {
        PlayerRoutine value{"r",          "p1",  "Herb run", std::nullopt, cadence, resetDay,
                            std::nullopt, false, 0,          {},           false,   ""};
        std::int64_t sort = 0;
        for (const auto& id : stepIDs) {
            // Sort numbers count up from 0 in the order of the ids, so {"C", "A"} puts C at 0 and
            // A at 1.
            value.steps.push_back({id, "Step " + id, std::nullopt, std::nullopt, std::nullopt, sort++, false});
        }
        return value;
    }
    // Reads the sole routine as of a date. The check is a non-fatal one because ASSERT cannot be
    // used in a function that returns a value; the empty fallback avoids indexing into an empty
    // list.
    PlayerRoutine read(const std::string& runDate) {
        const auto routines = store->fetchRoutines("p1", runDate);
        EXPECT_EQ(routines.size(), 1u);
        return routines.empty() ? PlayerRoutine{} : routines[0];
    }
    std::vector<bool> done(const PlayerRoutine& r) {
        std::vector<bool> flags;
        for (const auto& step : r.steps) {
            flags.push_back(step.isDone);
        }
        return flags;
    }
};

TEST_F(RoutinesTest, RunsCompleteAndStartOverWithANewKey) {
    store->createRoutine(routine(RoutineCadence::daily, std::nullopt, {"a", "b"}));
    auto fresh = read("2025-03-04");
    EXPECT_EQ(done(fresh), (std::vector<bool>{false, false}));
    EXPECT_FALSE(fresh.isCompleteForRun);
    EXPECT_EQ(fresh.currentRunKey, "2025-03-04");
    // Reading gives the run a key but writes nothing: no run row exists until a step is toggled.
    EXPECT_EQ(query("SELECT COUNT(*) FROM routine_run"), std::vector<std::string>{"0"});

    store->toggleRoutineStep("r", "a", "2025-03-04", at("2025-03-04T10:00:00Z"));
    store->toggleRoutineStep("r", "b", "2025-03-04", at("2025-03-04T11:00:00Z"));
    EXPECT_TRUE(read("2025-03-04").isCompleteForRun);
    const auto history = store->fetchRoutineHistory("r");
    ASSERT_EQ(history.size(), 1u);
    // The run starts with the first toggle at 10:00 and completes with the one that finishes the
    // last open step at 11:00.
    EXPECT_EQ(history[0],
              (RoutineRunHistory{"r", "2025-03-04", at("2025-03-04T10:00:00Z"), at("2025-03-04T11:00:00Z")}));

    // Toggling a done step unmarks it, and the run loses its completion instant along with it.
    store->toggleRoutineStep("r", "a", "2025-03-04", at("2025-03-04T12:00:00Z"));
    EXPECT_EQ(store->fetchRoutineHistory("r")[0].completedAt, std::nullopt);
    // The next day's key has no run, so the marks of March 4 do not carry over.
    EXPECT_EQ(done(read("2025-03-05")), (std::vector<bool>{false, false}));
}

// A weekly run is keyed by the latest reset day on or before the date read, so a whole week shares
// one run.
TEST_F(RoutinesTest, WeeklyRoutinesReadTheRunOfTheirResetDay) {
    store->createRoutine(routine(RoutineCadence::weekly, 3, {"a"}));
    store->toggleRoutineStep("r", "a", "2025-03-05", at("2025-03-05T10:00:00Z"));  // a Wednesday
    EXPECT_EQ(read("2025-03-07").currentRunKey, "2025-03-05");                     // the Friday after
    EXPECT_TRUE(read("2025-03-07").isCompleteForRun);
    // On the reset day itself the key is that same day, not the one a week earlier.
    EXPECT_EQ(read("2025-03-05").currentRunKey, "2025-03-05");
    // Text that is not a date is used as the key unchanged.
    EXPECT_EQ(read("friday").currentRunKey, "friday");

    auto withoutDay = routine(RoutineCadence::weekly, std::nullopt, {"a"});
    store->replaceRoutine(withoutDay);
    EXPECT_EQ(read("2025-03-07").currentRunKey, "2025-03-05");  // runs from the Wednesday reset
    // Tuesday is the longest way back: six days, from May 7 to May 1.
    EXPECT_EQ(read("2024-05-07").currentRunKey, "2024-05-01");  // a Tuesday reads the Wednesday before
}

TEST_F(RoutinesTest, ReplacingMatchesStepsByIdAndKeepsRuns) {
    store->createRoutine(routine(RoutineCadence::daily, std::nullopt, {"A", "B", "C"}));
    for (const char* step : {"A", "B", "C"}) {
        store->toggleRoutineStep("r", step, "2025-03-04", at("2025-03-04T10:00:00Z"));
    }
    // The second run has B as its one mark, so removing B later leaves a run with no marks at all.
    store->toggleRoutineStep("r", "B", "2025-03-05", at("2025-03-05T10:00:00Z"));

    // C moves in front of A: its mark follows the id, not the position.
    auto edited = routine(RoutineCadence::daily, std::nullopt, {"C", "A"});
    edited.steps[0].title = "Renamed C";
    store->replaceRoutine(edited);

    const auto after = read("2025-03-04");
    ASSERT_EQ(after.steps.size(), 2u);
    EXPECT_EQ(after.steps[0].id, "C");
    EXPECT_EQ(after.steps[0].title, "Renamed C");
    EXPECT_EQ(done(after), (std::vector<bool>{true, true}));
    // Removing a step takes its marks with it, in every run.
    EXPECT_EQ(query("SELECT COUNT(*) FROM routine_run_step WHERE step_id = 'B'"), std::vector<std::string>{"0"});
    // The first run keeps its completion after the edit. The second stays as an open run, and
    // losing its last mark must not make it count as complete.
    EXPECT_EQ(query("SELECT run_date || '|' || (completed_at IS NOT NULL) FROM routine_run ORDER BY run_date"),
              (std::vector<std::string>{"2025-03-04|1", "2025-03-05|0"}));

    // Toggling the removed step fails on its mark and leaves no new run.
    EXPECT_THROW(store->toggleRoutineStep("r", "B", "2025-03-06", at("2025-03-06T10:00:00Z")), sqlite::SqliteError);
    EXPECT_EQ(query("SELECT COUNT(*) FROM routine_run"), std::vector<std::string>{"2"});

    // An empty step list is a valid edit: steps and marks go, while both runs stay as history.
    store->replaceRoutine(routine(RoutineCadence::daily, std::nullopt, {}));
    EXPECT_EQ(query("SELECT (SELECT COUNT(*) FROM routine_step) || '|' || (SELECT COUNT(*) FROM routine_run_step) "
                    "|| '|' || (SELECT COUNT(*) FROM routine_run)"),
              std::vector<std::string>{"0|0|2"});

    // Deleting the routine, unlike emptying it, removes its runs as well.
    store->deleteRoutine("r");
    EXPECT_EQ(query("SELECT (SELECT COUNT(*) FROM routine) + (SELECT COUNT(*) FROM routine_run)"),
              std::vector<std::string>{"0"});
}

// Three routines cover listing: a manual one, a daily one and an archived one that must be left
// out.
TEST_F(RoutinesTest, ArchivedAndOrderedAndUnreadable) {
    auto second = routine(RoutineCadence::manual, std::nullopt, {});
    second.id = "r2";
    second.title = "Alpha";
    store->createRoutine(second);
    store->createRoutine(routine(RoutineCadence::daily, std::nullopt, {}));
    auto archived = routine(RoutineCadence::daily, std::nullopt, {});
    archived.id = "r3";
    archived.isArchived = true;
    store->createRoutine(archived);
    const auto routines = store->fetchRoutines("p1", "2025-03-04");
    ASSERT_EQ(routines.size(), 2u);
    EXPECT_EQ(routines[0].id, "r2");
    // A manual routine has no schedule to fall behind on, so it is not due even though it has
    // never been run.
    EXPECT_FALSE(routines[0].isDue());

    // Turning the table's checks off is what allows a cadence that the code does not know. The
    // fetch then fails as a whole, although "r2" is still readable, and the error names both the
    // field and the stored text.
    run("PRAGMA ignore_check_constraints = ON; UPDATE routine SET cadence = 'fortnightly' WHERE id = 'r'");
    try {
        store->fetchRoutines("p1", "2025-03-04");
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("routine cadence", "fortnightly"));
    }
}

}  // namespace
}  // namespace orvane
