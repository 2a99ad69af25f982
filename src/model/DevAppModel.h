#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "sim/DrillScenarioDefinition.h"
#include "features/audit/AccountAuditInput.h"
#include "features/audit/AccountAuditRunner.h"
#include "platform/OrvaneNotificationPermission.h"
#include "platform/TimerNotificationScheduling.h"
#include "features/hiscores/HiscoresClient.h"
#include "features/hiscores/HiscoresRefreshPolicy.h"
#include "features/wiki/WikiPageCache.h"
#include "features/settings/ServiceReachability.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "events/ConnectCategoryPermissions.h"
#include "events/ConnectEventCategory.h"
#include "ingest/DinkConnectionController.h"
#include "ingest/DinkIngestHandler.h"
#include "ingest/EventMediaStore.h"
#include "records/events/PlayerEventSource.h"
#include "events/RawPlayerEvent.h"
#include "ingest/RuneLiteJournalConnectionController.h"
#include "events/UnmatchedRSNSummary.h"
#include "model/IngestDeliveryGate.h"
#include "model/ConnectImportProgress.h"
#include "model/IngestTally.h"
#include "model/DevAppModelCollaborators.h"
#include "model/DevAppModelMode.h"
#include "model/HiscoresRefreshTrigger.h"
#include "model/ContentPackContents.h"
#include "model/PreviewSeed.h"
#include "storage/content/GameDatabase.h"
#include "records/content/GameSearchResult.h"
#include "records/notes/PlayerNote.h"
#include "records/content/RecommendationStyle.h"
#include "records/facts/FactObservation.h"
#include "records/timers/GrowTimer.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "storage/player/PlayerDatabase.h"
#include "storage/player/PlayerDatabaseWarning.h"
#include "records/goals/PlayerGoal.h"
#include "records/profiles/PlayerProfile.h"
#include "records/routines/PlayerRoutine.h"
#include "records/wiki/WikiHistoryEntry.h"
#include "records/facts/ResolvedFact.h"
#include "records/audit/StoredAuditReport.h"
#include "storage/sqlite/ChangeStream.h"

namespace orvane {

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
// only the navigation and presentation members themselves.
class DevAppModel {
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
    Published<std::vector<GameItem>> items;
    Published<std::vector<GameBoss>> bosses;
    Published<std::vector<GameQuest>> quests;
    Published<std::vector<GameDiary>> diaries;
    Published<std::vector<GameDiaryTask>> diaryTasks;
    Published<std::vector<GameCombatAchievement>> combatAchievements;
    Published<std::vector<GameCAThreshold>> caThresholds;
    Published<std::map<std::string, std::string>> caTaskNameMap;
    Published<std::vector<GameUnlockThreshold>> unlockThresholds;
    Published<std::vector<GameFarmingPatch>> farmingPatches;
    Published<std::vector<SkillOrderEntry>> skillOrder;
    Published<std::vector<GameGrowthTime>> growthTimes;
    Published<std::vector<GameRoutineTemplate>> routineTemplates;
    Published<std::vector<GameMoneyMethod>> moneyMethods;
    Published<std::vector<GameTrainingMethod>> trainingMethods;
    Published<std::vector<XPTableEntry>> xpTable;
    Published<std::vector<GameDrop>> drops;
    Published<std::vector<GameGoalTemplate>> goalTemplates;
    Published<std::vector<GameLadderStep>> ladderSteps;
    Published<std::vector<GameBossReadinessFactor>> bossReadinessFactors;
    Published<std::vector<GameItemStats>> itemStats;
    Published<std::vector<GameMonsterStats>> monsterStats;
    Published<std::vector<GameSpell>> spells;
    Published<std::vector<MistakeKindDef>> mistakeKinds;
    Published<std::vector<GameGuide>> guides;
    Published<std::vector<GameClueStep>> clueSteps;
    Published<std::vector<GameSlayerMaster>> slayerMasters;
    Published<std::vector<GameSlayerTask>> slayerTasks;
    // The practice hub's drill scenarios; replaced only by a non-empty read.
    Published<std::vector<DrillScenarioDefinition>> drillScenarios;
    Published<std::optional<Instant>> contentGeneratedAt;
    Published<std::optional<std::string>> contentSchemaVersion;
    Published<std::int64_t> graveMinutes{15};

