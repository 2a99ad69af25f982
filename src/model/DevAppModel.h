#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "features/attempts/AttemptTrendsModel.h"
#include "features/attempts/ManualAttemptEntry.h"
#include "features/attempts/ManualAttemptSaveResult.h"
#include "features/codex/BossReadinessAssessment.h"
#include "features/codex/CAPlannerModel.h"
#include "features/codex/CAPlannerSummary.h"
#include "features/codex/CAPluginReport.h"
#include "features/codex/DryStreakInsight.h"
#include "features/dps/DpsCalculatorModel.h"
#include "features/goals/GoalPaceState.h"
#include "features/goals/GoalSyncedFacts.h"
#include "features/mistakes/WeaknessSuggestion.h"
#include "features/practice/PracticeDrillReviews.h"
#include "features/practice/PracticeTrainersModel.h"
#include "features/sessions/SessionTickerStats.h"
#include "features/settings/DebugReport.h"
#include "features/settings/DiagnosticsSnapshot.h"
#include "features/today/ReentryBriefSummary.h"
#include "features/today/TodaySuggestionRule.h"
#include "features/today/TonightSuggestion.h"
#include "features/today/WeekInReviewSummary.h"
#include "foundation/BundledResources.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModelCollaborators.h"
#include "model/DevAppModelMode.h"
#include "model/audit/AuditModel.h"
#include "model/captures/CapturesModel.h"
#include "model/companion/CompanionModel.h"
#include "model/content/ContentModel.h"
#include "model/content/ItemCatalogLookups.h"
#include "model/context/ModelContext.h"
#include "model/facts/FactsModel.h"
#include "model/hiscores/HiscoresModel.h"
#include "model/ingest/IngestModel.h"
#include "model/ingest/JournalImportModel.h"
#include "model/ingest/UnknownNamesModel.h"
#include "model/mistakes/MistakesModel.h"
#include "model/money/MoneyMakingModel.h"
#include "model/navigation/NavigationModel.h"
#include "model/notifications/NotificationsModel.h"
#include "model/preferences/PreferencesModel.h"
#include "model/prices/PricesModel.h"
#include "model/profiles/ProfilesModel.h"
#include "model/reload/CompanionReload.h"
#include "model/startup/StartupStatus.h"
#include "model/today/TodayModel.h"
#include "model/watchlist/WatchlistToolModel.h"
#include "model/wiki/WikiModel.h"
#include "records/export/PlayerImportPlan.h"
#include "records/goals/ProgressConfidenceAssessment.h"
#include "records/money/MoneyMethodFilters.h"
#include "records/money/RankedMoneyMethod.h"

namespace orvane {

namespace sqlite {
class ChangeStream;
}

// The application's one model. It owns the content pack and the player
// store, the hiscores client, the plug-in controllers and the notification
// scheduler, runs start-up, keeps the active profile's data current and
// publishes every value the screens show.
//
// Threading: construct, call and destroy it on the main thread only (the
// thread behind the collaborators' main executor). Operations are lazy
// `Task`s: start them with `startDetached` (or co_await them); their store
// and content reads run on the worker executor and every published value is
// assigned back on the main thread. The model must outlive the operations it
// started, except the observation loop and the plug-in handlers, which hold
// it weakly.
//
// Screens read the `Published` members and observe their signals; they set
// only the navigation and presentation members themselves. Each member and
// operation belongs to a feature sub-model (`src/model/<feature>/`); the
// model owns them, binds its members to theirs and forwards its operations.
// A feature whose state moved off this class is offered whole instead
// (`audit()`, `hiscores()`, `notifications()`, `preferences()`, `wikiModel()`).
class DevAppModel {
    // The sub-models come first: the public members below bind to theirs.
    DevAppModelMode mode_;
    ModelContext context_;
    ContentModel content_;
    ProfilesModel profiles_;
    HiscoresModel hiscores_;
    PricesModel prices_;
    MoneyMakingModel money_;
    CompanionModel companion_;
    NotificationsModel notifications_;
    AuditModel audit_;
    // Before the facts, which write its boosted levels.
    DpsCalculatorModel dps_;
    FactsModel facts_;
    CapturesModel captures_;
    WatchlistToolModel watchlist_;
    PreferencesModel preferences_;
    NavigationModel navigation_;
    StartupStatus startup_;
    UnknownNamesModel unknownNames_;
    MistakesModel mistakes_;
    AttemptTrendsModel attemptTrends_;
    // After the sub-models it routes events to, so it is destroyed (and the
    // listener stopped) before them.
    IngestModel ingest_;
    JournalImportModel journalImport_;
    WikiModel wiki_;
    ItemCatalogLookups itemLookups_;
    CompanionReload companionReload_;
    TodayModel today_;

public:
    // preview, else testHost when ORVANE_UNIT_TESTING is exactly "1" (the
    // window's own rule), else normal.
    static DevAppModelMode processMode(bool preview);

    // Builds everything, then (normal mode) opens the content pack and the
    // player store. Never throws: a store that cannot be opened becomes
    // `launchIssue`. Starts no task, timer, listener or watcher.
    DevAppModel(DevAppModelMode mode, DevAppModelCollaborators collaborators);
    ~DevAppModel();
    DevAppModel(const DevAppModel&) = delete;
    DevAppModel& operator=(const DevAppModel&) = delete;

