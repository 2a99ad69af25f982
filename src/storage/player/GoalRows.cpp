/*
 * Maps goals and their milestones between objects and two tables. Reading runs from fetch through
 * read, which decodes one goal row and makes a second query for its milestones; an unknown type or
 * state throws out of the whole fetch. The two milestone updates write the milestone first, then
 * count the goal's rows and derive the goal's state from the counts, whereas setState writes the
 * state it is given.
 */
#include "storage/player/GoalRows.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// The target's JSON text; text that is not valid UTF-8 is refused rather than mangled.
std::string targetText(const GoalTarget& target) {
    // Serialising checks the encoding. In insert this runs while the bind arguments are being
    // built, before the statement runs, so a refused target leaves no goal row behind.
    try {
        return target.toJson().dump();
    } catch (const Json::type_error&) {
        throw PlayerDatabaseError::invalidStoredValue("goal target", "non-UTF8");
    }
}

}  // namespace

std::vector<PlayerGoal> GoalRows::fetch(sqlite::Connection& db, const std::string& profileID, bool includeArchived) {
    // Only the fixed filter text varies; the profile id is the one bound value in both forms. The
    // id as last sort key settles ties in sort and created_at, so the order does not change
    // between reads.
    auto rows = db.prepare(std::string("SELECT id, profile_id, type, title, target_json, state, sort, created_at, "
                                       "completed_at FROM goal WHERE profile_id = ? ") +
                           (includeArchived ? "" : "AND state != 'archived' ") + "ORDER BY sort, created_at, id");
    rows.bindAll(profileID);
    std::vector<PlayerGoal> goals;
    while (rows.step()) {
        goals.push_back(read(db, rows));
    }
    return goals;
}

PlayerGoal GoalRows::read(sqlite::Connection& db, const sqlite::Statement& row) {
    PlayerGoal goal;
    const auto typeText = row.text("type");
    const auto type = fromString<GoalType>(typeText);
    // A name the enum does not know is an error and not a default, so a single such row makes
    // fetch return no goals at all.
    if (!type) {
        throw PlayerDatabaseError::invalidStoredValue("goal type", typeText);
    }
    const auto stateText = row.text("state");
    const auto state = fromString<GoalState>(stateText);
    if (!state) {
        throw PlayerDatabaseError::invalidStoredValue("goal state", stateText);
    }
    goal.type = *type;
    goal.state = *state;
    goal.target = GoalTarget::fromJson(json::parse(row.text("target_json")));
    goal.createdAt = StoredValue::date(row, "created_at");
    // Must be set before the milestone query below, which binds it.
    goal.id = row.text("id");

    // This query runs once per goal: fetching 20 goals executes 21 statements, one for the goals
    // and 20 for their milestones.
    auto milestones =
        db.prepare("SELECT id, title, done, sort FROM goal_milestone WHERE goal_id = ? ORDER BY sort, id");
    milestones.bindAll(goal.id);
    while (milestones.step()) {
        // The braces fill the milestone's fields by position, so this order has to follow the
        // order in which the struct declares them.
        goal.milestones.push_back(
            {milestones.text("id"), milestones.text("title"), milestones.flag("done"), milestones.int64("sort")});
    }
    goal.profileID = row.text("profile_id");
    goal.title = row.text("title");
    goal.sort = row.int64("sort");
    goal.completedAt = StoredValue::optionalDate(row, "completed_at");
    return goal;
}

void GoalRows::insert(sqlite::Connection& db, const PlayerGoal& goal) {
    db.prepare(
          "INSERT INTO goal (id, profile_id, type, title, target_json, state, sort, created_at, completed_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(goal.id, goal.profileID, toString(goal.type), goal.title, targetText(goal.target),
                 toString(goal.state), goal.sort, StoredValue::text(goal.createdAt),
                 StoredValue::text(goal.completedAt))
        .run();
    auto milestone = db.prepare("INSERT INTO goal_milestone (id, goal_id, title, done, sort) VALUES (?, ?, ?, ?, ?)");
    for (const auto& item : goal.milestones) {
        milestone.reset();
        milestone.bindAll(item.id, goal.id, item.title, item.isDone, item.sort).run();
    }
}

// With two milestones, one done, toggling the other gives open 0 and total 2, so the goal is
// completed at `now`. Toggling it again gives open 1, and the goal goes back to active with its
// completion time cleared.
void GoalRows::toggleMilestone(sqlite::Connection& db, const std::string& goalID, const std::string& milestoneID,
                               Instant now) {
    // The goal id in the condition keeps a milestone of another goal from being flipped. The
    // counts below must come after this update, since they have to see the new value.
    db.prepare("UPDATE goal_milestone SET done = CASE done WHEN 0 THEN 1 ELSE 0 END WHERE id = ? AND goal_id = ?")
        .bindAll(milestoneID, goalID)
        .run();
    const auto open = rowCount(db, "SELECT COUNT(*) FROM goal_milestone WHERE goal_id = ? AND done = 0", goalID);
    const auto total = rowCount(db, "SELECT COUNT(*) FROM goal_milestone WHERE goal_id = ?", goalID);
    // A goal without milestones also has no open ones; the total keeps that from counting as
    // completed.
    if (total >= 1 && open == 0) {
        db.prepare("UPDATE goal SET state = 'completed', completed_at = ? WHERE id = ?")
            .bindAll(StoredValue::text(now), goalID)
            .run();
    } else {
        db.prepare("UPDATE goal SET state = 'active', completed_at = NULL WHERE id = ?").bindAll(goalID).run();
    }
}

void GoalRows::setMilestoneDone(sqlite::Connection& db, const std::string& goalID, const std::string& milestoneID,
                                Instant now) {
    db.prepare("UPDATE goal_milestone SET done = 1 WHERE id = ? AND goal_id = ?").bindAll(milestoneID, goalID).run();
    const auto open = rowCount(db, "SELECT COUNT(*) FROM goal_milestone WHERE goal_id = ? AND done = 0", goalID);
    if (open == 0) {
        // The state test leaves an archived goal archived, and a goal that is already completed
        // keeps its first completion time.
        db.prepare("UPDATE goal SET state = 'completed', completed_at = ? WHERE id = ? AND state = 'active'")
            .bindAll(StoredValue::text(now), goalID)
            .run();
    }
}

// Both columns are written on every call, so the completion time passed in replaces the stored one
// whatever the state is. Milestones are not touched.
void GoalRows::setState(sqlite::Connection& db, const std::string& id, GoalState state,
                        const std::optional<Instant>& completedAt) {
    db.prepare("UPDATE goal SET state = ?, completed_at = ? WHERE id = ?")
        .bindAll(toString(state), StoredValue::text(completedAt), id)
        .run();
}

}  // namespace orvane
