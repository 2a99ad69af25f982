#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "features/goals/GoalSyncedFacts.h"
#include "features/hiscores/HiscoresFetchNotice.h"
#include "features/mistakes/WeaknessSuggestion.h"
#include "features/sessions/SessionTickerStats.h"
#include "features/today/ReentryBriefSummary.h"
#include "features/today/TodaySuggestionRule.h"
#include "features/today/WeekInReviewSummary.h"
#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/audit/StoredAuditReport.h"
#include "records/content/GameBoss.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/loot/DeathRecord.h"
#include "records/mistakes/DeathAttemptSuggestion.h"
#include "records/profiles/PlayerProfile.h"
#include "records/routines/PlayerRoutine.h"
#include "records/timers/GrowTimer.h"
#include "storage/player/PlayerDatabaseWarning.h"

namespace orvane {

class TodayPlanningModel;

// What the Today page reads of the application model and asks of it.
// Everything here lives on the main thread; the lists are the model's own
// published values, valid until the next change.
class TodayPageModel {
public:
    virtual ~TodayPageModel() = default;

    virtual bool usesPreviewFixtures() const = 0;
    // Tonight's plan, the loop setup banner and the pinned notes.
    virtual TodayPlanningModel& planning() = 0;
    virtual Instant now() const = 0;

    virtual const std::vector<PlayerProfile>& profiles() const = 0;
    virtual const std::string& rsn() const = 0;
    virtual std::optional<std::string> activeProfileRSN() const = 0;
    virtual const std::optional<HiscoreSnapshot>& currentSnapshot() const = 0;
    // Newest first.
    virtual const std::vector<HiscoreSnapshot>& snapshots() const = 0;
    virtual const std::vector<GameBoss>& bosses() const = 0;
    virtual const std::vector<XPTableEntry>& xpTable() const = 0;
    virtual const std::vector<PlayerGoal>& goals() const = 0;
    // What goals count beside the hiscores; nothing by default.
    virtual GoalSyncedFacts goalSyncedFacts() const { return {}; }
    virtual const std::vector<PlayerRoutine>& routines() const = 0;
    virtual const std::vector<GrowTimer>& growTimers() const = 0;
    virtual const std::vector<RawPlayerEvent>& recentEvents() const = 0;
    virtual const std::optional<std::string>& launchIssue() const = 0;
    virtual const std::vector<PlayerDatabaseWarning>& startupWarnings() const = 0;
    virtual const std::optional<std::string>& fetchIssue() const = 0;
    // The same failure with its attempt time and retry moment; none by default.
    virtual std::optional<HiscoresFetchNotice> fetchNotice() const { return std::nullopt; }
    virtual const std::optional<StoredAuditReport>& latestAuditReport() const = 0;
    virtual bool isRunningAccountAudit() const = 0;
    virtual std::int64_t graveMinutes() const = 0;

    // The read-outs, computed afresh on every call.
    virtual std::optional<ReentryBriefSummary> reentryBrief() const = 0;
    virtual std::optional<DeathRecord> graveAssistantDeath() const = 0;
    virtual std::vector<DeathAttemptSuggestion> deathAttemptSuggestions() const = 0;
    virtual std::optional<WeekInReviewSummary> weekInReview() const = 0;
    virtual std::optional<SessionTickerStats> currentSessionTicker(Instant now) const = 0;
    virtual std::optional<TodaySuggestionRule> todaySuggestion() const = 0;
    virtual std::optional<WeaknessSuggestion> weaknessSuggestion() const = 0;

    // A routine another screen asked Today to open: read and cleared at once.
    virtual std::optional<std::string> takeFocusedRoutineID() = 0;
    // Emitted when such a request is set (or cleared).
    virtual Signal<>& focusedRoutineChanged() = 0;

    // Hides the grave card of that death.
    virtual void dismissDeath(const std::string& deathID) = 0;
    // Removes every start-up warning with this message, in memory.
    virtual void dismissStartupWarning(const std::string& message) = 0;
    // Presents the account audit sheet the window hosts.
    virtual void presentAccountAudit() = 0;
    virtual Task<void> fetchHiscoresManually() = 0;
    virtual Task<void> dismissWeekInReview() = 0;
    // Logs the death as an attempt; the trends reload under no encounter.
    virtual Task<void> acceptDeathAttemptSuggestion(DeathAttemptSuggestion suggestion) = 0;
    virtual Task<void> toggleRoutineStep(std::string routineID, std::string stepID) = 0;
    virtual Task<void> dismissGrowTimer(std::string id) = 0;
    virtual Task<void> runAccountAudit() = 0;

    // Emitted whenever anything above may read differently.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
