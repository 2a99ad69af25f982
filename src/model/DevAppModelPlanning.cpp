// The planner's operations: goals, routines, timers, notification settings,
// the palette's planner actions and the two goal steps of the reload.
#include <algorithm>
#include <exception>

#include "features/codex/BossKillCountResolver.h"
#include "features/goals/GoalPaceCalculator.h"
#include "features/goals/GoalProgressCalculator.h"
#include "features/goals/GoalTemplateEvaluator.h"
#include "features/goals/ProgressConfidenceEvaluator.h"
#include "foundation/AppLog.h"
#include "foundation/GameDay.h"
#include "foundation/Json.h"
#include "foundation/LocalCalendar.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"
#include "model/DevAppModel.h"
#include "model/companion/PinnedNotesOrdering.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

// One set of the facts a template milestone is judged by, held as copies. Code that checks many
// milestones gathers it once, so they are all judged by the same state even if the published
// values change during an await.
struct DevAppModel::MilestoneFacts {
    std::optional<HiscoreSnapshot> snapshot;
    std::vector<GameBoss> bosses;
    BossKillCountResolver::SyncedCounts bossKillCounts;
    GoalTemplateEvaluator::Flags unlockOwnership;
    GoalTemplateEvaluator::Flags collectionLogFacts;
    std::set<std::string, std::less<>> completedQuestSlugs;
};

namespace {

constexpr std::string_view kGrowthTimerUnavailable = "That growth timer is unavailable or unverified.";
constexpr std::string_view kTearsOfGuthixSlug = "tears-of-guthix";
constexpr std::string_view kDailiesSlug = "dailies";
// Adding the dailies brings Tears of Guthix along; it is named on its own too,
// so a loop whose weekly routine was deleted gets it back.
constexpr std::string_view kCoreLoopSlugs[] = {"herb-run", "birdhouse-run", kDailiesSlug, kTearsOfGuthixSlug};

// Returns the first template with the slug, or null. The pointer leads into the given vector and
// is valid as long as that vector is neither changed nor destroyed.
const GameRoutineTemplate* planningTemplateFor(const std::vector<GameRoutineTemplate>& templates,
                                               std::string_view slug) {
    const auto found = std::find_if(templates.begin(), templates.end(), [&](const auto& t) { return t.slug == slug; });
    return found == templates.end() ? nullptr : &*found;
}

// A routine the player made without a template has no slug and so never matches.
bool planningHasRoutineFrom(const std::vector<PlayerRoutine>& routines, std::string_view slug) {
    return std::any_of(routines.begin(), routines.end(), [&](const auto& r) { return r.templateSlug == slug; });
}

// Joins the requirement to the note, since a player's routine step gets a single text for both.
// "Plant seeds" with the requirement "Level 9" becomes "Plant seeds · Requirement: Level 9".
std::string planningStepNote(const GameRoutineTemplateStep& step) {
    if (!step.requirementNote) {
        return step.note;
    }
    return step.note + " \u00B7 Requirement: " + *step.requirementNote;
}

const char* planningSwitchText(bool on) { return on ? "true" : "false"; }

// The goals read on a worker with the ticket that lets publishIfFresh place them among other
// reads.
struct GoalsRead {
    std::vector<PlayerGoal> goals;
    ReadOrder::Ticket ticket = 0;
};

}  // namespace

// --- Goals ---

Task<bool> DevAppModel::addGoal(PlayerGoal goal) {
    // Kept in a local so that the closure on the worker shares ownership and the database outlives
    // the write.
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return false;
    }
    // Cleared before the attempt, so a message seen afterwards does not stem from an earlier
    // action.
    context_.companionIssue.set(std::nullopt);
    auto create = context_.tryOnWorker([database, goal] { database->createGoal(goal); });
    if (!co_await create) {
        co_return false;
    }
    // Reloads for the profile named in the goal, which the caller sets, not for whichever profile
    // is active by now.
    co_await reloadCompanionData(goal.profileID);
    co_return true;
}

