/*
 * Maps routines, timers, goals and player events to the small row structs of a dashboard, and
 * supplies fixed sample rows for previews. The live functions filter or cut the lists in the order
 * given and never sort them, so the caller's order decides what is shown. Time-dependent rows
 * compare against the instant passed in, which lets one refresh use the same moment throughout.
 * The class holds no state: the open routine's id and the sample rows belong to the caller, who
 * passes them in to be toggled.
 */
#include "features/today/TodayDashboardRows.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "features/goals/GoalProgressCalculator.h"
#include "features/plans/TimerCountdown.h"
#include "kit/EventTypeTitle.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

namespace {

// The text is taken by value, so the caller's string stays as it was. The unsigned char parameter
// matters, since std::tolower is undefined for negative char values.
std::string dashboardRowsLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool dashboardRowsEqualIgnoringCase(const std::string& a, const std::string& b) {
    return dashboardRowsLower(a) == dashboardRowsLower(b);
}

}  // namespace

std::vector<TodayRoutinePreview> TodayDashboardRows::routineRows(const std::vector<PlayerRoutine>& routines) {
    std::vector<TodayRoutinePreview> rows;
    for (const auto& routine : routines) {
        if (routine.cadence == RoutineCadence::manual || routine.isCompleteForRun) {
            continue;
        }
        // Progress is counted from the steps themselves, so 2 ticked steps out of 5 read "2 / 5
        // steps" and a routine without steps reads "0 / 0 steps".
        const auto done = std::count_if(routine.steps.begin(), routine.steps.end(),
                                        [](const RoutineStep& step) { return step.isDone; });
        rows.push_back({.id = routine.id,
                        .title = routine.title,
                        .detail = std::to_string(done) + " / " + std::to_string(routine.steps.size()) + " steps",
                        .iconKind = routineIcon(routine.title),
                        .isDone = routine.isCompleteForRun});
    }
    return rows;
}

TodaySoftIconKind TodayDashboardRows::routineIcon(const std::string& title) {
    const std::string lower = dashboardRowsLower(title);
    // This is a plain substring search in the lowered title, so the order of the checks matters:
    // "Birdhouse and herb run" gets the birdhouse icon. A title such as "Herblore dailies" also
    // contains "herb" and gets the herb run icon.
    if (lower.find("bird") != std::string::npos) {
        return TodaySoftIconKind::routineBirdhouseRun;
    }
    if (lower.find("herb") != std::string::npos) {
        return TodaySoftIconKind::routineHerbRun;
    }
    return TodaySoftIconKind::routineDailies;
}

std::optional<PlayerRoutine> TodayDashboardRows::expandedRoutine(const std::vector<PlayerRoutine>& routines,
                                                                 const std::optional<std::string>& expandedID) {
    if (!expandedID) {
        return std::nullopt;
    }
    const auto found = std::find_if(routines.begin(), routines.end(),
                                    [&](const PlayerRoutine& routine) { return routine.id == *expandedID; });
    // An id that no longer matches a routine gives the same result as no id, so nothing is
    // unfolded once the open routine has gone from the list. A match is returned as a copy that
    // later changes to the list don't reach.
    if (found == routines.end()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<std::string> TodayDashboardRows::toggledExpansion(const std::optional<std::string>& expandedID,
                                                                const std::string& id) {
    // An empty optional never equals a string, so with nothing open the click falls through and
    // opens the given routine.
    if (expandedID == id) {
        return std::nullopt;
    }
    return id;
}

void TodayDashboardRows::togglePreviewRoutine(std::vector<TodayRoutinePreview>& rows, const std::string& id) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const TodayRoutinePreview& row) { return row.id == id; });
    if (found != rows.end()) {
        // The flag is flipped in the caller's own row, so a second click on the same id undoes the
        // first.
        found->isDone = !found->isDone;
    }
}