    // --- Active profile and hiscores ---
    Published<std::vector<PlayerProfile>> profiles;
    // No active profile in the store: the first-run profile sheet shows.
    Published<bool> needsProfileSetup{false};
    // The active profile's RSN; empty until one loads (the placeholder
    // player name is only hint text in the interface).
    Published<std::string> rsn;
    Published<AccountType> accountType{AccountType::main};
    Published<std::vector<HiscoreSnapshot>> snapshots;  // newest first
    Published<std::optional<HiscoreSnapshot>> currentSnapshot;
    Published<bool> isFetchingHiscores{false};
    Published<std::optional<std::string>> fetchIssue;

    // --- Companion data of the active profile ---
    Published<std::vector<PlayerGoal>> goals;
    Published<std::vector<PlayerRoutine>> routines;
    Published<std::vector<GrowTimer>> growTimers;
    Published<std::vector<PlayerNote>> notes;
    Published<std::vector<std::string>> pinnedNotesOrder;
    Published<std::vector<RawPlayerEvent>> recentEvents;
    Published<std::optional<std::string>> companionIssue;

    // --- Companion data reload: the rest of the active profile's lists ---
    Published<std::vector<PlayerSessionSummary>> sessions;  // latest start first
    Published<std::vector<LootRecord>> loot;                // newest 300
    Published<std::vector<DeathRecord>> deaths;             // newest 300
    Published<std::vector<PersonalBestRecord>> personalBests;
    // Run history by routine id.
    Published<std::map<std::string, std::vector<RoutineRunHistory>>> routineHistory;
    // What every notification is told, built from the notification settings.
    NotificationPreferences notificationPreferences() const;

    // --- Completion marks and facts ---
    Published<std::map<std::string, ResolvedFact>> questCompletionFacts;
    Published<std::map<std::string, ResolvedFact>> diaryTaskCompletionFacts;
    Published<std::map<std::string, ResolvedFact>> caTaskCompletionFacts;
    Published<std::map<std::string, ResolvedFact>> caTaskNameCompletionFacts;
    Published<std::optional<StoredAuditReport>> latestAuditReport;
    Published<bool> isRunningAccountAudit{false};
    // Set when a player asks for an audit, so an automatic run never opens the sheet.
    Published<bool> isAccountAuditSheetPresented{false};
    Published<std::vector<FactObservation>> quarantinedFacts;
    Published<std::map<std::string, bool>> unlockOwnership;
    Published<std::map<std::string, std::int64_t>> bossKillCounts;
    Published<std::map<std::string, bool>> collectionLogFacts;
    // Boosted levels by skill name from companion skill events, for the DPS
    // calculator; a later observation at the base level removes the boost.
    Published<std::map<std::string, std::int64_t>> connectBoostedLevels;

    // --- Settings ---
    Published<OrvaneNotificationPermission> notificationPermission{OrvaneNotificationPermission::notRequested};
    Published<bool> notificationsEnabled{true};
    Published<std::string> quietHoursStart{"22:00"};
    Published<std::string> quietHoursEnd{"07:00"};
    Published<std::set<std::string>> resetNotificationRoutineIDs;
    Published<bool> isMenuBarExtraEnabled{true};
    Published<RecommendationStyle> recommendationStyle{RecommendationStyle::efficient};
    Published<bool> isDinkListenerEnabled{true};
    Published<std::uint16_t> dinkListenerPort{DinkConnectionController::kDefaultPort};
    Published<bool> isDinkEventMediaEnabled{true};
    Published<bool> connectProgressionEnabled{false};
    Published<bool> connectEquipmentEnabled{false};
    Published<bool> connectBankEnabled{false};
    Published<bool> connectInventoryEnabled{false};
    Published<bool> connectCombatTelemetryEnabled{false};