// Flips the milestone in the database and lets the reload bring the new state back; the published
// goals are not edited here, so a failed write leaves them as they were.
Task<void> DevAppModel::toggleMilestone(std::string goalID, std::string milestoneID) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    auto toggle =
        context_.tryOnWorker([database, goalID, milestoneID] { database->toggleGoalMilestone(goalID, milestoneID); });
    if (co_await toggle) {
        co_await reloadCompanionData(*profileID);
    }
}

// Works out the current value from the snapshot and the synced facts first and hands it to the
// pace calculation, so the pace and the progress display start from the same number. Without a
// snapshot a null pointer is passed and the synced facts remain.
GoalPaceState DevAppModel::pace(const PlayerGoal& goal, Instant now) const {
    const auto& snapshot = currentSnapshot();
    const auto current =
        GoalProgressCalculator::progress(goal, snapshot ? &*snapshot : nullptr, xpTable(), goalSyncedFacts()).current;
    return GoalPaceCalculator::pace(goal, snapshots(), now, xpTable(), LocalCalendar::system(), current);
}

// Gathers the synced kill counts and levels in containers of their own.
// completeReachedGoalsIfNeeded relies on this, as it goes on using them after it has suspended.
GoalSyncedFacts DevAppModel::goalSyncedFacts() const {
    GoalSyncedFacts facts;
    facts.bossKillCounts.insert(bossKillCounts().begin(), bossKillCounts().end());
    facts.levels.insert(syncedLevels().begin(), syncedLevels().end());
    facts.bosses = bosses();
    return facts;
}

std::optional<ProgressConfidenceAssessment> DevAppModel::progressConfidence(const PlayerGoal& goal, Instant now) const {
    return ProgressConfidenceEvaluator::assess(goal, snapshots(), recentEvents(), bosses(), now, xpTable(),
                                               LocalCalendar::system());
}

// Returns copies in the order of the content pack; a slug without drops gives an empty list.
std::vector<GameDrop> DevAppModel::dropsFor(const std::string& bossSlug) const {
    std::vector<GameDrop> matching;
    for (const auto& drop : content_.drops()) {
        if (drop.bossSlug == bossSlug) {
            matching.push_back(drop);
        }
    }
    return matching;
}

std::optional<std::int64_t> DevAppModel::bossKillCount(const GameBoss& boss) const {
    const auto& counts = bossKillCounts();
    // The published counts are copied into the resolver's own container type before the lookup.
    const BossKillCountResolver::SyncedCounts synced(counts.begin(), counts.end());
    const auto& snapshot = currentSnapshot();
    return BossKillCountResolver::count(boss.slug, bosses(), snapshot ? &*snapshot : nullptr, synced);
}

// Copies everything, which is why callers that check several milestones should call it once and
// pass the result on.
DevAppModel::MilestoneFacts DevAppModel::milestoneFacts() const {
    MilestoneFacts facts;
    facts.snapshot = currentSnapshot();
    facts.bosses = bosses();
    facts.bossKillCounts.insert(bossKillCounts().begin(), bossKillCounts().end());
    facts.unlockOwnership.insert(unlockOwnership().begin(), unlockOwnership().end());
    facts.collectionLogFacts.insert(collectionLogFacts().begin(), collectionLogFacts().end());
    // Held in a local so that both iterators below come from the same object, even if the call
    // returns a new one each time.
    const auto quests = completedQuestSlugs();
    facts.completedQuestSlugs.insert(quests.begin(), quests.end());
    return facts;
}

// For loops over milestones, with facts gathered beforehand. A missing snapshot is passed as null.
bool DevAppModel::milestoneIsComplete(const GameGoalTemplateMilestone& milestone, const MilestoneFacts& facts) const {
    return GoalTemplateEvaluator::isComplete(milestone, facts.snapshot ? &*facts.snapshot : nullptr, facts.bosses,
                                             facts.bossKillCounts, facts.unlockOwnership, facts.collectionLogFacts,
                                             facts.completedQuestSlugs);
}