    // --- Content pack (filled by bootstrap or the preview fixtures) ---
    Published<std::vector<GameItem>>& items;
    Published<std::vector<GameBoss>>& bosses;
    Published<std::vector<GameQuest>>& quests;
    Published<std::vector<GameDiary>>& diaries;
    Published<std::vector<GameDiaryTask>>& diaryTasks;
    Published<std::vector<GameCombatAchievement>>& combatAchievements;
    Published<std::vector<GameCAThreshold>>& caThresholds;
    Published<std::map<std::string, std::string>>& caTaskNameMap;
    Published<std::vector<GameUnlockThreshold>>& unlockThresholds;
    Published<std::vector<GameFarmingPatch>>& farmingPatches;
    Published<std::vector<SkillOrderEntry>>& skillOrder;
    Published<std::vector<GameGrowthTime>>& growthTimes;
    Published<std::vector<GameRoutineTemplate>>& routineTemplates;
    Published<std::vector<GameMoneyMethod>>& moneyMethods;
    Published<std::vector<GameTrainingMethod>>& trainingMethods;
    Published<std::vector<XPTableEntry>>& xpTable;
    Published<std::vector<GameDrop>>& drops;
    Published<std::vector<GameGoalTemplate>>& goalTemplates;
    Published<std::vector<GameLadderStep>>& ladderSteps;
    Published<std::vector<GameBossReadinessFactor>>& bossReadinessFactors;
    Published<std::vector<GameItemStats>>& itemStats;
    Published<std::vector<GameMonsterStats>>& monsterStats;
    Published<std::vector<GameSpell>>& spells;
    Published<std::vector<MistakeKindDef>>& mistakeKinds;
    Published<std::vector<GameGuide>>& guides;
    Published<std::vector<GameClueStep>>& clueSteps;
    Published<std::vector<GameSlayerMaster>>& slayerMasters;
    Published<std::vector<GameSlayerTask>>& slayerTasks;
    // The practice hub's drill scenarios; replaced only by a non-empty read.
    Published<std::vector<DrillScenarioDefinition>>& drillScenarios;
    Published<std::optional<Instant>>& contentGeneratedAt;
    Published<std::optional<std::string>>& contentSchemaVersion;
    Published<std::int64_t>& graveMinutes;
    // Buy limits found only in the item catalogue (see `catalogBuyLimit`).
    Published<std::map<std::int64_t, std::int64_t>>& catalogBuyLimits;

    // --- Practice results and mistake events of the active profile ---
    Published<std::vector<SimResult>>& simResults;  // newest 100
    Published<std::optional<std::string>>& simResultsIssue;
    Published<std::vector<MistakeEvent>>& mistakeEvents;  // every kind, oldest first

    // --- Active profile and hiscores ---
    Published<std::vector<PlayerProfile>>& profiles;
    // No active profile in the store: the first-run profile sheet shows.
    Published<bool>& needsProfileSetup;
    // The active profile's RSN; empty until one loads (the placeholder
    // player name is only hint text in the interface).
    Published<std::string>& rsn;
    Published<AccountType>& accountType;
    Published<std::vector<HiscoreSnapshot>>& snapshots;  // newest first
    Published<std::optional<HiscoreSnapshot>>& currentSnapshot;
    // The hiscores fetch under way, its refusal and its notice.
    HiscoresModel& hiscores() { return hiscores_; }
    const HiscoresModel& hiscores() const { return hiscores_; }

    // --- Companion data of the active profile ---
    Published<std::vector<PlayerGoal>>& goals;
    Published<std::vector<PlayerRoutine>>& routines;
    Published<std::vector<GrowTimer>>& growTimers;
    Published<std::vector<PlayerNote>>& notes;
    Published<std::vector<std::string>>& pinnedNotesOrder;
    Published<std::vector<RawPlayerEvent>>& recentEvents;
    Published<std::optional<std::string>>& companionIssue;

    // --- Companion data reload: the rest of the active profile's lists ---
    Published<std::vector<PlayerSessionSummary>>& sessions;  // latest start first
    Published<std::vector<LootRecord>>& loot;                // newest 300
    Published<std::vector<DeathRecord>>& deaths;             // newest 300
    Published<std::vector<PersonalBestRecord>>& personalBests;
    // Run history by routine id.
    Published<std::map<std::string, std::vector<RoutineRunHistory>>>& routineHistory;
    // What every notification is told, built from the notification settings:
    // no quiet hours when either end does not parse or both are equal.
    NotificationPreferences notificationPreferences() const { return notifications_.preferences(); }

    // --- Completion marks and facts ---
    Published<std::map<std::string, ResolvedFact>>& questCompletionFacts;
    Published<std::map<std::string, ResolvedFact>>& diaryTaskCompletionFacts;
    Published<std::map<std::string, ResolvedFact>>& diaryCompletionFacts;
    Published<std::map<std::string, ResolvedFact>>& caTaskCompletionFacts;
    Published<std::map<std::string, ResolvedFact>>& caTaskNameCompletionFacts;
    // What Dink's combat-achievement events reported: tasks and total points.
    Published<CAPluginReport>& caPluginReport;
    // The latest account audit, a run under way and whether its sheet shows.
    AuditModel& audit() { return audit_; }
    const AuditModel& audit() const { return audit_; }
    Published<std::vector<FactObservation>>& quarantinedFacts;
    // The note on the last completion change, shown where it was made.
    Published<std::optional<std::string>>& completionNotice;
    Published<std::map<std::string, bool>>& unlockOwnership;
    Published<std::map<std::string, std::int64_t>>& bossKillCounts;
    // The newest synced base level of each skill, by skill name.
    Published<std::map<std::string, std::int64_t>>& syncedLevels;
    Published<std::map<std::string, bool>>& collectionLogFacts;
    // Boosted levels by skill name from companion skill events, for the DPS
    // calculator; a later observation at the base level removes the boost.
    Published<std::map<std::string, std::int64_t>>& connectBoostedLevels;