    // --- Plug-in status ---
    Published<bool> hasReceivedFirstDinkEvent{false};
    Published<bool> showsFirstDinkEventCelebration{false};
    Published<bool> isImportingConnectFile{false};
    Published<std::optional<std::string>> connectImportStatus;
    // Lines of the running journal import handed on so far; absent when none runs.
    Published<std::optional<ConnectImportProgress>> connectImportProgress;
    Published<std::int64_t> unmatchedRSNEventCount{0};
    Published<std::vector<UnmatchedRSNSummary>> recentUnknownRSNs;

    // --- Start-up status ---
    Published<std::optional<std::string>> launchIssue;
    Published<bool> isBootstrapping{false};
    Published<std::vector<PlayerDatabaseWarning>> startupWarnings;
    Published<std::optional<Instant>> lastBackupDate;

    // --- Navigation and presentation (screens write these) ---
    Published<bool> isCommandPalettePresented{false};
    Published<std::optional<GameSearchResult>> requestedCodexEntity;
    Published<std::optional<std::string>> focusedRoutineID;
    Published<std::optional<std::string>> dismissedDeathID;
    Published<std::optional<std::string>> weekInReviewDismissedWeekKey;

    // Announced after a sub-model was reloaded.
    Signal<> objectWillChange;

    // --- Owned objects ---
    DevAppModelMode mode() const { return mode_; }
    bool usesPreviewFixtures() const { return mode_ == DevAppModelMode::preview; }
    DinkConnectionController& dinkConnection() { return *dinkConnection_; }
    RuneLiteJournalConnectionController& runeLiteJournalConnection() { return *runeLiteJournalConnection_; }
    const HiscoresClient& hiscoresClient() const { return hiscoresClient_; }
    const HiscoresRefreshPolicy& hiscoresRefreshPolicy() const { return hiscoresRefreshPolicy_; }
    TimerNotificationScheduling& notificationScheduler() { return *notificationScheduler_; }
    // The stores; empty when not opened (test host, preview, or a launch issue).
    const std::shared_ptr<PlayerDatabase>& playerDatabase() const { return playerDatabase_; }
    const std::shared_ptr<GameDatabase>& gameDatabase() const { return gameDatabase_; }
    // The preferences file; one instance per process, so writes from the
    // model and the screens never overwrite each other. In memory for previews.
    const std::shared_ptr<UserDefaults>& userDefaults() const { return userDefaults_; }
    const ServiceReachability& lastHiscoresReachability() const { return lastHiscoresReachability_; }
    const std::optional<EventMediaStore>& eventMediaStore() const { return eventMediaStore_; }
    const std::string& appVersion() const { return appVersion_; }

    // The id of the first active profile in `profiles`.
    std::optional<std::string> activeProfileID() const;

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
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType);
    Task<void> switchProfile(std::string id);
    Task<void> renameProfile(std::string id, std::string name);
    Task<void> archiveProfile(std::string id);
    Task<void> setActiveProfileAccountType(AccountType accountType);
    std::vector<PlayerProfile> activeProfiles() const;    // not archived, in list order
    std::vector<PlayerProfile> archivedProfiles() const;  // archived, in list order
    // The profile a hiscores fetch of `rsn` belongs to: the first whose RSN
    // matches ignoring case and whose account type is `accountType`,
    // activated; else a new active profile. Throws the store's error.
    Task<PlayerProfile> profileForFetch(std::shared_ptr<PlayerDatabase> database, std::string rsn);

    // --- Unlock ownership and quarantined facts ---
    Task<void> setUnlockOwned(std::string slug, bool owned);
    Task<void> acceptQuarantinedFact(FactObservation observation);
    Task<void> rejectQuarantinedFact(FactObservation observation);

    // --- Preference switches ---
    Task<void> setRecommendationStyle(RecommendationStyle style);
    Task<void> setMenuBarExtraEnabled(bool enabled);