// For a single check: gathers all the facts again on each call.
bool DevAppModel::milestoneIsComplete(const GameGoalTemplateMilestone& milestone) const {
    return milestoneIsComplete(milestone, milestoneFacts());
}

// Builds a goal from the template, ticks the milestones that are already met and stores it through
// the other overload, which also reloads.
Task<void> DevAppModel::addGoal(GameGoalTemplate goalTemplate) {
    const auto profileID = activeProfileID();
    if (!profileID) {
        co_return;
    }
    const auto facts = milestoneFacts();
    PlayerGoal goal;
    goal.id = randomUuidText();
    goal.profileID = *profileID;
    // syncTemplateGoalMilestones looks at custom goals alone, so with another type the milestones
    // would not be ticked later.
    goal.type = GoalType::custom;
    goal.title = goalTemplate.name;
    goal.state = GoalState::active;
    // Places the goal after the existing ones: with 3 goals, numbered 0 to 2, it gets 3.
    goal.sort = static_cast<std::int64_t>(goals().size());
    goal.createdAt = context_.now();
    for (const auto& milestone : goalTemplate.milestones) {
        // Keeps the template's milestone id instead of making a new one, because the later sync
        // finds the template milestone by that id.
        goal.milestones.push_back({.id = milestone.id,
                                   .title = milestone.title,
                                   .isDone = milestoneIsComplete(milestone, facts),
                                   .sort = milestone.sort});
    }
    co_await addGoal(std::move(goal));
}

// --- Routines ---

Task<bool> DevAppModel::addRoutine(PlayerRoutine routine) {
    // Stores the routine as given and then reloads its profile. False means that nothing was
    // stored, either for lack of a database or because the write failed.
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return false;
    }
    context_.companionIssue.set(std::nullopt);
    auto create = context_.tryOnWorker([database, routine] { database->createRoutine(routine); });
    if (!co_await create) {
        co_return false;
    }
    co_await reloadCompanionData(routine.profileID);
    co_return true;
}

// Turns a template into a routine for the active profile and stores it through the other overload.
// Adding the dailies may add a second routine after it.
Task<void> DevAppModel::addRoutine(GameRoutineTemplate routineTemplate) {
    const auto profileID = activeProfileID();
    if (!profileID) {
        co_return;
    }
    PlayerRoutine routine;
    routine.id = randomUuidText();
    routine.profileID = *profileID;
    routine.title = routineTemplate.title;
    routine.emoji = routineTemplate.emoji;
    routine.cadence = routineTemplate.cadence;
    routine.weeklyResetDay = routineTemplate.weeklyResetDay;
    // The link back to the template: startTimer finds the timer kind through it, and the checks
    // for routines already added compare it.
    routine.templateSlug = routineTemplate.slug;
    routine.sort = static_cast<std::int64_t>(routines().size());
    // The run starts on the game day of the present moment, not on the local calendar date.
    routine.currentRunKey = GameDay::key(context_.now());
    for (const auto& step : routineTemplate.steps) {
        // Steps get new ids, unlike the milestones of a template goal, so adding the same template
        // twice gives steps that can be told apart.
        routine.steps.push_back({.id = randomUuidText(),
                                 .title = step.title,
                                 .note = planningStepNote(step),
                                 .itemsNote = step.itemsNote,
                                 .locationHint = step.locationHint,
                                 .sort = step.sort,
                                 .isDone = false});
    }
    co_await addRoutine(std::move(routine));
    // Checked after the add has reloaded the routines, so a weekly routine the profile already has
    // is not added twice.
    if (routineTemplate.slug != kDailiesSlug || planningHasRoutineFrom(routines(), kTearsOfGuthixSlug)) {
        co_return;
    }
    if (const auto* tears = planningTemplateFor(routineTemplates(), kTearsOfGuthixSlug)) {
        // Calls this function again for the second template. Its slug is not that of the dailies,
        // so the recursion ends there.
        co_await addRoutine(*tears);
    }
}