    // --- DPS calculator ---
    // The one calculator state; attached to the player store when it opens.
    DpsCalculatorModel& dpsCalculatorModel;

    // --- Settings ---
    // Notification permission, the switch, quiet hours and the routines with a reset notice.
    NotificationsModel& notifications() { return notifications_; }
    const NotificationsModel& notifications() const { return notifications_; }
    // The tray switch and the money-making recommendation style.
    PreferencesModel& preferences() { return preferences_; }
    const PreferencesModel& preferences() const { return preferences_; }
    Published<bool>& isDinkListenerEnabled;
    Published<std::uint16_t>& dinkListenerPort;
    Published<bool>& isDinkEventMediaEnabled;
    Published<bool>& connectProgressionEnabled;
    Published<bool>& connectEquipmentEnabled;
    Published<bool>& connectBankEnabled;
    Published<bool>& connectInventoryEnabled;
    Published<bool>& connectCombatTelemetryEnabled;

    // --- Plug-in status ---
    Published<bool>& hasReceivedFirstDinkEvent;
    Published<bool>& showsFirstDinkEventCelebration;
    Published<bool>& isImportingConnectFile;
    Published<std::optional<std::string>>& connectImportStatus;
    // Lines of the running journal import handed on so far; absent when none runs.
    Published<std::optional<ConnectImportProgress>>& connectImportProgress;
    // Why the last Orvane Connect post was refused, until one is accepted.
    Published<std::optional<std::string>>& connectPostIssue;
    Published<std::int64_t>& unmatchedRSNEventCount;
    Published<std::vector<UnmatchedRSNSummary>>& recentUnknownRSNs;

    // --- Start-up status ---
    Published<std::optional<std::string>>& launchIssue;
    Published<bool>& isBootstrapping;
    Published<std::vector<PlayerDatabaseWarning>>& startupWarnings;
    Published<std::optional<Instant>>& lastBackupDate;
    // Rebuilt after start-up, each reachability write, a priced bank capture
    // and the unmatched-name reloads; between those it is not updated.
    Published<DiagnosticsSnapshot>& diagnosticsSnapshot;

    // --- Navigation and presentation (screens write these) ---
    Published<bool>& isCommandPalettePresented;
    Published<std::optional<GameSearchResult>>& requestedCodexEntity;
    Published<std::optional<std::string>>& focusedRoutineID;
    Published<std::optional<WikiPageRequest>>& wikiPageRequest;
    Published<std::optional<std::string>>& dismissedDeathID;
    Published<std::optional<std::string>>& weekInReviewDismissedWeekKey;

    // Announced after a sub-model was reloaded.
    Signal<>& objectWillChange;

    // --- Owned objects ---
    DevAppModelMode mode() const { return mode_; }
    bool usesPreviewFixtures() const { return mode_ == DevAppModelMode::preview; }
    DinkConnectionController& dinkConnection() { return ingest_.dinkConnection(); }
    RuneLiteJournalConnectionController& runeLiteJournalConnection() { return ingest_.runeLiteJournalConnection(); }
    const HiscoresClient& hiscoresClient() const { return hiscores_.client(); }
    const HiscoresRefreshPolicy& hiscoresRefreshPolicy() const { return hiscores_.refreshPolicy(); }
    TimerNotificationScheduling& notificationScheduler() { return notifications_.scheduler(); }
    // The stores; empty when not opened (test host, preview, or a launch issue).
    const std::shared_ptr<PlayerDatabase>& playerDatabase() const { return context_.playerDatabase; }
    const std::shared_ptr<GameDatabase>& gameDatabase() const { return context_.gameDatabase; }
    // The thread the model runs on, where work done elsewhere comes back to.
    Executor& mainExecutor() const { return context_.main; }
    // The preferences file; one instance per process, so writes from the
    // model and the screens never overwrite each other. In memory for previews.
    const std::shared_ptr<UserDefaults>& userDefaults() const { return preferences_.userDefaults(); }
    const ServiceReachability& lastHiscoresReachability() const { return hiscores_.lastReachability(); }
    const PricesClient& pricesClient() const { return prices_.client(); }
    // The prices service's last known state: unknown until a price fetch.
    const ServiceReachability& lastPricesReachability() const { return prices_.lastReachability(); }
    const std::optional<EventMediaStore>& eventMediaStore() const { return ingest_.eventMediaStore(); }
    const std::string& appVersion() const { return appVersion_; }

    // The id of the first active profile in `profiles`.
    std::optional<std::string> activeProfileID() const { return profiles_.activeProfileID(); }
    // The model's clock.
    Instant now() const { return context_.now(); }
    // That profile's RSN; none without an active profile or an RSN.
    std::optional<std::string> activeProfileRSN() const;
    // Whether the first active profile plays any ironman mode; false without one.
    bool isIronmanProfile() const;

    // --- Item lookups and the debug report ---
    // See `ItemCatalogLookups`; safe to call while a screen draws.
    std::string itemDisplayName(std::int64_t id) const { return itemLookups_.itemDisplayName(id); }
    std::optional<std::int64_t> catalogBuyLimit(std::int64_t itemID) { return itemLookups_.catalogBuyLimit(itemID); }
    Task<std::vector<ItemCatalogEntry>> searchItemCatalog(std::string query, std::int64_t limit) {
        return itemLookups_.searchItemCatalog(std::move(query), limit);
    }
    // Refreshes the diagnostics snapshot first, so the copied text never
    // carries an old port or count. The RSN appears only with the opt-in.
    DebugReport makeDebugReport(bool includeRSN);

