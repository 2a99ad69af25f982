/*
 * Stores goals, routines and grow timers, handing the SQL to one row helper for each kind. The
 * create methods return the caller's object unchanged after the insert. Some changes are stamped
 * with the system clock here, while others take their time from the caller, so check which applies
 * before relying on a stored time.
 */
#include "storage/player/SQLitePlayerDatabase.h"

#include "foundation/RandomUuid.h"
#include "storage/player/GoalRows.h"
#include "storage/player/GrowTimerRows.h"
#include "storage/player/RoutineRows.h"

namespace orvane {

using sqlite::Connection;

PlayerGoal SQLitePlayerDatabase::createGoal(const PlayerGoal& goal) {
    queue().write([&](Connection& db) { GoalRows::insert(db, goal); });
    return goal;
}

std::vector<PlayerGoal> SQLitePlayerDatabase::fetchGoals(const std::string& profileID) {
    return queue().read([&](Connection& db) { return GoalRows::fetch(db, profileID, false); });
}

// The clock is read inside the lambda, so the time passed on is when the write runs, not when the
// caller asked. The two can differ if the write has to wait its turn.
void SQLitePlayerDatabase::toggleGoalMilestone(const std::string& goalID, const std::string& milestoneID) {
    queue().write(
        [&](Connection& db) { GoalRows::toggleMilestone(db, goalID, milestoneID, std::chrono::system_clock::now()); });
}

void SQLitePlayerDatabase::setGoalMilestoneDone(const std::string& goalID, const std::string& milestoneID) {
    queue().write(
        [&](Connection& db) { GoalRows::setMilestoneDone(db, goalID, milestoneID, std::chrono::system_clock::now()); });
}

// No clock is read here: the completion time, or its absence, is passed on exactly as the caller
// gives it.
void SQLitePlayerDatabase::setGoalState(const std::string& id, GoalState state,
                                        const std::optional<Instant>& completedAt) {
    queue().write([&](Connection& db) { GoalRows::setState(db, id, state, completedAt); });
}

PlayerRoutine SQLitePlayerDatabase::createRoutine(const PlayerRoutine& routine) {
    queue().write([&](Connection& db) { RoutineRows::insert(db, routine); });
    return routine;
}

// Takes the whole routine instead of single changes, and adds the current time itself, which
// createRoutine does not do.
void SQLitePlayerDatabase::replaceRoutine(const PlayerRoutine& routine) {
    queue().write([&](Connection& db) { RoutineRows::replace(db, routine, std::chrono::system_clock::now()); });
}

void SQLitePlayerDatabase::deleteRoutine(const std::string& id) {
    queue().write([&](Connection& db) { RoutineRows::remove(db, id); });
}

// The run date is text that is neither parsed nor normalised here, so callers should format it the
// same way as for toggleRoutineStep.
std::vector<PlayerRoutine> SQLitePlayerDatabase::fetchRoutines(const std::string& profileID,
                                                               const std::string& runDate) {
    return queue().read([&](Connection& db) { return RoutineRows::fetchForRunDate(db, profileID, runDate); });
}

std::vector<RoutineRunHistory> SQLitePlayerDatabase::fetchRoutineHistory(const std::string& routineID) {
    return queue().read([&](Connection& db) { return RoutineRows::fetchRuns(db, routineID, true); });
}

void SQLitePlayerDatabase::toggleRoutineStep(const std::string& routineID, const std::string& stepID,
                                             const std::string& runDate, Instant completedAt) {
    // A fresh ID is made on every call, before the write is requested, so the row helper receives
    // a ready-made one and does not generate it inside the transaction.
    const auto newRunID = randomUuidText();
    queue().write(
        [&](Connection& db) { RoutineRows::toggleStep(db, routineID, stepID, runDate, completedAt, newRunID); });
}

GrowTimer SQLitePlayerDatabase::createGrowTimer(const GrowTimer& timer) {
    queue().write([&](Connection& db) { GrowTimerRows::insert(db, timer); });
    return timer;
}

std::vector<GrowTimer> SQLitePlayerDatabase::fetchActiveGrowTimers(const std::string& profileID) {
    return queue().read([&](Connection& db) { return GrowTimerRows::fetch(db, profileID, false); });
}

void SQLitePlayerDatabase::markGrowTimerNotified(const std::string& id) {
    queue().write([&](Connection& db) { GrowTimerRows::markNotified(db, id); });
}

void SQLitePlayerDatabase::dismissGrowTimer(const std::string& id) {
    queue().write([&](Connection& db) { GrowTimerRows::dismiss(db, id); });
}

}  // namespace orvane