// Adds the routines of the core loop that are still missing, one at a time, so calling it again
// fills gaps without making duplicates. When the dailies have brought the weekly routine along,
// its own pass finds it present and skips it.
Task<void> DevAppModel::addCoreLoopRoutines() {
    for (const auto slug : kCoreLoopSlugs) {
        // Each add reloads, so the list is read afresh for every slug.
        if (planningHasRoutineFrom(routines(), slug)) {
            continue;
        }
        const auto* found = planningTemplateFor(routineTemplates(), slug);
        if (!found) {
            context_.companionIssue.set("The bundled " + std::string(slug) + " routine template is unavailable.");
            // A missing template ends the loop: routines added so far stay, and later slugs are
            // not tried.
            co_return;
        }
        co_await addRoutine(*found);
    }
}

// Saves an edited routine and reloads the profile named in it. When the write fails, the published
// list keeps the routine as it was.
Task<void> DevAppModel::replaceRoutine(PlayerRoutine routine) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    auto replace = context_.tryOnWorker([database, routine] { database->replaceRoutine(routine); });
    if (co_await replace) {
        co_await reloadCompanionData(routine.profileID);
    }
}

Task<void> DevAppModel::deleteRoutine(std::string id) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    const auto& list = routines();
    const auto routine = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id == id; });
    // Title, cadence and reset day are copied now, because the list can be replaced during the
    // delete and they are needed afterwards to switch off the notice. A routine not in the list is
    // still deleted by its id, with default values for the rest.
    PlayerRoutine deleted;
    deleted.id = id;
    if (routine != list.end()) {
        deleted = *routine;
    }
    context_.companionIssue.set(std::nullopt);
    auto remove = context_.tryOnWorker([database, id] { database->deleteRoutine(id); });
    if (!co_await remove) {
        // The routine still exists after a failed delete, so its notice is left in place.
        co_return;
    }
    // Once the routine is gone no control is left to stop its repeating notice.
    notifications_.scheduler().setResetNotification(deleted.id, deleted.title, deleted.cadence, deleted.weeklyResetDay,
                                                    false, notificationPreferences());
    co_await reloadCompanionData(*profileID);
}

// --- Timers and notifications ---

Task<void> DevAppModel::addGrowTimer(std::string label, std::int64_t minutes, std::string kind) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    // Read once, so the start and the ready time are measured from the same moment.
    const auto now = context_.now();
    context_.companionIssue.set(std::nullopt);
    // The ready time is the start plus the minutes as seconds: 80 minutes give 4800 seconds.
    const GrowTimer timer{.id = randomUuidText(),
                          .profileID = *profileID,
                          .kind = std::move(kind),
                          .label = std::move(label),
                          .startedAt = now,
                          .readyAt = now + std::chrono::seconds(minutes * 60)};
    auto create = context_.tryOnWorker([database, timer] { database->createGrowTimer(timer); });
    if (!co_await create) {
        co_return;
    }
    // Scheduled after the timer is stored, so a failed write leaves no notice for a timer that
    // does not exist. The call also yields the current permission, which is published here.
    notifications_.notificationPermission.set(notifications_.scheduler().schedule(timer, notificationPreferences()));
    // The permission may have changed with the call above; when it is allowed, the notices for
    // routine resets are rescheduled too.
    if (notifications_.notificationPermission() == OrvaneNotificationPermission::allowed) {
        co_await rescheduleResetNotifications();
    }
    co_await reloadCompanionData(*profileID);
}

// Starts a timer with the label and duration listed for the kind.
Task<void> DevAppModel::startGrowthTimer(std::string kind) {
    const auto& times = growthTimes();
    const auto growth = std::find_if(times.begin(), times.end(), [&](const auto& g) { return g.kind == kind; });
    // An unknown kind, an unverified entry and one without minutes are all refused with the same
    // message; the check also has to come before the minutes are read.
    if (growth == times.end() || !growth->isVerified || !growth->minutes) {
        context_.companionIssue.set(std::string(kGrowthTimerUnavailable));
        co_return;
    }
    // Copied before the await, since the entry lies in a list that may be replaced while the timer
    // is being stored.
    const auto label = growth->label;
    const auto minutes = *growth->minutes;
    co_await addGrowTimer(label, minutes, std::move(kind));
}