    // --- Sessions ---
    // Retags a session and reloads `sessions`. Nothing without a store or an
    // active profile; clears `companionIssue` first and reports failures there.
    Task<void> setSessionKind(std::string id, SessionKind kind);
    // Sets or (with none) clears a session's money-method tag. A note kept on
    // the label stays; the row goes only when neither is left. A failed
    // write lands in `companionIssue` and nothing is refreshed.
    Task<void> setSessionMethodLabel(std::string sessionID, std::optional<std::string> methodSlug);
    // The session's tag; none without a store, a label or a slug, or when the read fails.
    Task<std::optional<std::string>> sessionMethodLabel(std::string sessionID);
    // Every session starting before the answer is as it was at revision
    // `seen` of `sessions`; none when the list was read whole since.
    std::optional<Instant> sessionsUnchangedBefore(std::uint64_t seen) const {
        return companion_.sessionsUnchangedBefore(seen);
    }

    // --- Money making ---
    MoneyMakingModel& moneyMakingModel() { return money_; }
    // The catalogue ranked for the active profile with the kept personal
    // summaries; recomputed on every call.
    std::vector<RankedMoneyMethod> rankedMoneyMethods(const MoneyMethodFilters& filters) const;

    // --- Start-up ---
    // Reads the content pack (off the main thread), loads the settings,
    // starts the plug-in integrations and the store observation, loads the
    // profiles and the active profile's data and fetches hiscores when the
    // newest snapshot is at least six hours old. Runs once per model: later
    // calls return at once. Never throws; failures land in `launchIssue`.
    Task<void> bootstrap();
    // Starts the listener and the journal watcher once (never for previews).
    void startIntegrationsIfNeeded();

    // --- Profiles ---
    // Each does nothing without a player store; failures land in
    // `companionIssue` (creation: `launchIssue`).
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) {
        return profiles_.createProfile(std::move(name), std::move(rsn), accountType);
    }
    Task<void> switchProfile(std::string id) { return profiles_.switchProfile(std::move(id)); }
    Task<void> renameProfile(std::string id, std::string name) {
        return profiles_.renameProfile(std::move(id), std::move(name));
    }
    Task<void> archiveProfile(std::string id) { return profiles_.archiveProfile(std::move(id)); }
    Task<void> setActiveProfileAccountType(AccountType type) { return profiles_.setActiveProfileAccountType(type); }
    std::vector<PlayerProfile> activeProfiles() const { return profiles_.activeProfiles(); }
    std::vector<PlayerProfile> archivedProfiles() const { return profiles_.archivedProfiles(); }
    // The profile a hiscores fetch of `rsn` belongs to: the first whose RSN
    // matches ignoring case and whose account type is `accountType`,
    // activated; else a new active profile. Throws the store's error.
    Task<PlayerProfile> profileForFetch(std::shared_ptr<PlayerDatabase> database, std::string rsn) {
        return profiles_.profileForFetch(std::move(database), std::move(rsn));
    }

    // --- Unlock ownership and quarantined facts ---
    Task<void> setUnlockOwned(std::string slug, bool owned) { return facts_.setUnlockOwned(std::move(slug), owned); }
    Task<void> acceptQuarantinedFact(FactObservation observation) {
        return facts_.acceptQuarantinedFact(std::move(observation));
    }
    Task<void> rejectQuarantinedFact(FactObservation observation) {
        return facts_.rejectQuarantinedFact(std::move(observation));
    }

    // --- Preference switches ---
    Task<void> setRecommendationStyle(RecommendationStyle style) { return preferences_.setRecommendationStyle(style); }
    Task<void> setMenuBarExtraEnabled(bool enabled) { return preferences_.setMenuBarExtraEnabled(enabled); }

    // --- Hiscores ---
    // The Account and Today pages' fetch: waits out the debounce and the
    // service's cool-down, reporting a refusal in `fetchIssue`.
    Task<void> fetchHiscoresManually() { return hiscores_.fetch(HiscoresRefreshTrigger::manual); }

