// Start-up of the application model: the content read, the settings
// loaders, the plug-in integrations and the store observation.
#include <exception>

#include "features/codex/CAPlanner.h"
#include "foundation/OperationCancelled.h"
#include "model/DevAppModel.h"
#include "model/SettingTextParsing.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// What start-up reads after the main content lists; each part failing alone
// only leaves that part empty.
struct ContentExtras {
    std::vector<GameSpell> spells;
    std::vector<MistakeKindDef> mistakeKinds;
    std::map<std::string, std::string> caTaskNameMap;
    std::vector<GameTrainingMethod> trainingMethods;
    std::vector<DrillScenarioDefinition> drillScenarios;
};

template <typename T, typename F>
T orEmpty(F read) {
    try {
        return read();
    } catch (...) {
        return T{};
    }
}

ContentExtras readContentExtras(const GameDatabase& database) {
    ContentExtras extras;
    extras.spells = orEmpty<std::vector<GameSpell>>([&] { return database.fetchSpells(); });
    extras.mistakeKinds = orEmpty<std::vector<MistakeKindDef>>([&] { return database.fetchMistakeKinds(); });
    extras.caTaskNameMap =
        orEmpty<std::map<std::string, std::string>>([&] { return database.fetchCATaskNameMap(); });
    extras.trainingMethods =
        orEmpty<std::vector<GameTrainingMethod>>([&] { return database.fetchTrainingMethods(); });
    extras.drillScenarios =
        orEmpty<std::vector<DrillScenarioDefinition>>([&] { return database.fetchDrillScenarios(); });
    return extras;
}