// Follows the routine's template to its timer kind. A routine without a template, with one that is
// no longer listed, or with one that has no timer does nothing and shows no message.
Task<void> DevAppModel::startTimer(PlayerRoutine routine) {
    if (!routine.templateSlug) {
        co_return;
    }
    const auto* found = planningTemplateFor(routineTemplates(), *routine.templateSlug);
    if (!found || !found->timerKind) {
        co_return;
    }
    const auto kind = *found->timerKind;
    co_await startGrowthTimer(kind);
}

Task<void> DevAppModel::dismissGrowTimer(std::string id) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    // The notice goes whatever the store then does.
    notifications_.scheduler().cancelTimer(id);
    auto dismiss = context_.tryOnWorker([database, id] { database->dismissGrowTimer(id); });
    // If the dismissal could not be stored, there is no reload and the timer stays in the
    // published list.
    if (co_await dismiss) {
        co_await reloadCompanionData(*profileID);
    }
}

// Saves the choice first and changes the set and the scheduler after that succeeded, so a failed
// write leaves the switch and the notice as they were.
Task<void> DevAppModel::setResetNotification(PlayerRoutine routine, bool enabled) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto write = context_.tryOnWorker([database, enabled, key = AppSettingsKey::routineResetNotification(routine.id)] {
        database->setSettingValue(planningSwitchText(enabled), key);
    });
    if (!co_await write) {
        co_return;
    }
    // Read after the await, so that another routine's switch changed during the write is kept when
    // the set is published.
    auto enabledIDs = notifications_.resetNotificationRoutineIDs();
    if (enabled) {
        enabledIDs.insert(routine.id);
    } else {
        enabledIDs.erase(routine.id);
    }
    notifications_.resetNotificationRoutineIDs.set(std::move(enabledIDs));
    // Called for both directions; the flag tells the scheduler whether the notice is wanted or to
    // be removed.
    notifications_.scheduler().setResetNotification(routine.id, routine.title, routine.cadence, routine.weeklyResetDay,
                                                    enabled, notificationPreferences());
}

Task<void> DevAppModel::setNotificationsEnabled(bool enabled) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // Published before the write, unlike the switch of a single routine, so the control follows at
    // once. Scheduled notices are changed after the value is stored.
    notifications_.notificationsEnabled.set(enabled);
    auto write = context_.tryOnWorker([database, enabled] {
        database->setSettingValue(planningSwitchText(enabled), std::string(AppSettingsKey::notificationsEnabled));
    });
    if (co_await write) {
        co_await applyNotificationPreferences();
    }
}

Task<void> DevAppModel::setQuietHours(std::string start, std::string end) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // Both ends are published together, ahead of the two writes. The end is written once the start
    // is stored, and the notices are reapplied after both succeeded, so they are not rescheduled
    // for a half-saved pair.
    notifications_.quietHoursStart.set(start);
    notifications_.quietHoursEnd.set(end);
    auto writeStart = context_.tryOnWorker(
        [database, start] { database->setSettingValue(start, std::string(AppSettingsKey::quietHoursStart)); });
    if (!co_await writeStart) {
        co_return;
    }
    auto writeEnd = context_.tryOnWorker(
        [database, end] { database->setSettingValue(end, std::string(AppSettingsKey::quietHoursEnd)); });
    if (co_await writeEnd) {
        co_await applyNotificationPreferences();
    }
}