    // --- Grand Exchange prices ---
    // Cached prices of the items, fetched in one request when any asked item
    // is unpriced or 900 s old (always with `force`); see
    // `PricesModel::pricesForItems`. Throws only when nothing was cached.
    Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs, bool force) {
        return prices_.pricesForItems(std::move(itemIDs), force);
    }

    // --- Planner actions (palette, mini panel, goal and routine screens) ---
    // Ticks or unticks a step in the run the routine was loaded for. Nothing
    // without a store, an active profile or a loaded routine of that id;
    // clears `companionIssue` first and skips the reload on failure.
    Task<void> toggleRoutineStep(std::string routineID, std::string stepID);
    // A timer of the first growth time of that kind, through `addGrowTimer`;
    // an unknown, unverified or unsized kind only sets `companionIssue`.
    Task<void> startGrowthTimer(std::string kind);
    // A note pinned to Today, stored as typed (a blank body stores nothing),
    // put first in `notes` and in the saved Today order.
    Task<void> createStandaloneNote(std::string body);
    // A custom goal of the template's name whose milestones carry the
    // template milestones' ids, each done when already met.
    Task<void> addGoal(GameGoalTemplate goalTemplate);

    // --- Goals ---
    // Stores the goal as given and reloads its own profile. Never throws:
    // answers whether it was stored; a failure lands in `companionIssue`.
    Task<bool> addGoal(PlayerGoal goal);
    // Flips one milestone (the store moves the goal between active and
    // completed) and reloads the active profile.
    Task<void> toggleMilestone(std::string goalID, std::string milestoneID);
    // Read-only judgements over the published state; the calendar ones use
    // the system's local zone.
    GoalPaceState pace(const PlayerGoal& goal, Instant now) const;
    // What goals count beside the hiscores: synced kill counts and levels.
    GoalSyncedFacts goalSyncedFacts() const;
    std::optional<ProgressConfidenceAssessment> progressConfidence(const PlayerGoal& goal, Instant now) const;
    // The boss's notable drops in pack order; the slug must match exactly
    // (`drops` itself is the published list).
    std::vector<GameDrop> dropsFor(const std::string& bossSlug) const;
    // The larger of the synced count and the hiscores score; none when neither is known.
    std::optional<std::int64_t> bossKillCount(const GameBoss& boss) const;
    bool milestoneIsComplete(const GameGoalTemplateMilestone& milestone) const;

    // --- Routines ---
    // Stores the routine as given and reloads its own profile; answers
    // whether it was stored.
    Task<bool> addRoutine(PlayerRoutine routine);
    // A routine of the active profile copied from the template, sorted last;
    // "dailies" brings "tears-of-guthix" along when that is not there yet.
    Task<void> addRoutine(GameRoutineTemplate routineTemplate);
    // The herb run, the birdhouse run and the dailies, each unless present;
    // a missing template ends the walk with its message.
    Task<void> addCoreLoopRoutines();
    Task<void> replaceRoutine(PlayerRoutine routine);
    // Deletes the routine with its runs and withdraws its reset notice; the
    // stored switch stays.
    Task<void> deleteRoutine(std::string id);

    // --- Timers and notifications ---
    // Stores a timer ready `minutes` from now, schedules its notice and
    // records the permission the scheduler answers.
    Task<void> addGrowTimer(std::string label, std::int64_t minutes, std::string kind);
    // The growth timer named by the routine's template, if any.
    Task<void> startTimer(PlayerRoutine routine);
    // Withdraws the notice at once, then marks the timer dismissed.
    Task<void> dismissGrowTimer(std::string id);
    Task<void> setResetNotification(PlayerRoutine routine, bool enabled);
    Task<void> setNotificationsEnabled(bool enabled);
    // Stores both texts as passed; whether they make quiet hours is decided
    // when the preferences are built.
    Task<void> setQuietHours(std::string start, std::string end);
    // Brings every timer and reset notice in line with the switch and quiet hours.
    Task<void> applyNotificationPreferences();
    // Re-issues every loaded routine's reset notice as its switch says.
    Task<void> rescheduleResetNotifications() { return notifications_.rescheduleResetNotifications(); }

    // --- Reload steps of the planner ---
    // Completes the active goals whose progress reached 1.
    Task<void> completeReachedGoalsIfNeeded(std::string profileID);
    // Ticks open template milestones of custom goals that are now met.
    Task<void> syncTemplateGoalMilestones(std::string profileID);

    // --- Notes of the active profile ---
    // Each does nothing without a player store or an active profile, clears
    // `companionIssue` before its first write and reports a failure there.
    // Stores the note as given (its `updatedAt` too) and reloads the notes;
    // answers the write's failure text, none when it was stored or not tried.
    Task<std::optional<std::string>> updateNote(PlayerNote note);
    // Deletes by id and reloads the notes; the Today order keeps the id.
    Task<void> deleteNote(std::string id);
    // Sets the pinned flag of a note in `notes` (an unknown id changes
    // nothing), stamps it as the newest change, reloads and saves the Today
    // order, always under the profile that was active when it began.
    Task<void> setNotePinnedToday(std::string id, bool pinned);
    // Moves rows of the Today list (as `PinnedNotesOrdering::ordered` shows
    // it) before the row at `destination` and saves the resulting order.
    Task<void> reorderPinnedNotes(std::set<std::size_t> offsets, std::size_t destination);
    // The note editor's insert, then a reload of the notes; answers the
    // insert's failure text, none when it was stored or not tried.
    Task<std::optional<std::string>> createNote(PlayerNote note);

    // Builds and stores a report of the active profile; a second request
    // while one runs is dropped.
    Task<void> runAccountAudit() { return audit_.run(); }

    // Wiki viewer: the one page cache, opened on first use; page history and pins.
    WikiModel& wikiModel() { return wiki_; }
    // What an audit run reads, copied from the published state.
    AccountAuditInput auditInput() const;
    // The encoded player record export. Throws when no store is open.
    std::string exportData(Instant exportedAt);
    // The same encoding as a function that holds what it reads, for a run
    // off the main thread.
    std::function<std::string(Instant)> exportEncoder() const;
    // Runs `work` on the worker, then `done` on the main thread; a failure
    // of `work` is logged and `done` still runs.
    void runInBackground(std::function<void()> work, std::function<void()> done);
    // Writes the chosen entries of an export file in one transaction, then
    // republishes the profiles and reloads the active profile's data; answers
    // the status text. Throws the store's error, or the unavailable-store
    // error without a store; nothing is written then.
    Task<std::string> commitImport(std::vector<PlayerImportPlan> plans);

    // --- Plug-in events ---
    // The road of one received payload (see `IngestModel::ingestEvent`).
    // Never throws; failures land in `companionIssue`.
    Task<IngestDelivery> ingestEvent(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                     std::optional<std::string> screenshotData) {
        return ingest_.ingestEvent(source, std::move(payloadJSON), receivedAt, std::move(screenshotData));
    }
    // Keeps a Dink screenshot as `<data folder>/EventMedia/<event id>.png`;
    // throws the media store's error.
    void saveEventScreenshot(const std::string& eventID, std::string_view data) {
        ingest_.saveEventScreenshot(eventID, data);
    }
    ConnectCategoryPermissions connectCategoryPermissions() const {
        return ingest_.settings().connectCategoryPermissions();
    }

    // --- Ingest settings and journal file import ---
    // Each publishes the new value first, then stores it; a failed write is
    // reported in `companionIssue` and the new value stays. The listener
    // setters reconfigure the listener at once (it restarts only on a change).
    Task<void> setDinkListenerEnabled(bool enabled) { return ingest_.settings().setDinkListenerEnabled(enabled); }
    Task<void> setDinkListenerPort(std::uint16_t port) { return ingest_.settings().setDinkListenerPort(port); }
    Task<void> setDinkEventMediaEnabled(bool enabled) { return ingest_.settings().setDinkEventMediaEnabled(enabled); }
    // `core` is always accepted: nothing changes for it.
    Task<void> setConnectCategory(ConnectEventCategory category, bool enabled) {
        return ingest_.settings().setConnectCategory(category, enabled);
    }
    // Reads the file on the worker and hands each line to the journal's
    // ingest road, one after another; ends with `connectImportStatus`. A
    // request while an import runs returns at once.
    // The journal import; what the store-change pass put off meanwhile is read once it ends.
    Task<void> importConnectFile(std::filesystem::path path);

    // --- Unknown player names ---
    Task<void> ignoreUnknownRSN(std::string rsn) { return unknownNames_.ignore(std::move(rsn)); }
    // Creates a profile named after the trimmed name and gives it that
    // name's stored events (with what they imply).
    Task<void> createProfileForUnknownRSN(std::string rsn) { return unknownNames_.createProfileFor(std::move(rsn)); }
    const std::set<std::string>& ignoredDinkRSNs() const { return unknownNames_.ignoredRSNs(); }

    // --- Today read-outs (DevAppModelToday.cpp) ---
    // Each recomputes from the published lists on every call; nothing is
    // cached. The tray, the mini panel and the Today page share them.
    std::optional<WeaknessSuggestion> weaknessSuggestion() const;
    // Worn and banked item slugs; none when nothing was captured.
    std::optional<std::set<std::string>> capturedOwnedItemSlugs() const;
    std::optional<SessionTickerStats> currentSessionTicker(Instant now) const;
    std::optional<DeathRecord> graveAssistantDeath() const;
    std::vector<GrowTimer> activeGrowTimers() const;
    std::optional<GrowTimer> soonestActiveGrowTimer() const;
    std::vector<PlayerRoutine> dueRoutines() const;
    std::optional<std::string> menuBarCountdownText(Instant at) const;
    // The coach rule; the bundled catalogue is read on every call.
    std::optional<TodaySuggestionRule> todaySuggestion() const;
    // Mondays (UTC) only, unless dismissed or without content.
    std::optional<WeekInReviewSummary> weekInReview() const;
    // Hides this week's review at once, then stores the dismissal for the
    // active profile; a failed write lands in `companionIssue`.
    Task<void> dismissWeekInReview();
    // After more than fourteen days without events or snapshots.
    std::optional<ReentryBriefSummary> reentryBrief() const;
    std::vector<TonightSuggestion> tonightSuggestions(std::int64_t minutes) const;
    // The newest stored bank snapshot's item ids (see `TodayModel`).
    Published<std::optional<std::vector<std::int64_t>>>& storedBankItemIDs;

    // --- Inventory and gear snapshots ---
    // The active profile's newest 24 captures of each kind (newest first), the
    // lines of the newest one and the last problem of each kind.
    Published<std::vector<InventorySnapshot>>& inventorySnapshots;
    Published<std::vector<InventoryItemLine>>& latestInventoryItems;  // by item id
    Published<std::optional<std::string>>& inventoryIssue;
    Published<std::vector<GearSnapshot>>& gearSnapshots;
    Published<std::vector<GearSnapshotItem>>& latestGearItems;  // by slot
    Published<std::optional<std::string>>& gearIssue;
    // Without a store or an active profile both lists empty and the issue stays.
    Task<void> loadInventorySnapshots() { return captures_.loadInventorySnapshots(); }
    // The bank value tool's model; its item names come from `bankItemNameResolver`.
    BankValueModel& bankValueModel() { return captures_.bankValue; }
    Task<void> loadGearSnapshots() { return captures_.loadGearSnapshots(); }
    // One stored event into at most one snapshot under the event's own
    // profile (a repeat only reloads); failures land in the kind's issue.
    Task<void> processInventorySnapshotEvent(RawPlayerEvent event) {
        return captures_.processInventorySnapshotEvent(std::move(event));
    }
    Task<void> processGearSnapshotEvent(RawPlayerEvent event) {
        return captures_.processGearSnapshotEvent(std::move(event));
    }
    // Takes the snapshots of the profile's gear and inventory events that
    // have none yet, such as events refused before a re-match gave them a profile.
    Task<void> captureWaitingSnapshots(std::string profileID) {
        return captures_.captureWaitingSnapshots(std::move(profileID));
    }

    // --- Combat attempts ---
    // The one attempt trends model; the attempts tool loads it for its encounter.
    AttemptTrendsModel& attemptTrendsModel() { return attemptTrends_; }
    // Stores the death as an inferred attempt, then reloads the trends for
    // `reloadEncounterSlug` with the kinds of their last load and answers the
    // new attempt. None without a store or an active profile (nothing is
    // written), or when the store refuses (its text in `attemptsIssue`).
    // Every path announces the model's change.
    Task<std::optional<CombatAttempt>> acceptDeathAttemptSuggestion(DeathAttemptSuggestion suggestion,
                                                                    std::optional<std::string> reloadEncounterSlug);
    // Stores a hand-logged attempt of the active profile, then reloads the
    // trends for `reloadEncounterSlug` with the kinds of their last load. A
    // refused write sets `attemptsIssue`; without a store or a profile nothing
    // is written. Every path that got to the store announces the change.
    Task<ManualAttemptSaveResult> saveManualAttempt(ManualAttemptEntry entry,
                                                    std::optional<std::string> reloadEncounterSlug);

    // --- Practice results and mistakes ---
    // The newest 100 results and newest 500 mistakes of the active profile.
    Task<void> loadSimResults();
    // Saves a drill's result, reloads the practice results and re-derives the
    // mistake events of the result's profile; answers whether it was stored
    // (a failed save lands in `simResultsIssue`). Announces the change.
    Task<bool> recordDrillSimResult(SimResult result);
    // `recordDrillSimResult`, then the practice hub's weakness profile and
    // the drill's review; answers whether the result was stored.
    Task<bool> saveDrillAndReview(SimResult result);
    // The practice hub's reviews; the hub model from the start, none loads no review.
    void setPracticeDrillReviews(std::shared_ptr<PracticeDrillReviews> reviews) {
        practiceReviews_ = std::move(reviews);
    }
    // The practice hub's one model (DevAppModelPractice.cpp): made over the
    // bundled pack's scenarios, which start-up replaces by a non-empty read
    // of the open pack's.
    PracticeTrainersModel& practiceTrainersModel() { return *practiceHub_; }

    // --- Grand Exchange watchlist (see `WatchlistToolModel`) ---
    GEWatchlistModel& geWatchlistModel() { return watchlist_.watchlist; }
    void recomputeWatchlistAlerts() { watchlist_.recomputeAlerts(); }
    Task<void> refreshWatchlist(bool force) { return watchlist_.refresh(force); }
    Task<void> addWatchlistItem(std::int64_t itemID) { return watchlist_.addItem(itemID); }
    Task<void> updateWatchlistAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                                    std::optional<std::int64_t> price) {
        return watchlist_.updateAlert(itemID, direction, price);
    }
    // Probes the prices service and refreshes the diagnostics.
    Task<void> probePricesReachability() { return prices_.probe(); }
    // Bank line names: the pack's item, else the catalogue's; holds the
    // model weakly, so it answers nothing once the model is gone.
    const BankValueModel::NameLookup& bankItemNameResolver() const { return captures_.bankItemNameResolver; }
    // Has the store re-derive and replace the stored mistake events of one
    // profile (none: every profile). None when nothing was rebuilt: no store,
    // a store keeping no mistake events, no loaded kinds, a failure (its text
    // in `simResultsIssue`) or a request folded into the run under way.
    Task<std::optional<MistakeBackfillSummary>> deriveMistakeEvents(std::optional<std::string> profileID);
    // Whole-profile rebuilds started so far.
    std::size_t mistakeRebuildRuns() const { return mistakes_.rebuildRuns(); }

    // --- Codex: completion marks, content search and boss insight ---
    // The planner's filters and search, shared by every place showing it.
    CAPlannerModel& caPlannerModel() { return caPlannerModel_; }
    // Keys whose completion value reads exactly "true".
    std::set<std::string> completedQuestSlugs() const;
    std::set<std::string> completedDiaryTaskIDs() const;
    std::set<std::string> completedCATaskIDSet() const;
    std::set<std::string> completedCATaskNameSlugSet() const;
    // None for an unknown key; a combat achievement without its own fact
    // answers through the planner, true or none.
    std::optional<bool> questIsCompleted(const std::string& slug) const;
    std::optional<bool> diaryTaskIsCompleted(const std::string& id) const;
    std::optional<bool> combatAchievementIsCompleted(const std::string& id) const;
    // A manual "true" or "false" flipping the current answer (unknown counts
    // as not done), then a reload of the completion maps. Nothing without a
    // store or an active profile; failures land in `companionIssue`, and so
    // does the notice when clearing a done entry waits for a review.
    Task<void> toggleQuestCompleted(std::string slug);
    Task<void> toggleDiaryTaskCompleted(std::string id);
    Task<void> toggleCombatAchievementCompleted(std::string id);
    // Points, ladder, what-if and the 12 easiest open tasks; computed on every read.
    CAPlannerSummary caPlannerSummary() const;
    // The content pack's full-text search on the worker; empty without a
    // pack, for blank text or a limit below 1, and when the search fails.
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit);
    // `itemStats` and `monsterStats` are read when a screen first asks for them.
    void requestCombatStats() { content_.requestCombatStats(); }
    bool combatStatsRead() const { return content_.combatStatsRead(); }
    // One row per drop of the boss with a denominator of 1 or more; none
    // while its kill count is unknown or below 1.
    std::vector<DryStreakInsight> dryStreakInsights(const GameBoss& boss) const;
    // Attempt evidence (under the boss's encounter aliases too), drill
    // practice and the known weakness, scored with the pack's factors.
    std::optional<BossReadinessAssessment> readiness(const GameBoss& boss) const;

    // --- Support ---
    // The active profile's data after a write; also run by the observation.
    // Runs the sub-models' reload steps in their fixed order.
    Task<void> reloadCompanionData(std::string profileID);
    // What the store-change pass reads, once, after an import it waited for.
    Task<void> reloadAfterImport();
    // The profile list and the active profile's record read again; the
    // failure's text when a read fails (a cancellation is thrown on).
    Task<std::optional<std::string>> readRecordAgain(std::shared_ptr<PlayerDatabase> database);
    Task<void> readRecordAfterFailedLookup();
    // Reads the record again; a failure lands in `companionIssue` after `failurePrefix`.
    Task<void> readRecordAgainOrSay(std::string failurePrefix);
    // What to say when an operation needs the player store and none is open:
    // the launch issue's own text, else that the data folder is unavailable.
    std::string playerDatabaseUnavailableText() const { return context_.playerDatabaseUnavailableText(); }
    static std::optional<std::int64_t> fileSize(const std::filesystem::path& path);
    std::optional<std::int64_t> bundledGameDatabaseBytes() const;

