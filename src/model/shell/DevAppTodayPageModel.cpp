/*
 * Serves the Today page from the application model. The constructor ties the model's observable
 * values, including those of its hiscores, audit and attempt-trends parts, to one signal without a
 * payload, so a listener that hears it reads the getters again. The getters keep no copies of the
 * values here, so what they return is the model's state at the time of the call. Commands either
 * set an observable on the model, which comes back to the page through that signal, or return a
 * task. Focus on a routine travels apart from this, over its own signal and a getter that clears
 * what it reads.
 */
#include "model/shell/DevAppTodayPageModel.h"

#include "features/account/AccountPageContent.h"
#include "features/today/TodayReadouts.h"
#include "model/DevAppModel.h"

namespace orvane {

DevAppTodayPageModel::DevAppTodayPageModel(DevAppModel& model) : model_(model), planning_(model) {
    // The generic parameter lets one lambda observe values of many different types, and it ignores
    // the value it is given. It holds `this`, so the object must stay at one address while the
    // connections live.
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.profiles.observe(forward));
    connections_.push_back(model_.rsn.observe(forward));
    connections_.push_back(model_.currentSnapshot.observe(forward));
    connections_.push_back(model_.snapshots.observe(forward));
    connections_.push_back(model_.bosses.observe(forward));
    connections_.push_back(model_.xpTable.observe(forward));
    connections_.push_back(model_.goals.observe(forward));
    connections_.push_back(model_.bossKillCounts.observe(forward));
    connections_.push_back(model_.syncedLevels.observe(forward));
    connections_.push_back(model_.routines.observe(forward));
    connections_.push_back(model_.growTimers.observe(forward));
    connections_.push_back(model_.recentEvents.observe(forward));
    connections_.push_back(model_.launchIssue.observe(forward));
    connections_.push_back(model_.startupWarnings.observe(forward));
    // The hiscores and audit values belong to parts of the model and are observed there directly.
    // A new value read by a getter below needs its own line here, unless another observed signal
    // already reports its changes.
    connections_.push_back(model_.hiscores().fetchIssue.observe(forward));
    connections_.push_back(model_.hiscores().fetchNotice.observe(forward));
    connections_.push_back(model_.audit().latestAuditReport.observe(forward));
    connections_.push_back(model_.audit().isRunningAccountAudit.observe(forward));
    connections_.push_back(model_.graveMinutes.observe(forward));
    // What the read-outs are computed from.
    connections_.push_back(model_.sessions.observe(forward));
    connections_.push_back(model_.loot.observe(forward));
    connections_.push_back(model_.deaths.observe(forward));
    connections_.push_back(model_.personalBests.observe(forward));
    connections_.push_back(model_.dismissedDeathID.observe(forward));
    connections_.push_back(model_.weekInReviewDismissedWeekKey.observe(forward));
    connections_.push_back(model_.mistakeEvents.observe(forward));
    connections_.push_back(model_.simResults.observe(forward));
    connections_.push_back(model_.mistakeKinds.observe(forward));
    connections_.push_back(model_.gearSnapshots.observe(forward));
    connections_.push_back(model_.attemptTrendsModel().deathAttemptSuggestions.observe(forward));
    connections_.push_back(model_.attemptTrendsModel().attempts.observe(forward));
    connections_.push_back(model_.attemptTrendsModel().attemptDetails.observe(forward));
    // This signal carries no value, so it needs a lambda without parameters instead of `forward`.
    connections_.push_back(model_.objectWillChange.connect([this] { changed_.emit(); }));
    // Kept off `changed_`, so that a listener can treat a request to focus a routine differently
    // from a refresh. The signal does not say whether a routine was set or cleared;
    // `takeFocusedRoutineID` answers that.
    connections_.push_back(model_.focusedRoutineID.observe([this](const auto&) { focusChanged_.emit(); }));
}

bool DevAppTodayPageModel::usesPreviewFixtures() const { return model_.usesPreviewFixtures(); }

Instant DevAppTodayPageModel::now() const { return model_.now(); }

// Hands on a reference, as the other getters with reference return types do. A caller that needs
// the value beyond a later change to the model has to copy it.
const std::vector<PlayerProfile>& DevAppTodayPageModel::profiles() const { return model_.profiles(); }

const std::string& DevAppTodayPageModel::rsn() const { return model_.rsn(); }

std::optional<std::string> DevAppTodayPageModel::activeProfileRSN() const { return model_.activeProfileRSN(); }

const std::optional<HiscoreSnapshot>& DevAppTodayPageModel::currentSnapshot() const { return model_.currentSnapshot(); }

const std::vector<HiscoreSnapshot>& DevAppTodayPageModel::snapshots() const { return model_.snapshots(); }

const std::vector<GameBoss>& DevAppTodayPageModel::bosses() const { return model_.bosses(); }

const std::vector<XPTableEntry>& DevAppTodayPageModel::xpTable() const { return model_.xpTable(); }

GoalSyncedFacts DevAppTodayPageModel::goalSyncedFacts() const { return model_.goalSyncedFacts(); }

std::optional<HiscoresFetchNotice> DevAppTodayPageModel::fetchNotice() const { return model_.hiscores().fetchNotice(); }

