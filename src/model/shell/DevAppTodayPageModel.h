/*
 * Declares the adapter through which the Today page sees the application model. It owns the
 * signals it emits, the connections that feed them and a nested model for the planning part of the
 * page, while the application model is only referred to. Because of that the application model has
 * to outlive this object.
 */
#pragma once

#include <vector>

#include "events/DerivedEventMemo.h"
#include "features/today/TodayPageModel.h"
#include "model/shell/DevAppTodayPlanningModel.h"

namespace orvane {

// A forward declaration is enough for a reference member. It keeps the large model header out of
// this one, which is why the methods that touch the model are defined in the source file.
class DevAppModel;

// The Today page over the application model: its published values passed
// through, its read-outs and operations called as they are.
class DevAppTodayPageModel : public TodayPageModel {
public:
    explicit DevAppTodayPageModel(DevAppModel& model);

    bool usesPreviewFixtures() const override;
    // Returns the owned member, so the reference is valid as long as this object is. The planning
    // model has a `changed` signal of its own, separate from the one below.
    TodayPlanningModel& planning() override { return planning_; }
    Instant now() const override;

    const std::vector<PlayerProfile>& profiles() const override;
    const std::string& rsn() const override;
    std::optional<std::string> activeProfileRSN() const override;
    const std::optional<HiscoreSnapshot>& currentSnapshot() const override;
    const std::vector<HiscoreSnapshot>& snapshots() const override;
    const std::vector<GameBoss>& bosses() const override;
    const std::vector<XPTableEntry>& xpTable() const override;
    GoalSyncedFacts goalSyncedFacts() const override;
    std::optional<HiscoresFetchNotice> fetchNotice() const override;
    const std::vector<PlayerGoal>& goals() const override;
    const std::vector<PlayerRoutine>& routines() const override;
    const std::vector<GrowTimer>& growTimers() const override;
    const std::vector<RawPlayerEvent>& recentEvents() const override;
    const std::optional<std::string>& launchIssue() const override;
    const std::vector<PlayerDatabaseWarning>& startupWarnings() const override;
    const std::optional<std::string>& fetchIssue() const override;
    const std::optional<StoredAuditReport>& latestAuditReport() const override;
    bool isRunningAccountAudit() const override;
    std::int64_t graveMinutes() const override;

    std::optional<ReentryBriefSummary> reentryBrief() const override;
    std::optional<DeathRecord> graveAssistantDeath() const override;
    std::vector<DeathAttemptSuggestion> deathAttemptSuggestions() const override;
    std::optional<WeekInReviewSummary> weekInReview() const override;
    std::optional<SessionTickerStats> currentSessionTicker(Instant now) const override;
    std::optional<TodaySuggestionRule> todaySuggestion() const override;
    std::optional<WeaknessSuggestion> weaknessSuggestion() const override;

    // Not const, unlike the getters above: reading the id also clears it in the model.
    std::optional<std::string> takeFocusedRoutineID() override;
    Signal<>& focusedRoutineChanged() override { return focusChanged_; }

    void dismissDeath(const std::string& deathID) override;
    void dismissStartupWarning(const std::string& message) override;
    void presentAccountAudit() override;
    Task<void> fetchHiscoresManually() override;
    Task<void> dismissWeekInReview() override;
    Task<void> acceptDeathAttemptSuggestion(DeathAttemptSuggestion suggestion) override;
    Task<void> toggleRoutineStep(std::string routineID, std::string stepID) override;
    Task<void> dismissGrowTimer(std::string id) override;
    Task<void> runAccountAudit() override;

    Signal<>& changed() override { return changed_; }

private:
    DevAppModel& model_;
    // Today rebuilds its ticker after every post over the same recent events.
    mutable DerivedEventMemo derived_;
    // Built from the same application model, so both adapters show the same state.
    DevAppTodayPlanningModel planning_;
    Signal<> changed_;
    Signal<> focusChanged_;
    // Declared last and therefore destroyed first, while the signals that the observers emit into
    // still exist. Keep it below them.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