// Brings the scheduled notices in line with the present settings, after the main switch or the
// quiet hours have changed.
Task<void> DevAppModel::applyNotificationPreferences() {
    const auto now = context_.now();
    auto& scheduler = notifications_.scheduler();
    // A copy, so the walk does not depend on the published list staying the same.
    const auto timers = growTimers();
    if (notifications_.notificationsEnabled()) {
        for (const auto& timer : timers) {
            // Dismissed timers and those already due get no notice; one that is ready exactly now
            // counts as due.
            if (timer.isDismissed || timer.readyAt <= now) {
                continue;
            }
            notifications_.notificationPermission.set(scheduler.schedule(timer, notificationPreferences()));
        }
        co_await rescheduleResetNotifications();
        co_return;
    }
    // With notifications off, every timer in the list is cancelled, dismissed ones included.
    for (const auto& timer : timers) {
        scheduler.cancelTimer(timer.id);
    }
    // The switches stay, so switching back on restores the same notices.
    for (const auto& routine : routines()) {
        // Routines whose switch is off have no notice to remove, so they are passed over.
        if (notifications_.resetNotificationRoutineIDs().contains(routine.id)) {
            scheduler.setResetNotification(routine.id, routine.title, routine.cadence, routine.weeklyResetDay, false,
                                           notificationPreferences());
        }
    }
}

// --- Planner actions ---

Task<void> DevAppModel::toggleRoutineStep(std::string routineID, std::string stepID) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    // Looked up in the published list because the run key comes from there; an unknown routine
    // ends the call without a write.
    const auto& list = routines();
    const auto routine = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id == routineID; });
    if (routine == list.end()) {
        co_return;
    }
    // The run the player sees, even when a game day turned since it loaded.
    const auto runDate = routine->currentRunKey;
    context_.companionIssue.set(std::nullopt);
    // The run key names the run to change, while the time records when the step was toggled; the
    // two may fall on different game days.
    auto toggle = context_.tryOnWorker([database, routineID, stepID, runDate, time = context_.now()] {
        database->toggleRoutineStep(routineID, stepID, runDate, time);
    });
    if (co_await toggle) {
        co_await reloadCompanionData(*profileID);
    }
}

// Creates a note that is pinned from the start and puts it first, both in the list and in the
// pinned order. A body of nothing but whitespace is ignored, yet the stored text keeps its
// surrounding spaces.
Task<void> DevAppModel::createStandaloneNote(std::string body) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID || whitespace::trim(body).empty()) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    const auto time = context_.now();
    PlayerNote note;
    note.id = randomUuidText();
    note.profileID = *profileID;
    note.bodyMarkdown = std::move(body);
    note.isPinnedToday = true;
    note.createdAt = time;
    note.updatedAt = time;
    // The note returned by the database is the one published, so the list shows what was stored.
    auto create = context_.tryOnWorker([database, note] { return database->createNote(note); });
    auto stored = co_await create;
    if (!stored) {
        co_return;
    }
    // The list is updated in place of a reload, with the new note at the front.
    auto list = notes();
    list.insert(list.begin(), *stored);
    notes.set(list);
    // The new id leads: an order of a, b becomes new, a, b. setNotePinnedToday appends instead.
    std::vector<std::string> candidate{stored->id};
    const auto& current = pinnedNotesOrder();
    candidate.insert(candidate.end(), current.begin(), current.end());
    std::vector<std::string> pinned;
    // The ids are taken from the updated list, so the new note is among the pinned ones when the
    // order is reconciled.
    for (const auto& entry : list) {
        if (entry.isPinnedToday) {
            pinned.push_back(entry.id);
        }
    }
    co_await persistPinnedNotesOrder(PinnedNotesOrdering::reconciled(candidate, pinned), *profileID);
}

// --- Reload steps ---