    // --- Hiscores ---
    // The Account and Today pages' fetch: waits out the debounce and the
    // service's cool-down, reporting a refusal in `fetchIssue`.
    Task<void> fetchHiscoresManually() { return fetchHiscores(HiscoresRefreshTrigger::manual); }

    // --- Companion operations (palette, mini panel) ---
    // Each does nothing without a player store or an active profile, then
    // reloads the profile's companion data and reports a failure in
    // `companionIssue`.
    Task<void> toggleRoutineStep(std::string routineID, std::string stepID);
    // A timer of the growth time's kind, ready after its minutes; unknown
    // kinds and kinds without minutes start nothing.
    Task<void> startGrowthTimer(std::string kind);
    // A free-standing note; a blank body stores nothing.
    Task<void> createStandaloneNote(std::string body);
    // Builds and stores a report of the active profile; a second request
    // while one runs is dropped.
    Task<void> runAccountAudit();

    // Wiki viewer (DevAppModelWiki.cpp). The one page cache, opened on first use.
    std::shared_ptr<WikiPageCache> wikiPageCache();
    Task<std::optional<WikiHistoryEntry>> recordWikiPageView(std::string title, std::string url);
    Task<void> setWikiPagePinned(std::string pageURL, bool pinned, std::optional<std::string> historyEntryID);

    // What an audit run reads, copied from the published state.
    AccountAuditInput auditInput() const;
    // The encoded player record export. Throws when no store is open.
    std::string exportData(Instant exportedAt);

    // --- Plug-in events ---
    // The road of one received payload: companion filter, batch split, each
    // event stored on the worker and routed by type, source extras, then the
    // newest 300 events published. `stored` once every event of the payload
    // is kept (or the user's switches dropped it); `failed` when any was lost.
    // Never throws; failures land in `companionIssue`.
    Task<IngestDelivery> ingestEvent(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                     std::optional<std::string> screenshotData);
    // Keeps a Dink screenshot as `<data folder>/EventMedia/<event id>.png`;
    // throws the media store's error.
    void saveEventScreenshot(const std::string& eventID, std::string_view data);
    ConnectCategoryPermissions connectCategoryPermissions() const;

    // --- Ingest settings and journal file import ---
    // Each publishes the new value first, then stores it; a failed write is
    // reported in `companionIssue` and the new value stays. The listener
    // setters reconfigure the listener at once (it restarts only on a change).
    Task<void> setDinkListenerEnabled(bool enabled);
    Task<void> setDinkListenerPort(std::uint16_t port);
    Task<void> setDinkEventMediaEnabled(bool enabled);
    // `core` is always accepted: nothing changes for it.
    Task<void> setConnectCategory(ConnectEventCategory category, bool enabled);
    // Reads the file on the worker and hands each line to the journal's
    // ingest road, one after another; ends with `connectImportStatus`. A
    // request while an import runs returns at once.
    Task<void> importConnectFile(std::filesystem::path path);

    // --- Unknown player names ---
    Task<void> ignoreUnknownRSN(std::string rsn);
    // Creates a profile named after the trimmed name and gives it that
    // name's stored events (with what they imply).
    Task<void> createProfileForUnknownRSN(std::string rsn);
    const std::set<std::string>& ignoredDinkRSNs() const { return ignoredDinkRSNs_; }

    // --- Inventory and gear snapshots ---
    // The active profile's newest 24 captures of each kind (newest first), the
    // lines of the newest one and the last problem of each kind.
    Published<std::vector<InventorySnapshot>> inventorySnapshots;
    Published<std::vector<InventoryItemLine>> latestInventoryItems;  // by item id
    Published<std::optional<std::string>> inventoryIssue;
    Published<std::vector<GearSnapshot>> gearSnapshots;
    Published<std::vector<GearSnapshotItem>> latestGearItems;  // by slot
    Published<std::optional<std::string>> gearIssue;
    // Without a store or an active profile both lists empty and the issue stays.
    Task<void> loadInventorySnapshots();
    Task<void> loadGearSnapshots();
    // One stored event into at most one snapshot under the event's own
    // profile (a repeat only reloads); failures land in the kind's issue.
    Task<void> processInventorySnapshotEvent(RawPlayerEvent event);
    Task<void> processGearSnapshotEvent(RawPlayerEvent event);
    // Takes the snapshots of the profile's gear and inventory events that
    // have none yet, such as events refused before a re-match gave them a profile.
    Task<void> captureWaitingSnapshots(std::string profileID);

