/*
 * Loads routines together with the state of one run, and keeps steps, runs and step marks
 * consistent when they change. A run is looked up by routine and run key, a mark by run and step,
 * and a step counts as done only when its mark has a done time. Both routine fetches go through
 * fetch(), which picks a run key for each routine and lets read() collect its run, steps and
 * marks. toggleStep() and replace() change the rows first and then recount steps and marks, so the
 * completion time they store follows from what is in the tables.
 */
#include "storage/player/RoutineRows.h"

#include "foundation/GameDay.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

std::string placeholders(std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        list += i == 0 ? "?" : ",?";
    }
    return list;
}

}  // namespace

std::vector<PlayerRoutine> RoutineRows::fetchForRunDate(sqlite::Connection& db, const std::string& profileID,
                                                        const std::string& runDate) {
    return fetch(db, profileID, false, [&](RoutineCadence cadence, const std::optional<std::int64_t>& resetDay) {
        // A weekly routine without a reset day runs from Wednesday, as its
        // streak and reset notifications count it.
        if (cadence == RoutineCadence::weekly) {
            // A run date that cannot be read as a day falls through and is used unchanged as the
            // key. With no reset day set, a Friday moves back to the Wednesday two days before.
            if (const auto day = GameDay::date(runDate)) {
                return GameDay::weeklyResetKey(*day,
                                               static_cast<int>(resetDay.value_or(GameDay::defaultWeeklyResetDay)));
            }
        }
        return runDate;
    });
}

std::vector<PlayerRoutine> RoutineRows::fetchAllForRunKey(sqlite::Connection& db, const std::string& profileID,
                                                          const std::string& runKey) {
    return fetch(db, profileID, true, [&](RoutineCadence, const std::optional<std::int64_t>&) { return runKey; });
}

std::vector<PlayerRoutine> RoutineRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                              bool includeArchived, const RunKeyChooser& runKey) {
    auto rows = db.prepare(std::string("SELECT r.id, r.profile_id, r.title, r.emoji, r.cadence, r.weekly_reset_day, "
                                       "r.template_slug, r.archived, r.sort FROM routine r WHERE r.profile_id = ? ") +
                           (includeArchived ? "" : "AND r.archived = 0 ") + "ORDER BY r.sort, r.title, r.id");
    rows.bindAll(profileID);
    std::vector<PlayerRoutine> routines;
    while (rows.step()) {
        const auto cadenceText = rows.text("cadence");
        const auto cadence = fromString<RoutineCadence>(cadenceText);
        // An unknown cadence fails the whole fetch, since no run key can be chosen without one.
        if (!cadence) {
            throw PlayerDatabaseError::invalidStoredValue("routine cadence", cadenceText);
        }
        // read() runs its own statements while this one is still stepping, two more queries for
        // each routine.
        routines.push_back(read(db, rows, *cadence, runKey(*cadence, rows.optionalInt64("weekly_reset_day"))));
    }
    return routines;
}

PlayerRoutine RoutineRows::read(sqlite::Connection& db, const sqlite::Statement& row, RoutineCadence cadence,
                                const std::string& runKey) {
    PlayerRoutine routine;
    routine.id = row.text("id");

    auto run = db.prepare("SELECT id, completed_at FROM routine_run WHERE routine_id = ? AND run_date = ?");
    const bool hasRun = run.bindAll(routine.id, runKey).step();
    // Without a run this stays empty and is bound as NULL below. No mark compares equal to a NULL
    // run id, so each step then comes back as not done.
    const auto runID = hasRun ? std::optional(run.text("id")) : std::nullopt;
    // Taken from the stored time, not worked out from the steps, so code that changes steps or
    // marks must settle completed_at itself.
    routine.isCompleteForRun = hasRun && !run.isNull("completed_at");

    // The run filter sits in the join condition. In the WHERE clause it would drop the steps that
    // have no mark in this run.
    auto steps = db.prepare(
        "SELECT rs.id, rs.title, rs.note, rs.items_note, rs.location_hint, rs.sort, rrs.done_at "
        "FROM routine_step rs LEFT JOIN routine_run_step rrs ON rrs.step_id = rs.id AND rrs.run_id = ? "
        "WHERE rs.routine_id = ? ORDER BY rs.sort, rs.id");
    steps.bindAll(runID, routine.id);
    while (steps.step()) {
        // A missing mark and a mark whose done_at was cleared both read as not done.
        routine.steps.push_back({steps.text("id"), steps.text("title"), steps.optionalText("note"),
                                 steps.optionalText("items_note"), steps.optionalText("location_hint"),
                                 steps.int64("sort"), !steps.isNull("done_at")});
    }

    routine.profileID = row.text("profile_id");
    routine.title = row.text("title");
    routine.emoji = row.optionalText("emoji");
    routine.cadence = cadence;
    routine.weeklyResetDay = row.optionalInt64("weekly_reset_day");
    routine.templateSlug = row.optionalText("template_slug");
    routine.isArchived = row.flag("archived");
    routine.sort = row.int64("sort");
    // replace() later uses this key to find the run whose completion it settles.
    routine.currentRunKey = runKey;
    return routine;
}

