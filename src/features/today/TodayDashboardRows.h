#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "features/goals/GoalSyncedFacts.h"
#include "features/today/TodayGoalPreview.h"
#include "features/today/TodayProgressPreview.h"
#include "features/today/TodayRoutinePreview.h"
#include "features/today/TodaySignalPreview.h"
#include "features/today/TodayTimerPreview.h"
#include "foundation/Instant.h"
#include "kit/TodaySoftIconKind.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/routines/PlayerRoutine.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

class LocalizedFormatter;

// The rows the Today dashboard's panels show, built from the model's lists,
// and the fixed sample rows of design-time previews.
class TodayDashboardRows {
public:
    TodayDashboardRows() = delete;

    // Due routines (not manual, not complete for this run), in the model's order.
    static std::vector<TodayRoutinePreview> routineRows(const std::vector<PlayerRoutine>& routines);
    // "bird" wins over "herb"; everything else is a daily.
    static TodaySoftIconKind routineIcon(const std::string& title);
    static std::optional<PlayerRoutine> expandedRoutine(const std::vector<PlayerRoutine>& routines,
                                                        const std::optional<std::string>& expandedID);
    // A click on the open routine closes it, on another one opens that instead.
    static std::optional<std::string> toggledExpansion(const std::optional<std::string>& expandedID,
                                                       const std::string& id);
    // With preview fixtures a click ticks the sample row instead; an unknown id changes nothing.
    static void togglePreviewRoutine(std::vector<TodayRoutinePreview>& rows, const std::string& id);

    // Every grow timer at `now`: the countdown truncated to whole seconds, "Ready" from its ready time.
    static std::vector<TodayTimerPreview> timerRows(const std::vector<GrowTimer>& timers, Instant now,
                                                    const LocalizedFormatter& formatter);
    // The first three active goals.
    static std::vector<TodayGoalPreview> liveGoals(const std::vector<PlayerGoal>& goals,
                                                   const HiscoreSnapshot* snapshot,
                                                   const std::vector<XPTableEntry>& xpTable,
                                                   const GoalSyncedFacts& synced = {});
    static TodayGoalPreview goalPreview(const PlayerGoal& goal, const HiscoreSnapshot* snapshot,
                                        const std::vector<XPTableEntry>& xpTable, const GoalSyncedFacts& synced = {});
    // The grow timers, then the recent events, cut to four.
    static std::vector<TodaySignalPreview> liveSignals(const std::vector<GrowTimer>& timers,
                                                       const std::vector<RawPlayerEvent>& events,
                                                       const std::string& modelRSN, Instant now,
                                                       const LocalizedFormatter& formatter);
    // "KILL_COUNT" reads "Kill Count"; no type reads "RuneLite event".
    static std::string eventTitle(const std::optional<std::string>& type);

    // The design-time samples; the goal samples take the snapshot's level of a skill of their name.
    static std::vector<TodayRoutinePreview> previewRoutines();
    static std::vector<TodayGoalPreview> previewGoals(const HiscoreSnapshot* snapshot);
    static std::vector<TodaySignalPreview> previewSignals();
    static std::vector<TodayProgressPreview> previewProgress();
};

}  // namespace orvane
