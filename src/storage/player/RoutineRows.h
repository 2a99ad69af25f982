#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/routines/PlayerRoutine.h"
#include "records/routines/RoutineRunHistory.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of routines, their steps, runs and step marks, run
// inside the caller's transaction. No table deletes in cascade, so children
// are removed first.
class RoutineRows {
public:
    // A profile's non-archived routines by sort, title and id, each read for its
    // run key: the given game day, moved back to its reset day for a weekly
    // routine that names one.
    static std::vector<PlayerRoutine> fetchForRunDate(sqlite::Connection& db, const std::string& profileID,
                                                      const std::string& runDate);
    // Every routine of a profile, archived ones included, each read for `runKey` as is.
    static std::vector<PlayerRoutine> fetchAllForRunKey(sqlite::Connection& db, const std::string& profileID,
                                                        const std::string& runKey);
    // A routine's runs by run key, newest or oldest first.
    static std::vector<RoutineRunHistory> fetchRuns(sqlite::Connection& db, const std::string& routineID,
                                                    bool newestFirst);

    // The routine row and its steps; no run.
    static void insert(sqlite::Connection& db, const PlayerRoutine& routine);
    static void insertRun(sqlite::Connection& db, const std::string& runID, const std::string& routineID,
                          const RoutineRunHistory& run);
    // Updates the routine, drops unlisted steps with their marks, upserts the
    // listed ones by id and settles the completion of the run named by
    // `currentRunKey`: complete (kept time, else `now`) when every step is
    // done in it, open otherwise.
    static void replace(sqlite::Connection& db, const PlayerRoutine& routine, Instant now);
    static void remove(sqlite::Connection& db, const std::string& id);

    // Flips the step in the run of `runDate` (made under `newRunID` when it does
    // not exist yet), then completes the run at `completedAt` when every step of
    // the routine is done, or clears its completion.
    static void toggleStep(sqlite::Connection& db, const std::string& routineID, const std::string& stepID,
                           const std::string& runDate, Instant completedAt, const std::string& newRunID);

private:
    using RunKeyChooser = std::function<std::string(RoutineCadence, const std::optional<std::int64_t>&)>;
    static std::vector<PlayerRoutine> fetch(sqlite::Connection& db, const std::string& profileID, bool includeArchived,
                                            const RunKeyChooser& runKey);
    static PlayerRoutine read(sqlite::Connection& db, const sqlite::Statement& row, RoutineCadence cadence,
                              const std::string& runKey);
};

}  // namespace orvane
