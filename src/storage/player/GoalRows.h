#pragma once

#include <string>
#include <vector>

#include "records/goals/PlayerGoal.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `goal` and `goal_milestone`, run inside the caller's transaction.
class GoalRows {
public:
    // A profile's goals by sort, creation and id; archived ones only when asked.
    static std::vector<PlayerGoal> fetch(sqlite::Connection& db, const std::string& profileID, bool includeArchived);

    // The goal row and one row per milestone; the target is stored as JSON text.
    static void insert(sqlite::Connection& db, const PlayerGoal& goal);
    // Flips the milestone, then completes the goal at `now` when no milestone
    // is open and re-activates it otherwise.
    static void toggleMilestone(sqlite::Connection& db, const std::string& goalID, const std::string& milestoneID,
                                Instant now);
    // Sets the milestone done; completes the goal at `now` only when it is
    // active and no milestone is left open.
    static void setMilestoneDone(sqlite::Connection& db, const std::string& goalID, const std::string& milestoneID,
                                 Instant now);
    static void setState(sqlite::Connection& db, const std::string& id, GoalState state,
                         const std::optional<Instant>& completedAt);

private:
    static PlayerGoal read(sqlite::Connection& db, const sqlite::Statement& row);
};

}  // namespace orvane
