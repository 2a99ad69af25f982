/*
 * Wires the sub-models together and republishes their values through reference members, so a
 * screen and a sub-model see the same Published object. The constructor builds the sub-models in
 * declaration order, registers the companion reload steps, then fills the model by mode: fixtures,
 * nothing, or the content pack and player store. After that, data flows through the reload steps,
 * which write into the sub-models, and the read-outs for audits, money methods and exports copy or
 * compute from what is published. The player store pointer in context_ is the shared switch: while
 * it is empty, a reload answers false and an export throws.
 */
#include "model/DevAppModel.h"

#include <system_error>

#include "features/mistakes/MistakeDetectorDerivation.h"
#include "features/money/MoneyMakingRanker.h"
#include "features/shell/TestHostDetection.h"
#include "foundation/AppLog.h"
#include "foundation/GameDay.h"
#include "foundation/Json.h"
#include "model/content/PreviewSeed.h"
#include "platform/PreviewNotificationScheduler.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/PlayerDataExporter.h"

namespace orvane {

namespace {

constexpr const char* kGameDatabaseResource = "game.db";

// An empty version becomes "0.0.1", while "1.4" passes through unchanged. The hiscores, prices and
// wiki clients and the export all go through this, so they agree on one version text.
std::string versionOrFallback(const std::string& version) { return version.empty() ? "0.0.1" : version; }

// A missing scheduler is replaced here because notifications_ is built in all three modes and its
// scheduler() hands out a reference, which needs an object behind it.
std::shared_ptr<TimerNotificationScheduling> schedulerOrDefault(std::shared_ptr<TimerNotificationScheduling> given) {
    if (given) {
        return given;
    }
    return std::make_shared<PreviewNotificationScheduler>();
}

// Parsing with exceptions off turns malformed text into a discarded value, which is not a boolean.
// So the stored text true counts, while false, 1, a quoted "true" and broken JSON all answer false
// instead of throwing.
bool factIsTrue(const ResolvedFact& fact) {
    const auto value = Json::parse(fact.observation.valueJSON, nullptr, false);
    return value.is_boolean() && value.get<bool>();
}

// Adds to both sets without clearing them, and a completed key is also a tracked one. With facts a
// = true and b = false, tracked gains a and b and completed gains a, so a reader can tell "known
// to be open" (b) from "no fact at all".
void collectFacts(const std::map<std::string, ResolvedFact>& facts, std::set<std::string>& completed,
                  std::set<std::string>& tracked) {
    for (const auto& [key, fact] : facts) {
        tracked.insert(key);
        if (factIsTrue(fact)) {
            completed.insert(key);
        }
    }
}

}  // namespace

// The preview request is tested first, so a preview started inside a test run still gets its
// fixtures instead of the empty test host.
DevAppModelMode DevAppModel::processMode(bool preview) {
    if (preview) {
        return DevAppModelMode::preview;
    }
    if (TestHostDetection::isRunningTests()) {
        return DevAppModelMode::testHost;
    }
    return DevAppModelMode::normal;
}

// Members initialise in the order the class declares them, whatever the order written here. Two
// things depend on it: the public references bind to sub-models that already exist, and
// httpTransport is moved into wiki_ after hiscores_ and prices_ have read it. Several callbacks
// capture this and reach members built later, such as the hiscores_ call inside the profiles_
// hooks, so a sub-model must not run its callbacks from its own constructor. Both executors are
// dereferenced unchecked and must be set.
DevAppModel::DevAppModel(DevAppModelMode mode, DevAppModelCollaborators collaborators)
    : mode_(mode),
      context_(*collaborators.mainExecutor, *collaborators.workerExecutor, std::move(collaborators.clock)),
      content_(context_),
      profiles_(context_, ProfilesModel::Hooks{
                              .loadProfileData = [this](std::string id) { return loadProfileData(std::move(id)); },
                              .fetchHiscores = [this] { return hiscores_.fetch(HiscoresRefreshTrigger::automatic); }}),
      hiscores_(context_, profiles_,
                HiscoresClient(versionOrFallback(collaborators.appVersion), collaborators.httpTransport,
                               collaborators.retrySleeper,
                               collaborators.hiscoresBaseURL.empty() ? std::string(HiscoresClient::officialBaseURL)
                                                                     : collaborators.hiscoresBaseURL),
                HiscoresModel::Hooks{
                    .afterSnapshotSaved = [this](std::string id) { return afterHiscoresSaved(std::move(id)); },
                    .reachabilityChanged = [this] { refreshDiagnosticsSnapshot(); },
                    .afterFailedSave = [this] { return readRecordAfterFailedLookup(); }}),
      prices_(context_,
              PricesClient(versionOrFallback(collaborators.appVersion), collaborators.httpTransport,
                           collaborators.retrySleeper,
                           collaborators.pricesServiceRoot.empty() ? PricesClient::defaultServiceRoot()
                                                                   : collaborators.pricesServiceRoot,
                           context_.clock),
              [this] { refreshDiagnosticsSnapshot(); }),
      money_(context_),
      companion_(context_, profiles_, content_, [this](std::string id) { return reloadCompanionData(std::move(id)); }),
      notifications_(context_, companion_, schedulerOrDefault(std::move(collaborators.notificationScheduler)),
                     std::move(collaborators.activityScheduler)),
      audit_(context_, profiles_, [this] { return auditInput(); }),
      facts_(context_, profiles_, audit_, dps_.connectBoostedLevels),
      captures_(context_, profiles_, prices_),
      watchlist_(context_, profiles_, prices_, notifications_, content_.items,
                 [this](std::int64_t id) { return itemLookups_.itemDisplayName(id); }),
      // A preview shows sample data: nothing changed in it may reach the
      // user's real preferences.
      preferences_(
          context_, profiles_,
          mode == DevAppModelMode::preview ? std::make_shared<UserDefaults>() : std::move(collaborators.userDefaults)),
      navigation_(context_),
      unknownNames_(context_, profiles_, companion_, captures_, [this] { refreshDiagnosticsSnapshot(); }),
      mistakes_(context_, profiles_, content_.mistakeKinds,
                collaborators.mistakeDerivation ? std::move(collaborators.mistakeDerivation)
                                                : std::make_shared<const MistakeDetectorDerivation>()),
      attemptTrends_(context_.main, context_.worker, EncounterCatalog::bundled()),
      ingest_(context_,
              IngestModel::Connections{.tokenStore = std::move(collaborators.tokenStore),
                                       .listenerFactory = std::move(collaborators.listenerFactory),
                                       .homeDirectory = collaborators.homeDirectory,
                                       .pollingScheduler = std::move(collaborators.pollingScheduler),
                                       .dataDirectory = collaborators.dataDirectory},
              IngestModel::Readers{.profiles = profiles_,
                                   .companion = companion_,
                                   .facts = facts_,
                                   .captures = captures_,
                                   .unknownNames = unknownNames_,
                                   .notifications = notifications_,
                                   .mistakes = mistakes_,
                                   .refreshAttempts =
                                       [this](std::vector<std::string> ids) {
                                           // The store and the active profile are read at the
                                           // moment of the call. Binding their values when ingest_
                                           // is built would freeze an empty store, since
                                           // openStores() runs later, in the constructor body.
                                           return attemptTrends_.refreshAttempts(
                                               std::move(ids), context_.playerDatabase, activeProfileID());
                                       },
                                   .reloadAttemptTrends = [this] { return reloadAttemptTrends(); },
                                   .afterEventsStored = [this] { return afterEventsStored(); }}),
      journalImport_(context_, ingest_),
      wiki_(context_, profiles_,
            WikiModel::Setup{.transport = std::move(collaborators.httpTransport),
                             .dataDirectory = collaborators.dataDirectory,
                             .appVersion = versionOrFallback(collaborators.appVersion)}),
      itemLookups_(context_, content_.items, captures_.bankValue.bankItemNames),
      today_(context_, profiles_),
      items(content_.items),
      bosses(content_.bosses),
      quests(content_.quests),
      diaries(content_.diaries),
      diaryTasks(content_.diaryTasks),
      combatAchievements(content_.combatAchievements),
      caThresholds(content_.caThresholds),
      caTaskNameMap(content_.caTaskNameMap),
      unlockThresholds(content_.unlockThresholds),
      farmingPatches(content_.farmingPatches),
      skillOrder(content_.skillOrder),
      growthTimes(content_.growthTimes),
      routineTemplates(content_.routineTemplates),
      moneyMethods(content_.moneyMethods),
      trainingMethods(content_.trainingMethods),
      xpTable(content_.xpTable),
      drops(content_.drops),
      goalTemplates(content_.goalTemplates),
      ladderSteps(content_.ladderSteps),
      bossReadinessFactors(content_.bossReadinessFactors),
      itemStats(content_.itemStats),
      monsterStats(content_.monsterStats),
      spells(content_.spells),
      mistakeKinds(content_.mistakeKinds),
      guides(content_.guides),
      clueSteps(content_.clueSteps),
      slayerMasters(content_.slayerMasters),
      slayerTasks(content_.slayerTasks),
      drillScenarios(content_.drillScenarios),
      contentGeneratedAt(content_.contentGeneratedAt),
      contentSchemaVersion(content_.contentSchemaVersion),
      graveMinutes(content_.graveMinutes),
      catalogBuyLimits(itemLookups_.catalogBuyLimits),
      simResults(mistakes_.simResults),
      simResultsIssue(mistakes_.simResultsIssue),
      mistakeEvents(mistakes_.mistakeEvents),
      profiles(profiles_.profiles),
      needsProfileSetup(profiles_.needsProfileSetup),
      rsn(profiles_.rsn),
      accountType(profiles_.accountType),
      snapshots(profiles_.snapshots),
      currentSnapshot(profiles_.currentSnapshot),
      goals(companion_.goals),
      routines(companion_.routines),
      growTimers(companion_.growTimers),
      notes(companion_.notes),
      pinnedNotesOrder(companion_.pinnedNotesOrder),
      recentEvents(companion_.recentEvents),
      companionIssue(context_.companionIssue),
      sessions(companion_.sessions),
      loot(companion_.loot),
      deaths(companion_.deaths),
      personalBests(companion_.personalBests),
      routineHistory(companion_.routineHistory),
      questCompletionFacts(facts_.questCompletionFacts),
      diaryTaskCompletionFacts(facts_.diaryTaskCompletionFacts),
      diaryCompletionFacts(facts_.diaryCompletionFacts),
      caTaskCompletionFacts(facts_.caTaskCompletionFacts),
      caTaskNameCompletionFacts(facts_.caTaskNameCompletionFacts),
      caPluginReport(facts_.caPluginReport),
      quarantinedFacts(facts_.quarantinedFacts),
      completionNotice(facts_.completionNotice),
      unlockOwnership(facts_.unlockOwnership),
      bossKillCounts(facts_.bossKillCounts),
      syncedLevels(facts_.syncedLevels),
      collectionLogFacts(facts_.collectionLogFacts),
      connectBoostedLevels(dps_.connectBoostedLevels),
      dpsCalculatorModel(dps_),
      isDinkListenerEnabled(ingest_.settings().isDinkListenerEnabled),
      dinkListenerPort(ingest_.settings().dinkListenerPort),
      isDinkEventMediaEnabled(ingest_.settings().isDinkEventMediaEnabled),
      connectProgressionEnabled(ingest_.settings().connectProgressionEnabled),
      connectEquipmentEnabled(ingest_.settings().connectEquipmentEnabled),
      connectBankEnabled(ingest_.settings().connectBankEnabled),
      connectInventoryEnabled(ingest_.settings().connectInventoryEnabled),
      connectCombatTelemetryEnabled(ingest_.settings().connectCombatTelemetryEnabled),
      hasReceivedFirstDinkEvent(ingest_.hasReceivedFirstDinkEvent),
      showsFirstDinkEventCelebration(ingest_.showsFirstDinkEventCelebration),
      isImportingConnectFile(journalImport_.isImportingConnectFile),
      connectImportStatus(journalImport_.connectImportStatus),
      connectImportProgress(journalImport_.connectImportProgress),
      connectPostIssue(ingest_.connectPostIssue),
      unmatchedRSNEventCount(unknownNames_.unmatchedRSNEventCount),
      recentUnknownRSNs(unknownNames_.recentUnknownRSNs),
      launchIssue(context_.launchIssue),
      isBootstrapping(startup_.isBootstrapping),
      startupWarnings(startup_.startupWarnings),
      lastBackupDate(startup_.lastBackupDate),
      diagnosticsSnapshot(startup_.diagnosticsSnapshot),
      isCommandPalettePresented(navigation_.isCommandPalettePresented),
      requestedCodexEntity(navigation_.requestedCodexEntity),
      focusedRoutineID(navigation_.focusedRoutineID),
      wikiPageRequest(navigation_.wikiPageRequest),
      dismissedDeathID(navigation_.dismissedDeathID),
      weekInReviewDismissedWeekKey(navigation_.weekInReviewDismissedWeekKey),
      objectWillChange(context_.objectWillChange),
      storedBankItemIDs(today_.storedBankItemIDs),
      inventorySnapshots(captures_.inventorySnapshots),
      latestInventoryItems(captures_.latestInventoryItems),
      inventoryIssue(captures_.inventoryIssue),
      gearSnapshots(captures_.gearSnapshots),
      latestGearItems(captures_.latestGearItems),
      gearIssue(captures_.gearIssue),
      resources_(std::move(collaborators.resources)),
      openGameDatabase_(std::move(collaborators.openGameDatabase)),
      openPlayerDatabase_(std::move(collaborators.openPlayerDatabase)),
      appVersion_(versionOrFallback(collaborators.appVersion)) {
    captures_.bankItemNameResolver = makeBankItemNameResolver();
    sessionScheduler_ = std::move(collaborators.sessionScheduler);
    // The panel shows the arrival that the sender is being answered for.
    lastEventFollow_ = ingest_.dinkConnection().lastEventAt.observe(
        [this](const std::optional<Instant>&) { refreshDiagnosticsSnapshot(); });
    // practiceTrainersModel() dereferences practiceHub_ without a check, so the hub is made here
    // for all modes, before the switch below.
    attachPracticeHub();
    buildCompanionReload();
    // The fixtures and the stores exclude each other. A preview or test host leaves both database
    // pointers empty, so reloadCompanionData() does nothing there and cannot replace the sample
    // data.
    switch (mode_) {
        case DevAppModelMode::preview:
            installPreviewFixtures();
            break;
        case DevAppModelMode::testHost:
            break;
        case DevAppModelMode::normal:
            openStores();
            break;
    }
}

// Both steps belong in the body because it runs before any member is destroyed: notifications_ and
// the store behind context_ are still there to be used.
DevAppModel::~DevAppModel() {
    // The last moment the application ran, for the next start's catch-up.
    notifications_.recordActivity();
    // Wakes the observation's blocked read so the worker can finish.
    if (observedChanges_) {
        // The cancel has to come before storeWatchLane_ is destroyed, which joins its thread. Left
        // to member destruction, that join would wait on a read that nothing ends.
        observedChanges_->cancel();
    }
}

// Runs once, from the constructor, and only registers the steps; run() executes them later with a
// profile id. The wrapper decides what a step's result means: stoppingUnless lets the answer end
// the reload, as for the lists, the routine history and the due timers, while proceeding carries
// on whatever the task did. A step whose lambda leaves its string unnamed ignores the id passed to
// the reload, so it does not follow a reload of another profile.
void DevAppModel::buildCompanionReload() {
    using Reload = CompanionReload;
    auto& steps = companionReload_;
    // The nine lists in one worker hop; a failed read ends the reload.
    steps.add("lists",
              [this](std::string id) { return Reload::stoppingUnless(companion_.reloadLists(std::move(id))); });
    steps.add("pinned notes",
              [this](std::string id) { return Reload::proceeding(companion_.reloadPinnedNotesOrder(std::move(id))); });
    // The notice check is a plain call and not a task, so the step answers proceed() itself. It
    // stands after "lists" so that the deaths have been reloaded by then.
    steps.add("death notice", [this](std::string id) {
        notifications_.noteNewDeathIfNeeded(id);
        return Reload::proceed();
    });
    steps.add("routine history",
              [this](std::string) { return Reload::stoppingUnless(companion_.reloadRoutineHistory()); });
    steps.add("reset notices",
              [this](std::string) { return Reload::proceeding(notifications_.reloadResetNotificationSettings()); });
    steps.add("due timers", [this](std::string) { return Reload::stoppingUnless(companion_.markDueGrowTimers()); });
    steps.add("completion maps",
              [this](std::string id) { return Reload::proceeding(facts_.reloadCompletionMaps(std::move(id))); });
    steps.add("quarantined facts",
              [this](std::string id) { return Reload::proceeding(facts_.reloadQuarantinedFacts(std::move(id))); });
    steps.add("unlock facts",
              [this](std::string id) { return Reload::proceeding(facts_.reloadUnlockFacts(std::move(id))); });
    steps.add("boss facts",
              [this](std::string id) { return Reload::proceeding(facts_.reloadBossFacts(std::move(id))); });
    steps.add("boosted levels",
              [this](std::string id) { return Reload::proceeding(facts_.reloadConnectBoostedLevels(std::move(id))); });
    // After the facts: a goal counts what the plug-ins synced too.
    steps.add("reached goals",
              [this](std::string id) { return Reload::proceeding(completeReachedGoalsIfNeeded(std::move(id))); });
    // After the facts, so milestones are judged against what was just read.
    steps.add("template milestones",
              [this](std::string id) { return Reload::proceeding(syncTemplateGoalMilestones(std::move(id))); });
    // The sub-models of the active profile (not necessarily the reloaded
    // one) follow: the Grand Exchange watchlist and its alerts, then bank
    // value over 90 days.
    steps.add("watchlist", [this](std::string) { return Reload::proceeding(watchlist_.reload()); });
    steps.add("bank value", [this](std::string) { return Reload::proceeding(captures_.loadBankSnapshots()); });
    steps.add("inventory captures",
              [this](std::string) { return Reload::proceeding(captures_.loadInventorySnapshots()); });
    steps.add("gear captures", [this](std::string) { return Reload::proceeding(captures_.loadGearSnapshots()); });
    steps.add("stored bank items", [this](std::string) { return Reload::proceeding(today_.reloadStoredBankItems()); });
    steps.add("attempt trends", [this](std::string) { return Reload::proceeding(reloadAttemptTrends()); });
    steps.add("practice results", [this](std::string) { return Reload::proceeding(mistakes_.loadSimResults()); });
    steps.add("mistake events", [this](std::string id) {
        // The inner lambda is a coroutine, so it takes the model and the id as parameters: those
        // live in the coroutine's frame, while captures would live in the closure, a temporary
        // that is gone before the task resumes. Wrapping the call also gives a Task<void>, which
        // drops whatever deriveMistakeEvents answers.
        return Reload::proceeding([](MistakesModel& mistakes, std::string profileID) -> Task<void> {
            co_await mistakes.deriveMistakeEvents(std::move(profileID));
        }(mistakes_, std::move(id)));
    });
    // The money-making summaries of the active profile close the reload.
    steps.add("money-making summaries",
              [this](std::string) { return Reload::proceeding(refreshMoneyMakingSummaries()); });
}

// This is the form handed to companion_ as its callback. It drops the answer that tells whether
// the reload was cut short; code that needs to know awaits reloadCompanionDataToTheEnd() instead.
Task<void> DevAppModel::reloadCompanionData(std::string profileID) {
    auto reload = reloadCompanionDataToTheEnd(std::move(profileID));
    co_await reload;
}

Task<bool> DevAppModel::reloadCompanionDataToTheEnd(std::string profileID) {
    // Without a store no step runs and the answer is false, the same as for a reload that stopped
    // early. A false therefore means "not everything was read" and does not by itself mean an
    // error.
    if (!context_.playerDatabase) {
        co_return false;
    }
    auto reload = companionReload_.run(std::move(profileID));
    co_return co_await reload;
}

// The two stores fail differently. A missing content pack sets launchIssue and goes on, so the
// player's own records still open, whereas a pack that is found but refused returns before the
// player store is tried.
void DevAppModel::openStores() {
    const auto location = resources_ ? resources_->find(kGameDatabaseResource) : std::nullopt;
    // The member is an optional within an optional. This assignment fills the outer one even when
    // no pack was found or its size could not be read, which records "already looked, no size" and
    // keeps bundledGameDatabaseBytes() from searching again.
    openedGameDatabaseBytes_ = location ? fileSize(*location) : std::nullopt;
    if (!location) {
        // Without a resource bundle there is no folder to name, so the message falls back to the
        // bare file name.
        const auto expected = resources_ ? resources_->expectedLocation(kGameDatabaseResource)
                                         : std::filesystem::path(kGameDatabaseResource);
        launchIssue.set(std::string(GameDatabaseError::missingDatabase(expected.string()).what()));
    } else {
        try {
            context_.gameDatabase = openGameDatabase_(*location, SQLiteGameDatabase::supportedSchemaVersion);
        } catch (const std::exception& error) {
            // A refused pack keeps the player store closed as well.
            launchIssue.set(std::string(error.what()));
            return;
        }
    }
    try {
        context_.playerDatabase = openPlayerDatabase_(context_.now());
    } catch (const std::exception& error) {
        // launchIssue holds a single text, so after a missing pack this message takes the place of
        // the earlier one.
        launchIssue.set(std::string(error.what()));
    }
    // Comes last because the calculator needs the opened player store. It is also reached when
    // that opening failed, so attachDpsCalculator() has to accept an empty playerDatabase.
    attachDpsCalculator();
}

// Sets values through the public references, which are the sub-models' own, so the sub-models see
// the sample data without a further step. Each list is moved out of the seed and can be used once.
// Lists not set here, such as routineTemplates and moneyMethods, keep the value they were built
// with.
void DevAppModel::installPreviewFixtures() {
    auto seed = PreviewSeed::make(context_.now());
    items.set(std::move(seed.items));
    bosses.set(std::move(seed.bosses));
    quests.set(std::move(seed.quests));
    diaries.set(std::move(seed.diaries));
    diaryTasks.set(std::move(seed.diaryTasks));
    combatAchievements.set(std::move(seed.combatAchievements));
    caTaskNameMap.set(std::move(seed.caTaskNameMap));
    caThresholds.set(std::move(seed.caThresholds));
    unlockThresholds.set(std::move(seed.unlockThresholds));
    drops.set(std::move(seed.drops));
    goalTemplates.set(std::move(seed.goalTemplates));
    ladderSteps.set(std::move(seed.ladderSteps));
    bossReadinessFactors.set(std::move(seed.bossReadinessFactors));
    itemStats.set(std::move(seed.itemStats));
    monsterStats.set(std::move(seed.monsterStats));
    currentSnapshot.set(std::move(seed.currentSnapshot));
    snapshots.set(std::move(seed.snapshots));
    contentGeneratedAt.set(seed.contentGeneratedAt);
    skillOrder.set(std::move(seed.skillOrder));
    // The watchlist has no reference member on this class, so its two lists are set on the
    // sub-model directly.
    watchlist_.watchlist.watchlistItems.set(std::move(seed.watchlistItems));
    watchlist_.watchlist.watchlistPrices.set(std::move(seed.watchlistPrices));
}

// Given to audit_ as a callback, so the input is gathered when an audit asks for it and reflects
// the published state of that moment. It reads published values and so belongs on the main thread.
AccountAuditInput DevAppModel::auditInput() const {
    AccountAuditInput input;
    input.snapshot = currentSnapshot();
    input.quests = quests();
    input.diaryTasks = diaryTasks();
    input.diaries = diaries();
    input.unlockThresholds = unlockThresholds();
    input.goals = goals();
    input.routines = routines();
    input.routineTemplates = routineTemplates();
    // Quest completion by the one rule every screen uses.
    input.completedQuestSlugs = completedQuestSlugs();
    // Takes the key of each fact whatever its value. A quest recorded as false is thus tracked but
    // absent from completedQuestSlugs, which separates "not done" from "not known".
    for (const auto& [slug, fact] : questCompletionFacts()) {
        input.trackedQuestSlugs.insert(slug);
    }
    collectFacts(diaryTaskCompletionFacts(), input.completedDiaryTaskIDs, input.trackedDiaryTaskIDs);
    return input;
}

std::vector<RankedMoneyMethod> DevAppModel::rankedMoneyMethods(const MoneyMethodFilters& filters) const {
    // Stays empty without a hiscores snapshot, which tells the ranker that the levels are unknown.
    // An engaged but empty map would instead say that a snapshot exists and lists no skills.
    std::optional<MoneyMakingRanker::SkillLevels> levels;
    if (const auto& snapshot = currentSnapshot()) {
        levels.emplace();
        for (const auto& skill : snapshot->skills) {
            levels->emplace(skill.name, skill.level);
        }
    }
    const auto completed = completedQuestSlugs();
    // Passed beside the completed slugs so the ranker can tell a quest known to be open from one
    // without any fact.
    std::set<std::string> tracked;
    for (const auto& [slug, fact] : questCompletionFacts()) {
        tracked.insert(slug);
    }
    return MoneyMakingRanker::rank(moneyMethods(), levels, completed, tracked, preferences_.recommendationStyle(),
                                   filters, isIronmanProfile(), money_.moneyMethodPersonalSummaries());
}

// Builds the encoder and runs it at once on the calling thread, so a missing store throws from
// here.
std::string DevAppModel::exportData(Instant exportedAt) { return exportEncoder()(exportedAt); }

// The returned function holds its own copies and not this: the shared pointer keeps the store open
// while it runs, and the error text is built now, on the caller's thread, because it depends on
// published launch state. The store is checked inside the function, so asking for an encoder
// without a store succeeds and running it throws.
std::function<std::string(Instant)> DevAppModel::exportEncoder() const {
    return [database = context_.playerDatabase, version = appVersion_,
            unavailable = playerDatabaseUnavailableText()](Instant exportedAt) {
        if (!database) {
            throw std::runtime_error(unavailable);
        }
        return PlayerDataExporter::encode(database->makeExport(version, exportedAt));
    };
}

void DevAppModel::runInBackground(std::function<void()> work, std::function<void()> done) {
    // The coroutine lambda captures nothing, since its closure does not outlive this statement;
    // the two functions are moved into its frame as parameters. The context is passed by
    // reference, so the model must outlive the run.
    startDetached([](ModelContext& context, std::function<void()> work, std::function<void()> done) -> Task<void> {
        auto hop = context.onWorker([work = std::move(work)] {
            // Catching here, on the worker, keeps a failure of work from skipping done() below.
            try {
                work();
            } catch (const std::exception& error) {
                AppLog::error("Model", std::string("Background work failed: ") + error.what());
            }
        });
        co_await hop;
        // Runs once the hop has returned to the main thread. It receives no result, so work has to
        // leave its outcome, including a failure, somewhere done can read it. An exception thrown
        // by done is not caught here.
        done();
    }(context_, std::move(work), std::move(done)));
}

// Uses the error_code overload, so a missing or unreadable file gives no value instead of an
// exception. The check must precede the cast: on error file_size returns the largest unsigned
// value, which would turn into -1. An empty file is a valid answer of 0.
std::optional<std::int64_t> DevAppModel::fileSize(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(size);
}

std::optional<std::int64_t> DevAppModel::bundledGameDatabaseBytes() const {
    // Tests the outer optional, meaning "openStores() has looked", and returns the inner one as it
    // is. With a pack of 4096 bytes the answer is 4096; with a pack that was not found it is no
    // value, without touching the disk again.
    if (openedGameDatabaseBytes_) {
        return *openedGameDatabaseBytes_;
    }
    // Reached when openStores() did not run, as in a preview or a test host. The method is const
    // and does not keep the result, so each such call looks the file up anew.
    const auto location = resources_ ? resources_->find(kGameDatabaseResource) : std::nullopt;
    if (!location) {
        return std::nullopt;
    }
    return fileSize(*location);
}

}  // namespace orvane