const std::vector<PlayerGoal>& DevAppTodayPageModel::goals() const { return model_.goals(); }

const std::vector<PlayerRoutine>& DevAppTodayPageModel::routines() const { return model_.routines(); }

const std::vector<GrowTimer>& DevAppTodayPageModel::growTimers() const { return model_.growTimers(); }

const std::vector<RawPlayerEvent>& DevAppTodayPageModel::recentEvents() const { return model_.recentEvents(); }

const std::optional<std::string>& DevAppTodayPageModel::launchIssue() const { return model_.launchIssue(); }

const std::vector<PlayerDatabaseWarning>& DevAppTodayPageModel::startupWarnings() const {
    return model_.startupWarnings();
}

const std::optional<std::string>& DevAppTodayPageModel::fetchIssue() const { return model_.hiscores().fetchIssue(); }

const std::optional<StoredAuditReport>& DevAppTodayPageModel::latestAuditReport() const {
    return model_.audit().latestAuditReport();
}

bool DevAppTodayPageModel::isRunningAccountAudit() const { return model_.audit().isRunningAccountAudit(); }

std::int64_t DevAppTodayPageModel::graveMinutes() const { return model_.graveMinutes(); }

std::optional<ReentryBriefSummary> DevAppTodayPageModel::reentryBrief() const { return model_.reentryBrief(); }

std::optional<DeathRecord> DevAppTodayPageModel::graveAssistantDeath() const { return model_.graveAssistantDeath(); }

std::vector<DeathAttemptSuggestion> DevAppTodayPageModel::deathAttemptSuggestions() const {
    return model_.attemptTrendsModel().deathAttemptSuggestions();
}

std::optional<WeekInReviewSummary> DevAppTodayPageModel::weekInReview() const { return model_.weekInReview(); }

// Worked out here from four of the model's lists rather than asked of the model, so that this
// page's own memo can be passed along. The caller supplies the instant, which lets several
// read-outs of one refresh share the same time.
std::optional<SessionTickerStats> DevAppTodayPageModel::currentSessionTicker(Instant now) const {
    return TodayReadouts::currentSessionTicker(model_.sessions(), model_.recentEvents(), model_.loot(), model_.deaths(),
                                               now, derived_);
}

std::optional<TodaySuggestionRule> DevAppTodayPageModel::todaySuggestion() const { return model_.todaySuggestion(); }

std::optional<WeaknessSuggestion> DevAppTodayPageModel::weaknessSuggestion() const {
    return model_.weaknessSuggestion();
}

// Reads and clears in one step, so a request is acted on once: with "r1" focused, the first call
// returns "r1" and the next returns none.
std::optional<std::string> DevAppTodayPageModel::takeFocusedRoutineID() {
    // `auto` makes a copy, so the id survives the clearing below even where the accessor returns a
    // reference.
    auto focused = model_.focusedRoutineID();
    // The write is skipped when nothing is focused. Clearing goes through the observed value, so a
    // listener may be told and call this method again; that call finds nothing and ends there.
    if (focused) {
        model_.focusedRoutineID.set(std::nullopt);
    }
    return focused;
}

// The model holds one dismissed id, so dismissing "b" after "a" replaces "a". The observer in the
// constructor then refreshes the page.
void DevAppTodayPageModel::dismissDeath(const std::string& deathID) { model_.dismissedDeathID.set(deathID); }

void DevAppTodayPageModel::dismissStartupWarning(const std::string& message) {
    // The list is replaced as a whole instead of edited in place, because it is the `set` call
    // that observers hear about.
    model_.startupWarnings.set(AccountPageContent::withoutWarning(model_.startupWarnings(), message));
}

// Only raises the flag; no audit is started from here.
void DevAppTodayPageModel::presentAccountAudit() { model_.audit().isAccountAuditSheetPresented.set(true); }

// Returns the model's task as it is. No coroutine is created in this class, so the returned task
// does not depend on this object.
Task<void> DevAppTodayPageModel::fetchHiscoresManually() { return model_.fetchHiscoresManually(); }

Task<void> DevAppTodayPageModel::dismissWeekInReview() { return model_.dismissWeekInReview(); }

// Taken by value because a coroutine may suspend: the suggestion then lives in the coroutine frame
// and not in the caller's scope. The second argument is left empty, and any result of the awaited
// call is dropped.
Task<void> DevAppTodayPageModel::acceptDeathAttemptSuggestion(DeathAttemptSuggestion suggestion) {
    co_await model_.acceptDeathAttemptSuggestion(std::move(suggestion), std::nullopt);
}

Task<void> DevAppTodayPageModel::toggleRoutineStep(std::string routineID, std::string stepID) {
    // The ids are owned strings moved onward, so the caller's own strings need not outlive the
    // call.
    return model_.toggleRoutineStep(std::move(routineID), std::move(stepID));
}

Task<void> DevAppTodayPageModel::dismissGrowTimer(std::string id) { return model_.dismissGrowTimer(std::move(id)); }

Task<void> DevAppTodayPageModel::runAccountAudit() { return model_.runAccountAudit(); }

}  // namespace orvane