std::vector<RoutineRunHistory> RoutineRows::fetchRuns(sqlite::Connection& db, const std::string& routineID,
                                                      bool newestFirst) {
    auto rows = db.prepare(std::string("SELECT routine_id, run_date, started_at, completed_at FROM routine_run "
                                       "WHERE routine_id = ? ORDER BY run_date") +
                           (newestFirst ? " DESC" : ""));
    rows.bindAll(routineID);
    std::vector<RoutineRunHistory> runs;
    while (rows.step()) {
        RoutineRunHistory run;
        run.routineID = rows.text("routine_id");
        run.runDate = rows.text("run_date");
        run.startedAt = StoredValue::date(rows, "started_at");
        run.completedAt = StoredValue::optionalDate(rows, "completed_at");
        runs.push_back(std::move(run));
    }
    return runs;
}

void RoutineRows::insert(sqlite::Connection& db, const PlayerRoutine& routine) {
    db.prepare(
          "INSERT INTO routine (id, profile_id, title, emoji, cadence, weekly_reset_day, template_slug, archived, "
          "sort) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(routine.id, routine.profileID, routine.title, routine.emoji, toString(routine.cadence),
                 routine.weeklyResetDay, routine.templateSlug, routine.isArchived, routine.sort)
        .run();
    auto step = db.prepare(
        "INSERT INTO routine_step (id, routine_id, title, note, items_note, location_hint, sort) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& item : routine.steps) {
        step.reset();
        step.bindAll(item.id, routine.id, item.title, item.note, item.itemsNote, item.locationHint, item.sort).run();
    }
}

void RoutineRows::insertRun(sqlite::Connection& db, const std::string& runID, const std::string& routineID,
                            const RoutineRunHistory& run) {
    // The run is filed under the routineID argument and run.routineID is ignored, so history can
    // be attached to a routine with a new id. No step marks are written.
    db.prepare("INSERT INTO routine_run (id, routine_id, run_date, started_at, completed_at) VALUES (?, ?, ?, ?, ?)")
        .bindAll(runID, routineID, run.runDate, StoredValue::text(run.startedAt), StoredValue::text(run.completedAt))
        .run();
}

void RoutineRows::replace(sqlite::Connection& db, const PlayerRoutine& routine, Instant now) {
    db.prepare(
          "UPDATE routine SET title = ?, emoji = ?, cadence = ?, weekly_reset_day = ?, template_slug = ?, "
          "archived = ?, sort = ? WHERE id = ? AND profile_id = ?")
        .bindAll(routine.title, routine.emoji, toString(routine.cadence), routine.weeklyResetDay, routine.templateSlug,
                 routine.isArchived, routine.sort, routine.id, routine.profileID)
        .run();

    // Steps are matched by id, so a kept step keeps its marks whatever its new position.
    const auto kept = placeholders(routine.steps.size());
    // Two steps give " AND id NOT IN (?,?)". With no steps the filter is left out and both deletes
    // below cover all of the routine's steps.
    const std::string notKept = routine.steps.empty() ? "" : " AND id NOT IN (" + kept + ")";
    // Both deletes use the same parameter order: the routine id at 1, then the step ids from 2, so
    // three steps fill 1 to 4.
    auto bindListed = [&](sqlite::Statement& statement) {
        statement.bind(1, routine.id);
        int index = 1;
        for (const auto& step : routine.steps) {
            statement.bind(++index, step.id);
        }
    };
    // Marks go first because they are found through routine_step; once those rows are gone, the
    // marks could no longer be matched. This covers marks in past runs as well.
    auto marks = db.prepare(
        "DELETE FROM routine_run_step WHERE step_id IN "
        "(SELECT id FROM routine_step WHERE routine_id = ?" +
        notKept + ")");
    bindListed(marks);
    marks.run();
    auto steps = db.prepare("DELETE FROM routine_step WHERE routine_id = ?" + notKept);
    bindListed(steps);
    steps.run();

    auto upsert = db.prepare(
        "INSERT INTO routine_step (id, routine_id, title, note, items_note, location_hint, sort) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET title = excluded.title, note = excluded.note, "
        "items_note = excluded.items_note, location_hint = excluded.location_hint, sort = excluded.sort");
    for (const auto& item : routine.steps) {
        upsert.reset();
        upsert.bindAll(item.id, routine.id, item.title, item.note, item.itemsNote, item.locationHint, item.sort).run();
    }

    // A step added to a finished run re-opens it; dropping the last open one finishes it.
    auto run = db.prepare("SELECT id FROM routine_run WHERE routine_id = ? AND run_date = ?");
    // Only the run of this key is settled. Without one there is no completion to adjust, and other
    // runs keep their stored times.
    if (!run.bindAll(routine.id, routine.currentRunKey).step()) {
        return;
    }
    const auto runID = run.text("id");
    const auto total = rowCount(db, "SELECT COUNT(*) FROM routine_step WHERE routine_id = ?", routine.id);
    const auto done =
        rowCount(db, "SELECT COUNT(*) FROM routine_run_step WHERE run_id = ? AND done_at IS NOT NULL", runID);
    // With 3 steps and 2 done, dropping the open one gives 2 of 2 and completes the run; adding a
    // step to a finished run of 3 gives 3 of 4 and clears it. A routine without steps is not
    // completed here.
    if (total >= 1 && done == total) {
        db.prepare("UPDATE routine_run SET completed_at = COALESCE(completed_at, ?) WHERE id = ?")
            .bindAll(StoredValue::text(now), runID)
            .run();
    } else {
        db.prepare("UPDATE routine_run SET completed_at = NULL WHERE id = ?").bindAll(runID).run();
    }
}