std::vector<TodayTimerPreview> TodayDashboardRows::timerRows(const std::vector<GrowTimer>& timers, Instant now,
                                                             const LocalizedFormatter& formatter) {
    std::vector<TodayTimerPreview> rows;
    rows.reserve(timers.size());
    for (const auto& timer : timers) {
        // Seconds are kept as a double and are signed: positive before the ready time, zero or
        // negative after it.
        const double remaining = std::chrono::duration<double>(timer.readyAt - now).count();
        // Exactly zero counts as ready, so the countdown text is only requested for a positive
        // remainder.
        const bool ready = remaining <= 0;
        rows.push_back({.id = timer.id,
                        .title = timer.label,
                        .detail = "Ready at " + formatter.shortTime(timer.readyAt),
                        .value = ready ? std::string("Ready") : TimerCountdown::text(remaining),
                        .iconKind = TodaySoftIconKind::sessionHourglass,
                        .isReady = ready});
    }
    return rows;
}

std::vector<TodayGoalPreview> TodayDashboardRows::liveGoals(const std::vector<PlayerGoal>& goals,
                                                            const HiscoreSnapshot* snapshot,
                                                            const std::vector<XPTableEntry>& xpTable,
                                                            const GoalSyncedFacts& synced) {
    std::vector<TodayGoalPreview> rows;
    for (const auto& goal : goals) {
        // The check counts rows already built, not goals visited, so inactive goals take none of
        // the three places. With active, inactive, active, active, active, the fifth goal is left
        // out.
        if (rows.size() == 3) {
            break;
        }
        if (goal.state == GoalState::active) {
            rows.push_back(goalPreview(goal, snapshot, xpTable, synced));
        }
    }
    return rows;
}

TodayGoalPreview TodayDashboardRows::goalPreview(const PlayerGoal& goal, const HiscoreSnapshot* snapshot,
                                                 const std::vector<XPTableEntry>& xpTable,
                                                 const GoalSyncedFacts& synced) {
    // Detail and fraction come from the same calculation, so text and bar describe the same state.
    // The fraction is passed on without clamping, and whoever draws it must cope with values
    // outside 0 to 1.
    const auto progress = GoalProgressCalculator::progress(goal, snapshot, xpTable, synced);
    auto icon = TodaySoftIconKind::navigationGoals;
    // Only a goal with a target skill can change the icon. The comparison ignores case but not
    // blanks, and other skills keep the goals icon.
    if (goal.target.skill) {
        if (dashboardRowsEqualIgnoringCase(*goal.target.skill, "Farming")) {
            icon = TodaySoftIconKind::skillFarming;
        } else if (dashboardRowsEqualIgnoringCase(*goal.target.skill, "Herblore")) {
            icon = TodaySoftIconKind::skillHerblore;
        }
    }
    return {.id = goal.id,
            .title = goal.title,
            .detail = progress.detail,
            .progress = progress.fraction,
            .iconKind = icon,
            .tone = OrvaneProgressTone::primary};
}

std::string TodayDashboardRows::eventTitle(const std::optional<std::string>& type) {
    // Only a missing type gets the fallback; an empty but present one still goes through the title
    // function.
    return type ? eventTypeTitle(*type) : "RuneLite event";
}

std::vector<TodaySignalPreview> TodayDashboardRows::liveSignals(const std::vector<GrowTimer>& timers,
                                                                const std::vector<RawPlayerEvent>& events,
                                                                const std::string& modelRSN, Instant now,
                                                                const LocalizedFormatter& formatter) {
    // Timers and events share this one limit, and timers are served first: 3 timers leave room for
    // 1 event, while 4 or more leave none.
    constexpr std::size_t limit = 4;
    std::vector<TodaySignalPreview> rows;
    for (const auto& timer : timers) {
        if (rows.size() == limit) {
            return rows;
        }
        // The boundary matches timerRows: a timer whose ready time equals the current instant is
        // ready in both panels.
        const bool ready = timer.readyAt <= now;
        rows.push_back({.id = timer.id,
                        .title = timer.label,
                        .detail = ready ? "Ready now" : "Timer running",
                        .age = ready ? std::string("Ready") : formatter.shortTime(timer.readyAt),
                        .iconKind = TodaySoftIconKind::sessionHourglass});
    }
    for (const auto& event : events) {
        if (rows.size() == limit) {
            break;
        }
        // Every source other than Dink gets the second label, so a new source value would be shown
        // under it until it has a case here.
        const std::string source = event.source == PlayerEventSource::dink ? "Dink" : "Orvane Connect";
        rows.push_back({.id = event.id,
                        .title = eventTitle(event.type),
                        .detail = source + " \u00b7 " + event.rsn.value_or(modelRSN),
                        .age = formatter.shortTime(event.receivedAt),
                        .iconKind = TodaySoftIconKind::navigationActivities});
    }
    return rows;
}