    // --- Support ---
    // The active profile's data after a write; also run by the observation.
    Task<void> reloadCompanionData(std::string profileID);
    // What to say when an operation needs the player store and none is open:
    // the launch issue's own text, else that the data folder is unavailable.
    std::string playerDatabaseUnavailableText() const;
    static std::optional<std::int64_t> fileSize(const std::filesystem::path& path);
    std::optional<std::int64_t> bundledGameDatabaseBytes() const;

private:
    // Runs `work` on the worker and resumes on the main thread. Keep the
    // returned task in a named variable and co_await that: GCC 12 destroys
    // a capturing lambda twice when the call sits inside the co_await.
    template <typename F>
    auto onWorker(F work) {
        return runOn(*worker_, *main_, std::move(work));
    }
    template <typename F>
    using WorkerValue = std::conditional_t<std::is_void_v<std::invoke_result_t<F&>>, std::monostate,
                                           std::invoke_result_t<F&>>;
    // `onWorker` for a store call whose failure is the companion issue: the
    // text is published and nothing comes back, so callers just stop.
    template <typename F>
    Task<std::optional<WorkerValue<F>>> tryOnWorker(F work) {
        std::optional<WorkerValue<F>> value;
        std::optional<std::string> failure;
        try {
            auto task = onWorker(std::move(work));
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                co_await task;
                value.emplace();
            } else {
                value = co_await task;
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            companionIssue.set(failure);
        }
        co_return value;
    }
    Instant now() const { return clock_->now(); }

    void openStores();
    void installPreviewFixtures();
    void seedPreviewContent(PreviewSeed seed);
    Task<void> loadContentPack();
    void publishContent(ContentPackContents contents);

    Task<void> loadDinkSettings(std::shared_ptr<PlayerDatabase> database);
    Task<void> loadNotificationSettings(std::shared_ptr<PlayerDatabase> database);
    Task<void> loadMenuBarExtraSetting(std::shared_ptr<PlayerDatabase> database);
    Task<void> loadProfileSettings(std::string profileID);
    using SettingValues = std::map<std::string, std::optional<std::string>>;
    // Reads the keys one after another in one worker hop; a failed read is absent.
    Task<SettingValues> readSettings(std::shared_ptr<PlayerDatabase> database, std::vector<std::string> keys);
    Task<void> reloadUnmatchedRSNStats(std::shared_ptr<PlayerDatabase> database);
    Task<void> loadWeekInReviewDismissal(std::shared_ptr<PlayerDatabase> database, std::string profileID);
    Task<void> reloadUnlockFacts(std::string profileID);
    Task<void> reloadQuarantinedFacts(std::string profileID);

    Task<void> reloadActiveProfile(bool setupWhenNoneActive);
    // Runs a profile write on the worker, then reloads the active profile;
    // a failure of either lands in `companionIssue`.
    Task<void> changeProfilesThenReload(std::function<void()> write, bool setupWhenNoneActive);
    Task<void> fetchHiscores(HiscoresRefreshTrigger trigger);
    void handleHiscoresError(const HiscoresClientError& error, Instant requestedAt);
    void refreshDiagnosticsSnapshot();
    Task<void> autoRunAccountAuditIfNeeded();
    Task<void> loadLateFeatureData();