std::optional<std::set<std::string>> decodeStringSet(const std::string& text) {
    try {
        const auto json = Json::parse(text);
        if (!json.is_array()) {
            return std::nullopt;
        }
        std::set<std::string> values;
        for (const auto& element : json) {
            if (!element.is_string()) {
                return std::nullopt;
            }
            values.insert(element.get<std::string>());
        }
        return values;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string withoutSurroundingQuotes(std::string text) {
    const auto first = text.find_first_not_of('"');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of('"');
    return text.substr(first, last - first + 1);
}

}  // namespace

Task<void> DevAppModel::bootstrap() {
    if (hasBootstrapped_) {
        co_return;
    }
    hasBootstrapped_ = true;
    isBootstrapping.set(true);

    if (gameDatabase_) {
        co_await loadContentPack();
    }

    const auto database = playerDatabase_;
    if (!database) {
        isBootstrapping.set(false);
        co_return;
    }
    cachedPlayerDatabaseURL_ = database->playerDatabaseFileURL();
    co_await loadDinkSettings(database);
    startIntegrationsIfNeeded();
    startPlayerObservationIfNeeded(database);
    auto scheduler = notificationScheduler_;
    auto askPermission = onWorker([scheduler] { return scheduler->permission(); });
    notificationPermission.set(co_await askPermission);
    co_await loadNotificationSettings(database);
    {
        std::optional<Instant> backup;
        try {
            auto readBackup = onWorker([database] { return database->latestBackupDate(); });
            backup = co_await readBackup;
        } catch (const std::exception&) {
            backup.reset();
        }
        lastBackupDate.set(backup);
    }
    startupWarnings.set(database->startupWarnings());

    std::optional<std::string> profileError;
    std::optional<PlayerProfile> active;
    bool hiscoresDue = false;
    try {
        auto readProfiles = onWorker([database] { return database->fetchProfiles(); });
        auto list = co_await readProfiles;
        profiles.set(std::move(list));
        for (const auto& profile : profiles()) {
            if (profile.isActive) {
                active = profile;
                break;
            }
        }
        if (!active) {
            needsProfileSetup.set(true);
        } else {
            const auto id = active->id;
            auto readSnapshots = onWorker([database, id] { return database->fetchHiscoreSnapshots(id); });
            auto list = co_await readSnapshots;
            std::optional<HiscoreSnapshot> newest;
            if (!list.empty()) {
                newest = list.front();
            }
            snapshots.set(std::move(list));
            currentSnapshot.set(std::move(newest));
            if (active->rsn && !active->rsn->empty()) {
                rsn.set(*active->rsn);
                accountType.set(active->accountType);
            }
            const auto newestAt =
                currentSnapshot() ? std::optional<Instant>(currentSnapshot()->fetchedAt) : std::nullopt;
            hiscoresDue = !rsn().empty() && hiscoresRefreshPolicy_.shouldAutomaticallyRefresh(newestAt, now());
        }
    } catch (const std::exception& error) {
        profileError = error.what();
    }
    if (profileError) {
        launchIssue.set(profileError);
    } else if (active) {
        co_await reloadCompanionData(active->id);
        co_await loadMenuBarExtraSetting(database);
        co_await loadProfileSettings(active->id);
        if (hiscoresDue) {
            co_await fetchHiscores(HiscoresRefreshTrigger::automatic);
        }
    }

    co_await loadLateFeatureData();
    refreshDiagnosticsSnapshot();
    co_await autoRunAccountAuditIfNeeded();
    isBootstrapping.set(false);
}

Task<void> DevAppModel::loadContentPack() {
    const auto content = gameDatabase_;
    std::optional<ContentPackContents> contents;
    std::optional<std::string> failure;
    try {
        auto readPack = onWorker([content] { return ContentPackContents::read(*content); });
        contents = co_await readPack;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        launchIssue.set(failure);
        co_return;
    }
    publishContent(std::move(*contents));

    auto readExtras = onWorker([content] { return readContentExtras(*content); });
    auto extras = co_await readExtras;
    spells.set(std::move(extras.spells));
    mistakeKinds.set(std::move(extras.mistakeKinds));
    auto nameMap = std::move(extras.caTaskNameMap);
    if (nameMap.empty()) {
        nameMap = CAPlanner::nameMap(combatAchievements());
    }
    caTaskNameMap.set(nameMap);
    if (const auto database = playerDatabase_) {
        auto handOver = onWorker([database, nameMap]() mutable { database->setCATaskNameMap(std::move(nameMap)); });
        co_await handOver;
    }
    trainingMethods.set(std::move(extras.trainingMethods));
    if (!extras.drillScenarios.empty()) {
        drillScenarios.set(std::move(extras.drillScenarios));
    }
}

void DevAppModel::publishContent(ContentPackContents contents) {
    items.set(std::move(contents.items));
    bosses.set(std::move(contents.bosses));
    quests.set(std::move(contents.quests));
    diaries.set(std::move(contents.diaries));
    diaryTasks.set(std::move(contents.diaryTasks));
    combatAchievements.set(std::move(contents.combatAchievements));
    caThresholds.set(std::move(contents.caThresholds));
    unlockThresholds.set(std::move(contents.unlockThresholds));
    farmingPatches.set(std::move(contents.farmingPatches));
    skillOrder.set(std::move(contents.skillOrder));
    growthTimes.set(std::move(contents.growthTimes));
    routineTemplates.set(std::move(contents.routineTemplates));
    moneyMethods.set(std::move(contents.moneyMethods));
    xpTable.set(std::move(contents.xpTable));
    drops.set(std::move(contents.drops));
    goalTemplates.set(std::move(contents.goalTemplates));
    ladderSteps.set(std::move(contents.ladderSteps));
    bossReadinessFactors.set(std::move(contents.bossReadinessFactors));
    itemStats.set(std::move(contents.itemStats));
    monsterStats.set(std::move(contents.monsterStats));
    guides.set(std::move(contents.guides));
    clueSteps.set(std::move(contents.clueSteps));
    slayerMasters.set(std::move(contents.slayerMasters));
    slayerTasks.set(std::move(contents.slayerTasks));
    if (contents.generatedAtText) {
        contentGeneratedAt.set(SettingTextParsing::wholeSecondInternetDate(*contents.generatedAtText));
    }
    graveMinutes.set(contents.graveMinutes);
    contentSchemaVersion.set(std::move(contents.schemaVersion));
}

Task<DevAppModel::SettingValues> DevAppModel::readSettings(std::shared_ptr<PlayerDatabase> database,
                                                           std::vector<std::string> keys) {
    auto read = onWorker([database, keys] {
        SettingValues values;
        for (const auto& key : keys) {
            try {
                values[key] = database->settingValue(key);
            } catch (const std::exception&) {
                // An unreadable setting counts as absent.
                values[key] = std::nullopt;
            }
        }
        return values;
    });
    auto values = co_await read;
    co_return values;
}

Task<void> DevAppModel::loadDinkSettings(std::shared_ptr<PlayerDatabase> database) {
    const std::pair<std::string_view, Published<bool> DevAppModel::*> categories[] = {
        {AppSettingsKey::connectCategoryProgressionEnabled, &DevAppModel::connectProgressionEnabled},
        {AppSettingsKey::connectCategoryEquipmentEnabled, &DevAppModel::connectEquipmentEnabled},
        {AppSettingsKey::connectCategoryBankEnabled, &DevAppModel::connectBankEnabled},
        {AppSettingsKey::connectCategoryInventoryEnabled, &DevAppModel::connectInventoryEnabled},
        {AppSettingsKey::connectCategoryCombatTelemetryEnabled, &DevAppModel::connectCombatTelemetryEnabled},
    };
    std::vector<std::string> keys = {std::string(AppSettingsKey::dinkListenerEnabled),
                                     std::string(AppSettingsKey::dinkListenerPort),
                                     std::string(AppSettingsKey::dinkEventMediaEnabled),
                                     std::string(AppSettingsKey::dinkFirstEventReceived),
                                     std::string(AppSettingsKey::dinkIgnoredRSNs)};
    for (const auto& [name, property] : categories) {
        keys.emplace_back(name);
    }
    auto read = readSettings(database, keys);
    const auto values = co_await read;
    const auto value = [&values](std::string_view key) { return values.at(std::string(key)); };

    if (const auto text = value(AppSettingsKey::dinkListenerEnabled)) {
        isDinkListenerEnabled.set(SettingTextParsing::onUnlessFalse(*text));
    }
    if (const auto text = value(AppSettingsKey::dinkListenerPort)) {
        if (const auto port = SettingTextParsing::listenerPort(*text)) {
            dinkListenerPort.set(*port);
        }
    }
    if (const auto text = value(AppSettingsKey::dinkEventMediaEnabled)) {
        isDinkEventMediaEnabled.set(SettingTextParsing::onUnlessFalse(*text));
    }
    for (const auto& [name, property] : categories) {
        if (const auto text = value(name)) {
            (this->*property).set(SettingTextParsing::onOnlyIfTrue(*text));
        }
    }
    if (const auto text = value(AppSettingsKey::dinkFirstEventReceived)) {
        hasReceivedFirstDinkEvent.set(SettingTextParsing::onOnlyIfTrue(*text));
    }
    if (const auto text = value(AppSettingsKey::dinkIgnoredRSNs)) {
        if (auto names = decodeStringSet(*text)) {
            ignoredDinkRSNs_ = std::move(*names);
        }
    }
    co_await reloadUnmatchedRSNStats(database);
}

Task<void> DevAppModel::loadNotificationSettings(std::shared_ptr<PlayerDatabase> database) {
    const std::vector<std::string> keys = {std::string(AppSettingsKey::notificationsEnabled),
                                           std::string(AppSettingsKey::quietHoursStart),
                                           std::string(AppSettingsKey::quietHoursEnd)};
    auto read = readSettings(database, keys);
    const auto values = co_await read;
    if (const auto& text = values.at(keys[0])) {
        notificationsEnabled.set(SettingTextParsing::onUnlessFalse(*text));
    }
    // Times are kept as typed; only an empty value or "null" is ignored.
    if (const auto& text = values.at(keys[1]); text && !text->empty() && *text != "null") {
        quietHoursStart.set(*text);
    }
    if (const auto& text = values.at(keys[2]); text && !text->empty() && *text != "null") {
        quietHoursEnd.set(*text);
    }
}

Task<void> DevAppModel::loadMenuBarExtraSetting(std::shared_ptr<PlayerDatabase> database) {
    const std::vector<std::string> keys = {std::string(AppSettingsKey::menuBarExtraEnabled)};
    auto read = readSettings(database, keys);
    const auto values = co_await read;
    if (const auto& text = values.at(keys[0])) {
        isMenuBarExtraEnabled.set(SettingTextParsing::onUnlessFalse(*text));
    }
}

Task<void> DevAppModel::loadProfileSettings(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    const std::vector<std::string> keys = {AppSettingsKey::recommendationStyle(profileID)};
    auto read = readSettings(database, keys);
    const auto values = co_await read;
    if (const auto& text = values.at(keys[0]); !text) {
        recommendationStyle.set(RecommendationStyle::efficient);
    } else if (const auto style = orvane::recommendationStyle(withoutSurroundingQuotes(*text))) {
        recommendationStyle.set(*style);
    }
    co_await reloadUnlockFacts(profileID);
    co_await reloadQuarantinedFacts(profileID);
    co_await loadWeekInReviewDismissal(database, profileID);
}

void DevAppModel::startIntegrationsIfNeeded() {
    if (didStartIntegrations_ || usesPreviewFixtures()) {
        return;
    }
    didStartIntegrations_ = true;
    try {
        eventMediaStore_.emplace(EventMediaStore::openDefault(dataDirectory_));
    } catch (const std::exception&) {
        // Screenshots are then not kept; the ingest path tries again.
        eventMediaStore_.reset();
    }
    dinkConnection_->configure(dinkListenerPort(), isDinkListenerEnabled());
    dinkConnection_->start(waitingHandler(PlayerEventSource::dink),
                           waitingHandler(PlayerEventSource::runeLiteConnect));
    runeLiteJournalConnection_->start([this](const std::string& line) {
        deliverPayload(PlayerEventSource::runeLiteJournal, line, std::nullopt, nullptr);
    });
}

DinkIngestHandler DevAppModel::waitingHandler(PlayerEventSource source) {
    // A stuck main thread must not hold the plug-in's request for ever; the
    // plug-in retries a request answered as failed.
    static constexpr std::chrono::seconds kStoreWaitLimit{30};
    return [this, source, gate = deliveryGate_](const DinkIngestPayload& payload) {
        auto slot = gate->open();
        // A screenshot part of a companion post is not kept.
        auto screenshot = source == PlayerEventSource::dink ? payload.screenshotData : std::nullopt;
        deliverPayload(source, payload.payloadJSON, std::move(screenshot), slot);
        return slot->wait(kStoreWaitLimit);
    };
}

void DevAppModel::deliverPayload(PlayerEventSource source, std::string payloadJSON,
                                 std::optional<std::string> screenshot,
                                 std::shared_ptr<IngestDeliveryGate::Slot> slot) {
    // Called on the listener's thread or the main one; each payload gets a
    // main-thread task of its own, dropped once the model is gone.
    main_->post([this, alive = std::weak_ptr(alive_), source, payloadJSON = std::move(payloadJSON),
                 screenshot = std::move(screenshot), slot = std::move(slot)]() mutable {
        if (!alive.lock()) {
            if (slot) {
                slot->complete(IngestDelivery::failed);
            }
            return;
        }
        startDetached([](DevAppModel& model, PlayerEventSource source, std::string payloadJSON,
                         std::optional<std::string> screenshot,
                         std::shared_ptr<IngestDeliveryGate::Slot> slot) -> Task<void> {
            auto ingest = model.ingestEvent(source, std::move(payloadJSON), model.now(), std::move(screenshot));
            const auto delivery = co_await ingest;
            if (slot) {
                slot->complete(delivery);
            }
        }(*this, source, std::move(payloadJSON), std::move(screenshot), std::move(slot)));
    });
}

void DevAppModel::startPlayerObservationIfNeeded(std::shared_ptr<PlayerDatabase> database) {
    if (didStartPlayerObservation_) {
        return;
    }
    didStartPlayerObservation_ = true;
    observedChanges_ = database->observeChanges();
    startDetached(observePlayerDatabase(std::move(database)));
}

Task<void> DevAppModel::observePlayerDatabase(std::shared_ptr<PlayerDatabase> database) {
    // Everything the loop needs after the model is gone is held here, not
    // reached through `this`.
    const std::weak_ptr<int> alive = alive_;
    Executor& main = *main_;
    Executor& worker = *worker_;
    const auto stream = observedChanges_;
    bool isFirst = true;
    for (;;) {
        auto nextChange = runOn(worker, main, [stream] { return stream->next(); });
        const auto value = co_await nextChange;
        if (!value) {
            const auto error = stream->error();
            if (error && alive.lock()) {
                try {
                    std::rethrow_exception(error);
                } catch (const OperationCancelled&) {
                } catch (const std::exception& failure) {
                    companionIssue.set("Live database updates stopped: " + std::string(failure.what()));
                }
            }
            co_return;
        }
        // The first value only says that observation began.
        if (std::exchange(isFirst, false) || !alive.lock()) {
            continue;
        }
        std::optional<std::string> failure;
        try {
            auto readProfiles = runOn(worker, main, [database] { return database->fetchProfiles(); });
            auto list = co_await readProfiles;
            profiles.set(std::move(list));
            if (const auto id = activeProfileID()) {
                auto readSnapshots =
                    runOn(worker, main, [database, id] { return database->fetchHiscoreSnapshots(*id); });
                auto found = co_await readSnapshots;
                std::optional<HiscoreSnapshot> newest;
                if (!found.empty()) {
                    newest = found.front();
                }
                snapshots.set(std::move(found));
                currentSnapshot.set(std::move(newest));
                co_await reloadCompanionData(*id);
            }
        } catch (const OperationCancelled&) {
            co_return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            companionIssue.set("Live database updates stopped: " + *failure);
            stream->cancel();
            co_return;
        }
    }
}

Task<void> DevAppModel::loadLateFeatureData() {
    // The watchlist, bank value, attempt trends, practice results and the
    // prices probe load here once their models exist. The inventory and gear
    // captures came with the active profile's companion reload.
    co_return;
}

void DevAppModel::refreshDiagnosticsSnapshot() {
    // The diagnostics snapshot is built from the reachability records and the
    // store sizes once the diagnostics panel exists.
}

}  // namespace orvane