void RoutineRows::remove(sqlite::Connection& db, const std::string& id) {
    // Marks are reached through the runs, so they must go before the runs do. The routine row goes
    // last, and an unknown id deletes nothing.
    for (const char* sql : {
             "DELETE FROM routine_run_step WHERE run_id IN (SELECT id FROM routine_run WHERE routine_id = ?)",
             "DELETE FROM routine_run WHERE routine_id = ?",
             "DELETE FROM routine_step WHERE routine_id = ?",
             "DELETE FROM routine WHERE id = ?",
         }) {
        db.prepare(sql).bindAll(id).run();
    }
}

void RoutineRows::toggleStep(sqlite::Connection& db, const std::string& routineID, const std::string& stepID,
                             const std::string& runDate, Instant completedAt, const std::string& newRunID) {
    const auto stamp = StoredValue::text(completedAt);
    auto existing = db.prepare("SELECT id FROM routine_run WHERE routine_id = ? AND run_date = ?");
    std::string runID = newRunID;
    if (existing.bindAll(routineID, runDate).step()) {
        runID = existing.text("id");
    } else {
        // completed_at is left out, so a new run starts open.
        db.prepare("INSERT INTO routine_run (id, routine_id, run_date, started_at) VALUES (?, ?, ?, ?)")
            .bindAll(runID, routineID, runDate, stamp)
            .run();
    }

    auto mark = db.prepare("SELECT done_at FROM routine_run_step WHERE run_id = ? AND step_id = ?");
    const bool wasDone = mark.bindAll(runID, stepID).step() && !mark.isNull("done_at");
    // Undoing a step keeps its mark and sets done_at to NULL, which is why the counts test done_at
    // and not just the row.
    db.prepare(
          "INSERT INTO routine_run_step (run_id, step_id, done_at) VALUES (?, ?, ?) "
          "ON CONFLICT(run_id, step_id) DO UPDATE SET done_at = excluded.done_at")
        .bindAll(runID, stepID, wasDone ? std::nullopt : std::optional(stamp))
        .run();

    // Counted after the mark is written, so this flip is included.
    const auto total = rowCount(db, "SELECT COUNT(*) FROM routine_step WHERE routine_id = ?", routineID);
    const auto done =
        rowCount(db, "SELECT COUNT(*) FROM routine_run_step WHERE run_id = ? AND done_at IS NOT NULL", runID);
    // With 3 steps and 2 done, marking the third gives 3 of 3 and stores this call's time;
    // flipping it back gives 2 of 3 and clears it. replace() keeps an earlier completion time
    // instead.
    if (total >= 1 && done == total) {
        db.prepare("UPDATE routine_run SET completed_at = ? WHERE id = ?").bindAll(stamp, runID).run();
    } else {
        db.prepare("UPDATE routine_run SET completed_at = NULL WHERE id = ?").bindAll(runID).run();
    }
}

}  // namespace orvane