    void startPlayerObservationIfNeeded(std::shared_ptr<PlayerDatabase> database);
    Task<void> observePlayerDatabase(std::shared_ptr<PlayerDatabase> database);
    void deliverPayload(PlayerEventSource source, std::string payloadJSON, std::optional<std::string> screenshot,
                        std::shared_ptr<IngestDeliveryGate::Slot> slot);
    // The listener's side: hands the payload to the main thread and waits
    // until it is stored.
    DinkIngestHandler waitingHandler(PlayerEventSource source);
    Task<void> routeStoredEvent(RawPlayerEvent event);
    // `ingestEvent`, adding what became of each record to `tally` when one is given.
    Task<IngestDelivery> ingestEventCounting(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                             std::optional<std::string> screenshotData, IngestTally* tally);
    Task<void> storeIngestSetting(std::string key, std::string value);
    void noteConnectBoostedLevel(const RawPlayerEvent& event);
    Task<void> noteFirstDinkEventIfNeeded(std::shared_ptr<PlayerDatabase> database, RawPlayerEvent event);

    // Steps of the companion data reload (DevAppModelReload.cpp); none throws.
    Task<void> loadPinnedNotesOrder(std::shared_ptr<PlayerDatabase> database, std::string profileID);
    Task<void> noteNewDeathIfNeeded(std::string profileID);
    Task<void> loadResetNotificationSettings(std::shared_ptr<PlayerDatabase> database);
    Task<void> rescheduleResetNotifications();
    Task<void> reloadCompletionMaps(std::string profileID);
    Task<void> reloadBossFacts(std::string profileID);
    Task<void> reloadConnectBoostedLevels(std::string profileID);
    Task<void> syncTemplateGoalMilestones(std::string profileID);
    struct SeenDeath {
        std::string profileID;
        std::string deathID;
    };
    // The newest death of the previous reload; kept for this launch only.
    std::optional<SeenDeath> lastSeenDeath_;

    DevAppModelMode mode_;
    Executor* main_;
    Executor* worker_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<BundledResources> resources_;
    std::shared_ptr<UserDefaults> userDefaults_;
    DevAppModelCollaborators::GameDatabaseOpener openGameDatabase_;
    DevAppModelCollaborators::PlayerDatabaseOpener openPlayerDatabase_;
    std::optional<std::filesystem::path> dataDirectory_;
    std::string appVersion_;

    // Callbacks and the observation hold this weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    std::unique_ptr<DinkConnectionController> dinkConnection_;
    std::unique_ptr<RuneLiteJournalConnectionController> runeLiteJournalConnection_;
    std::shared_ptr<TimerNotificationScheduling> notificationScheduler_;
    std::shared_ptr<HTTPTransport> httpTransport_;
    HiscoresClient hiscoresClient_;
    std::shared_ptr<WikiPageCache> wikiPageCache_;
    HiscoresRefreshPolicy hiscoresRefreshPolicy_ = HiscoresRefreshPolicy::standard;

    std::shared_ptr<GameDatabase> gameDatabase_;
    std::shared_ptr<PlayerDatabase> playerDatabase_;
    std::optional<EventMediaStore> eventMediaStore_;

    bool hasBootstrapped_ = false;
    bool didStartIntegrations_ = false;
    bool didStartPlayerObservation_ = false;
    std::shared_ptr<sqlite::ChangeStream> observedChanges_;
    std::optional<std::filesystem::path> cachedPlayerDatabaseURL_;
    std::optional<Instant> lastHiscoresRequestAt_;
    std::optional<Instant> hiscoresCooldownUntil_;
    ServiceReachability lastHiscoresReachability_;
    ServiceReachability lastPricesReachability_;
    std::set<std::string> ignoredDinkRSNs_;
    // Its published values are mirrored into latestAuditReport and isRunningAccountAudit.
    std::unique_ptr<AccountAuditRunner> auditRunner_;
    std::vector<SignalConnection> auditMirrors_;
    std::shared_ptr<IngestDeliveryGate> deliveryGate_ = std::make_shared<IngestDeliveryGate>();
};

}  // namespace orvane
