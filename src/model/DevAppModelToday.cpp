// The Today read-outs of the application model: plain passes over the
// published lists, recomputed on every call.
#include <algorithm>

#include "events/EncounterCatalog.h"
#include "features/today/ReentryBrief.h"
#include "features/today/TodayReadouts.h"
#include "features/today/TodaySuggestionCatalog.h"
#include "features/today/TodaySuggestionEngine.h"
#include "features/today/TonightSessionPlanner.h"
#include "features/today/WeekInReview.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// Goals in other states are left out, and an empty list gives 0. weekInReview() and reentryBrief()
// both count through here, so their figures agree for the same goals.
std::int64_t todayActiveGoalCount(const std::vector<PlayerGoal>& goals) {
    return std::count_if(goals.begin(), goals.end(),
                         [](const PlayerGoal& goal) { return goal.state == GoalState::active; });
}

}  // namespace

std::optional<WeaknessSuggestion> DevAppModel::weaknessSuggestion() const {
    return TodayReadouts::weaknessSuggestion(attemptTrends_.attemptDetails(), mistakeEvents(), simResults(),
                                             mistakeKinds(), EncounterCatalog::bundled());
}

std::optional<std::set<std::string>> DevAppModel::capturedOwnedItemSlugs() const {
    // The gear item list is empty both when no snapshot exists and when the newest one holds no
    // items, so the separate flag is what tells the two cases apart.
    return TodayReadouts::capturedOwnedItemSlugs(latestGearItems(), !gearSnapshots().empty(), recentEvents(),
                                                 storedBankItemIDs(), items());
}

std::optional<SessionTickerStats> DevAppModel::currentSessionTicker(Instant now) const {
    return TodayReadouts::currentSessionTicker(sessions(), recentEvents(), loot(), deaths(), now);
}

std::optional<DeathRecord> DevAppModel::graveAssistantDeath() const {
    return TodayReadouts::graveAssistantDeath(deaths(), graveMinutes(), dismissedDeathID(), now());
}

std::vector<GrowTimer> DevAppModel::activeGrowTimers() const { return TodayReadouts::activeGrowTimers(growTimers()); }

std::optional<GrowTimer> DevAppModel::soonestActiveGrowTimer() const {
    return TodayReadouts::soonestActiveGrowTimer(growTimers());
}

std::vector<PlayerRoutine> DevAppModel::dueRoutines() const { return TodayReadouts::dueRoutines(routines()); }

std::optional<std::string> DevAppModel::menuBarCountdownText(Instant at) const {
    return TodayReadouts::menuBarCountdownText(growTimers(), at);
}

std::optional<TodaySuggestionRule> DevAppModel::todaySuggestion() const {
    const auto& catalog = TodaySuggestionCatalog::bundled();
    const TodaySuggestionContext context{.attempts = attemptTrends_.attempts(),
                                         .hasGearSnapshot = !gearSnapshots().empty()};
    return TodaySuggestionEngine::suggestion(catalog.rules, context);
}

std::optional<WeekInReviewSummary> DevAppModel::weekInReview() const {
    // Read once, so the Monday check, the dismissal key and the summary all refer to the same
    // instant even when a call falls close to midnight.
    const auto current = now();
    if (!WeekInReview::isMonday(current)) {
        return std::nullopt;
    }
    // The dismissal is remembered as a week key, not as a flag, so a key left from another week
    // does not match and hides nothing.
    if (weekInReviewDismissedWeekKey() == WeekInReview::weekKey(current)) {
        return std::nullopt;
    }
    auto summary =
        WeekInReview::build(current, snapshots(), loot(), deaths(), personalBests(), todayActiveGoalCount(goals()));
    // A week without anything to show gives no summary at all, so a caller never receives one
    // whose hasContent() is false.
    if (!summary || !summary->hasContent()) {
        return std::nullopt;
    }
    return summary;
}

Task<void> DevAppModel::dismissWeekInReview() {
    // Computed once, so the key published to hide the review and the key stored for the profile
    // name the same week.
    auto weekKey = WeekInReview::weekKey(now());
    // Hidden before anything is stored, so a failed write still hides it.
    weekInReviewDismissedWeekKey.set(weekKey);
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    auto write = context_.tryOnWorker([database, key = AppSettingsKey::weekReviewDismissed(*profileID, weekKey)] {
        database->setSettingValue("true", key);
    });
    co_await write;
}

std::optional<ReentryBriefSummary> DevAppModel::reentryBrief() const {
    std::optional<Instant> lastActivity;
    for (const auto& event : recentEvents()) {
        // Takes the maximum by comparing every event, so the result does not depend on the order
        // of the list.
        if (!lastActivity || event.receivedAt > *lastActivity) {
            lastActivity = event.receivedAt;
        }
    }
    if (!snapshots().empty()) {
        // Only the front snapshot is looked at, which gives the latest fetch as long as the list
        // is kept newest first.
        const auto fetchedAt = snapshots().front().fetchedAt;
        lastActivity = lastActivity ? std::max(*lastActivity, fetchedAt) : fetchedAt;
    }
    const auto current = now();
    // isAway() must answer false for an empty lastActivity, since the optional is dereferenced
    // without a further check once this test is passed.
    if (!ReentryBrief::isAway(lastActivity, current)) {
        return std::nullopt;
    }
    std::optional<PlayerSession> lastSession;
    if (!sessions().empty()) {
        lastSession = sessions().front().session;
    }
    std::int64_t ready = 0;
    std::int64_t active = 0;
    // Every ready timer is also counted as active. With three timers, one dismissed, one ready
    // exactly at current and one later, active ends at 2 and ready at 1.
    for (const auto& timer : growTimers()) {
        if (timer.isDismissed) {
            continue;
        }
        ++active;
        if (timer.readyAt <= current) {
            ++ready;
        }
    }
    return ReentryBrief::build(*lastActivity, std::move(lastSession), ready, active, todayActiveGoalCount(goals()));
}

std::vector<TonightSuggestion> DevAppModel::tonightSuggestions(std::int64_t minutes) const {
    TonightSessionInput input;
    input.durationMinutes = minutes;
    input.dueRoutines = dueRoutines();
    input.routineTemplates = routineTemplates();
    for (const auto& goal : goals()) {
        if (goal.state == GoalState::active) {
            input.activeGoals.push_back(goal);
        }
    }
    // Without a stored audit report the quick wins stay as the input was constructed, and the
    // planner works from the routines, templates and goals.
    if (const auto& audit = audit_.latestAuditReport()) {
        input.auditQuickWins = TonightSessionPlanner::flattenQuickWins(audit->report.quickWins);
    }
    return TonightSessionPlanner::suggest(input);
}

}  // namespace orvane