Task<void> DevAppModel::completeReachedGoalsIfNeeded(std::string profileID) {
    // Marks active goals as completed once their progress is full, then reads the goals again if
    // at least one write succeeded.
    const auto database = context_.playerDatabase;
    // A copy, because the published goals can be replaced while the walk is suspended in a write.
    const auto list = goals();
    if (!database || list.empty()) {
        co_return;
    }
    // Taken once: the walk suspends at every write.
    const auto snapshot = currentSnapshot();
    const auto table = xpTable();
    const auto synced = goalSyncedFacts();
    bool wrote = false;
    for (const auto& goal : list) {
        if (goal.state != GoalState::active) {
            continue;
        }
        const auto progress = GoalProgressCalculator::progress(goal, snapshot ? &*snapshot : nullptr, table, synced);
        // A fraction of 1.0 or more completes the goal; 0.99 leaves it active.
        if (progress.fraction < 1.0) {
            continue;
        }
        auto complete = context_.tryOnWorker([database, id = goal.id, time = context_.now()] {
            database->setGoalState(id, GoalState::completed, time);
        });
        // A goal whose write fails is passed over and the walk goes on to the next one.
        if (co_await complete) {
            wrote = true;
        }
    }
    if (!wrote) {
        co_return;
    }
    // A separate read that takes its ticket before the fetch, so publishIfFresh can compare it
    // with reads started meanwhile.
    auto read = context_.tryOnWorker([database, profileID, order = context_.readOrder] {
        GoalsRead result;
        result.ticket = order->take();
        result.goals = database->fetchGoals(profileID);
        return result;
    });
    if (auto fresh = co_await read) {
        context_.publishIfFresh(companion_.goals, std::move(fresh->goals), fresh->ticket);
    }
}

Task<void> DevAppModel::syncTemplateGoalMilestones(std::string profileID) {
    // Ticks the milestones of template goals that the facts now show as met. It never unticks one,
    // so a milestone stays done even if later facts no longer bear it out.
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // The first template milestone of each id decides.
    std::map<std::string, const GameGoalTemplateMilestone*, std::less<>> byID;
    // Must stay alive as long as the map, which holds pointers to the milestones inside this copy;
    // published templates may be replaced during the awaits.
    const auto templates = goalTemplates();
    for (const auto& goalTemplate : templates) {
        for (const auto& milestone : goalTemplate.milestones) {
            byID.emplace(milestone.id, &milestone);
        }
    }
    const auto list = goals();
    if (byID.empty() || list.empty()) {
        co_return;
    }
    // Gathered at the first milestone that needs checking and then reused, so a reload with
    // nothing open does not pay for the copies.
    std::optional<MilestoneFacts> facts;
    // Notes that a write was tried, not that it succeeded, so the goals are read again even when
    // some of the ticks failed.
    bool attempted = false;
    for (const auto& goal : list) {
        if (goal.type != GoalType::custom) {
            continue;
        }
        for (const auto& milestone : goal.milestones) {
            if (milestone.isDone) {
                continue;
            }
            const auto found = byID.find(milestone.id);
            // Milestones made by the player have no template entry, and manual ones are left for
            // the player to tick.
            if (found == byID.end() || found->second->requirements.manual) {
                continue;
            }
            if (!facts) {
                facts = milestoneFacts();
            }
            if (!milestoneIsComplete(*found->second, *facts)) {
                continue;
            }
            attempted = true;
            // A failed tick is tried again by the next reload; nothing to tell the player.
            try {
                // Uses the variant that throws, so the failure is caught and logged here and the
                // loop continues with the next milestone.
                auto tick = context_.onWorker([database, goalID = goal.id, milestoneID = milestone.id] {
                    database->setGoalMilestoneDone(goalID, milestoneID);
                });
                co_await tick;
            } catch (const std::exception& error) {
                AppLog::warning("Goals", std::string("Template milestone tick not stored: ") + error.what());
            }
        }
    }
    if (!attempted) {
        co_return;
    }
    // Stays empty when the read fails, in which case the goals published before are kept.
    std::optional<GoalsRead> fresh;
    try {
        auto read = context_.onWorker([database, profileID, order = context_.readOrder] {
            GoalsRead result;
            result.ticket = order->take();
            result.goals = database->fetchGoals(profileID);
            return result;
        });
        fresh = co_await read;
    } catch (const std::exception& error) {
        // The next reload publishes them; the log keeps why this one did not.
        AppLog::warning("Goals", std::string("Goals not read after the milestone ticks: ") + error.what());
    }
    if (fresh) {
        context_.publishIfFresh(companion_.goals, std::move(fresh->goals), fresh->ticket);
    }
}

}  // namespace orvane