std::vector<TodayRoutinePreview> TodayDashboardRows::previewRoutines() {
    // The values are positional and must follow the field order of the struct. These ids are what
    // togglePreviewRoutine looks up, so they have to stay distinct.
    return {
        {"herb-run", "Daily Herb Run", "Catherby, Ardougne, Falador", TodaySoftIconKind::routineHerbRun, true},
        {"bird-house", "Bird House Run", "Fossil Island \u00b7 four houses", TodaySoftIconKind::routineBirdhouseRun,
         true},
        {"contract", "Farming Contract", "Check and replant", TodaySoftIconKind::routineFarmingContract, true},
        {"battlestaves", "Daily Battlestaves", "Varrock diary reward", TodaySoftIconKind::routineDailies, false},
    };
}

std::vector<TodayGoalPreview> TodayDashboardRows::previewGoals(const HiscoreSnapshot* snapshot) {
    // The titles double as lookup keys against the snapshot's skill names below, so rewording one
    // would cut its link to the live level.
    std::vector<TodayGoalPreview> rows{
        {"herblore", "Herblore", "82 / 99", 0.72, TodaySoftIconKind::skillHerblore, OrvaneProgressTone::positive},
        {"farming", "Farming", "78 / 99", 0.64, TodaySoftIconKind::skillFarming, OrvaneProgressTone::primary},
        {"supplies", "Supplies", "35 / 100", 0.35, TodaySoftIconKind::plannerRequiredItems,
         OrvaneProgressTone::warning},
    };
    if (snapshot == nullptr) {
        return rows;
    }
    // Rows whose title matches no skill keep their sample figures. A match replaces both figures,
    // so level 90 gives "90 / 99" and a progress of about 0.91.
    for (auto& row : rows) {
        const auto skill = std::find_if(snapshot->skills.begin(), snapshot->skills.end(), [&](const HiscoreSkill& s) {
            return dashboardRowsEqualIgnoringCase(s.name, row.title);
        });
        if (skill != snapshot->skills.end()) {
            row.detail = std::to_string(skill->level) + " / 99";
            // The cap holds the bar at full for a level above 99, while the detail text still
            // shows the real level.
            row.progress = std::min(static_cast<double>(skill->level) / 99.0, 1.0);
        }
    }
    return rows;
}

std::vector<TodaySignalPreview> TodayDashboardRows::previewSignals() {
    // The ages are fixed texts rather than computed ones, so previews look the same at any time.
    // Four rows match the cut in liveSignals.
    return {
        {"herbs-ready", "Herb patches ready", "Farming Guild", "12m ago", TodaySoftIconKind::routineHerbRun},
        {"contract-refreshed", "Contracts refreshed", "4 tasks available", "25m ago",
         TodaySoftIconKind::routineFarmingContract},
        {"daily-ready", "Daily rewards ready", "Ready to collect", "45m ago", TodaySoftIconKind::routineDailies},
        {"birdhouse-ready", "Bird House ready", "Fossil Island", "1h ago", TodaySoftIconKind::routineBirdhouseRun},
    };
}

std::vector<TodayProgressPreview> TodayDashboardRows::previewProgress() {
    // These ages are fixed as well, listed from the most recent to the oldest, as a real history
    // would read.
    return {
        {"herb-complete", "Herb Run Completed", "Catherby, Ardougne, Falador", "+180K GP", "2h ago",
         TodaySoftIconKind::routineHerbRun},
        {"birdhouses-claimed", "Bird Houses Claimed", "Fossil Island", "+6,200 Hunter XP", "3h ago",
         TodaySoftIconKind::routineBirdhouseRun},
        {"contract-complete", "Contract Completed", "Farming Guild", "+Seed pack", "Yesterday",
         TodaySoftIconKind::routineFarmingContract},
        {"daily-collected", "Daily Rewards Collected", "Varrock", "+Routine streak", "Yesterday",
         TodaySoftIconKind::routineDailies},
        {"farming-level", "Level Up", "Farming progress", "+34,448 XP", "2 days ago", TodaySoftIconKind::skillFarming},
    };
}

}  // namespace orvane