private:
    // Publishes the order while `profileID` is active and stores it under
    // that profile's key as a compact JSON array; never clears `companionIssue`.
    Task<void> persistPinnedNotesOrder(std::vector<std::string> order, std::string profileID);
    // What the template evaluator reads, copied once for a walk over many milestones.
    struct MilestoneFacts;
    MilestoneFacts milestoneFacts() const;
    bool milestoneIsComplete(const GameGoalTemplateMilestone& milestone, const MilestoneFacts& facts) const;
    // The profile's notes read after a note write; published while it is
    // still the active profile. None after a failed read (the issue is set).
    Task<std::optional<std::vector<PlayerNote>>> reloadNotesAfterWrite(std::string profileID);

    void openStores();
    // Gives the calculator its preset store once the player store is open.
    void attachDpsCalculator();
    // A different active profile starts the calculator's seeding afresh.
    void noteDpsProfile(const std::string& profileID);
    void installPreviewFixtures();
    // The reload steps in their fixed order; a later feature adds one line.
    void buildCompanionReload();

    Task<void> loadDinkSettings(std::shared_ptr<PlayerDatabase> database);
    Task<void> loadProfileSettings(std::string profileID);
    // The active profile's companion data and settings after a profile change.
    Task<void> loadProfileData(std::string profileID);
    Task<void> afterHiscoresSaved(std::string profileID);
    void refreshDiagnosticsSnapshot();
    // After every stored post: the diagnostics count it, and goals the
    // plug-ins' reports reached are completed.
    Task<void> afterEventsStored();
    // The start's remaining feature data; what the active profile's
    // companion reload already read is not read again.
    Task<void> loadLateFeatureData(bool companionReloadRan);
    // The companion reload; true when every one of its steps ran.
    Task<bool> reloadCompanionDataToTheEnd(std::string profileID);
    BankValueModel::NameLookup makeBankItemNameResolver();
    // Makes the practice hub's model and has it follow `drillScenarios`.
    void attachPracticeHub();
    // The trends of every encounter for the active profile, with the content's kinds.
    Task<void> reloadAttemptTrends();

    // The personal money-making rates of the active profile, after a
    // session's method tag changed or the companion data was reloaded; only
    // once the money-making screen has asked for them.
    Task<void> refreshMoneyMakingSummaries();

    void startPlayerObservationIfNeeded(std::shared_ptr<PlayerDatabase> database);
    // The session of a player who stopped playing ends at its last event
    // once the session gap has passed, not at the next event, days later:
    // at start-up before the record is read, then once a minute.
    void startIdleSessionCheckIfNeeded();
    Task<void> closeIdleSession(std::string profileID, bool readRightAfter);
    Task<void> observePlayerDatabase(std::shared_ptr<PlayerDatabase> database);
    Task<void> toggleCompletion(std::string entityType, std::string key, std::optional<bool> current);

    CAPlannerModel caPlannerModel_;

    std::shared_ptr<BundledResources> resources_;
    DevAppModelCollaborators::GameDatabaseOpener openGameDatabase_;
    DevAppModelCollaborators::PlayerDatabaseOpener openPlayerDatabase_;
    std::string appVersion_;

    // The observation holds this weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::shared_ptr<PracticeDrillReviews> practiceReviews_;
    std::shared_ptr<PracticeTrainersModel> practiceHub_;
    SignalConnection practiceScenariosFollow_;
    SignalConnection lastEventFollow_;

    bool hasBootstrapped_ = false;
    bool didStartPlayerObservation_ = false;
    // A store change no one published came while a journal import ran.
    bool storeChangedDuringImport_ = false;
    // The profile the calculator last seeded for.
    std::optional<std::string> dpsProfileID_;
    std::shared_ptr<sqlite::ChangeStream> observedChanges_;
    // The store-change watch blocks on its stream between changes: on a
    // thread of its own it keeps none of the workers that posts need. Joined
    // with the model, once its stream is cancelled, so its last hand-over to
    // the main thread happens while that executor still exists.
    ThreadPoolExecutor storeWatchLane_{1};
    std::shared_ptr<PollingScheduler> sessionScheduler_;
    std::unique_ptr<PollingScheduler::Handle> idleSessionCheck_;
    std::optional<std::filesystem::path> cachedPlayerDatabaseURL_;
    // The bundled file's size when it was opened: it does not change while
    // the application runs, and the diagnostics are refreshed on every post.
    std::optional<std::optional<std::int64_t>> openedGameDatabaseBytes_;
};

}  // namespace orvane
