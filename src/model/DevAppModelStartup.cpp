// Start-up of the application model: the settings loaders, the plug-in
// integrations and the store observation.
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/AppLog.h"
#include "foundation/OperationCancelled.h"
#include "model/DevAppModel.h"
#include "model/preferences/SettingTextParsing.h"
#include "records/settings/AppSettingsKey.h"
#include "storage/player/PlayerDatabaseDamage.h"
#include "storage/sqlite/ChangeStream.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {

Task<void> DevAppModel::bootstrap() {
    if (hasBootstrapped_) {
        co_return;
    }
    hasBootstrapped_ = true;
    isBootstrapping.set(true);

    co_await content_.load();

    const auto database = context_.playerDatabase;
    if (!database) {
        // The diagnostics still show the pack and the listener settings.
        refreshDiagnosticsSnapshot();
        isBootstrapping.set(false);
        co_return;
    }
    cachedPlayerDatabaseURL_ = database->playerDatabaseFileURL();
    co_await loadDinkSettings(database);
    startIntegrationsIfNeeded();
    startPlayerObservationIfNeeded(database);
    co_await notifications_.loadPermission();
    co_await notifications_.loadSettings(database);
    // Before the first reload: its due-timer step would mark what fell due
    // while the application was closed as notified without a notice.
    if (notifications_.restoresAtStartup()) {
        co_await notifications_.restoreScheduledNotifications(database, userDefaults());
    }
    {
        std::optional<Instant> backup;
        try {
            auto readBackup = context_.onWorker([database] { return database->latestBackupDate(); });
            backup = co_await readBackup;
        } catch (const std::filesystem::filesystem_error& error) {
            // A new store has taken no backup yet and so has no folder for them.
            if (error.code() != std::errc::no_such_file_or_directory) {
                AppLog::warning("Startup", std::string("Newest backup unknown: ") + error.what());
            }
            backup.reset();
        } catch (const std::exception& error) {
            AppLog::warning("Startup", std::string("Newest backup unknown: ") + error.what());
            backup.reset();
        }
        lastBackupDate.set(backup);
    }
    startupWarnings.set(database->startupWarnings());

    std::optional<std::string> profileError;
    std::optional<PlayerProfile> active;
    bool companionReloadRan = false;
    bool hiscoresDue = false;
    try {
        auto readProfiles = context_.onWorker([database] { return database->fetchProfiles(); });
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
            auto readSnapshots = profiles_.reloadSnapshots(database, active->id);
            co_await readSnapshots;
            if (active->rsn && !active->rsn->empty()) {
                rsn.set(*active->rsn);
                accountType.set(active->accountType);
            }
            const auto newestAt =
                currentSnapshot() ? std::optional<Instant>(currentSnapshot()->fetchedAt) : std::nullopt;
            hiscoresDue =
                !rsn().empty() && hiscoresRefreshPolicy().shouldAutomaticallyRefresh(newestAt, context_.now());
        }
    } catch (const sqlite::SqliteError& error) {
        // A file damaged past what opening reads: point at the backups.
        profileError = PlayerDatabaseSupport::meansDamaged(error) && cachedPlayerDatabaseURL_
                           ? PlayerDatabaseSupport::damagedStore(*cachedPlayerDatabaseURL_,
                                                                 database->backupDirectory(), error.what())
                                 .what()
                           : error.what();
    } catch (const std::exception& error) {
        profileError = error.what();
    }
    if (profileError) {
        launchIssue.set(profileError);
    } else if (active) {
        co_await closeIdleSession(active->id, true);
        auto reload = reloadCompanionDataToTheEnd(active->id);
        companionReloadRan = co_await reload;
        co_await preferences_.loadMenuBarExtraSetting(database);
        co_await loadProfileSettings(active->id);
        if (hiscoresDue) {
            co_await hiscores_.fetch(HiscoresRefreshTrigger::automatic);
        }
    }

    co_await loadLateFeatureData(companionReloadRan);
    refreshDiagnosticsSnapshot();
    co_await audit_.autoRunIfNeeded();
    startIdleSessionCheckIfNeeded();
    // Start-up's reads filled the stores' page caches and the window now
    // idles; nothing waits for this, since a long write may hold the store.
    context_.worker.post([content = context_.gameDatabase, database] {
        if (content) {
            content->releaseCacheMemory();
        }
        database->releaseCacheMemory();
    });
    isBootstrapping.set(false);
}

Task<void> DevAppModel::loadDinkSettings(std::shared_ptr<PlayerDatabase> database) {
    auto keys = IngestSettingsModel::settingKeys();
    keys.emplace_back(AppSettingsKey::dinkFirstEventReceived);
    keys.emplace_back(AppSettingsKey::dinkIgnoredRSNs);
    auto read = context_.readSettings(database, keys);
    const auto values = co_await read;
    ingest_.settings().apply(values);
    if (const auto& text = values.at(std::string(AppSettingsKey::dinkFirstEventReceived))) {
        hasReceivedFirstDinkEvent.set(SettingTextParsing::onOnlyIfTrue(*text));
    }
    if (const auto& text = values.at(std::string(AppSettingsKey::dinkIgnoredRSNs))) {
        unknownNames_.applyStoredIgnoreList(*text);
    }
    co_await unknownNames_.reloadStats(database);
}

Task<void> DevAppModel::loadProfileSettings(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    co_await preferences_.loadRecommendationStyle(database, profileID);
    co_await facts_.reloadUnlockFacts(profileID);
    co_await facts_.reloadQuarantinedFacts(profileID);
    co_await navigation_.loadWeekInReviewDismissal(database, profileID);
}

Task<void> DevAppModel::loadProfileData(std::string profileID) {
    noteDpsProfile(profileID);
    co_await reloadCompanionData(profileID);
    co_await loadProfileSettings(profileID);
}

Task<void> DevAppModel::afterHiscoresSaved(std::string profileID) {
    co_await reloadCompanionData(profileID);
    co_await audit_.autoRunIfNeeded();
}

Task<void> DevAppModel::readRecordAfterFailedLookup() {
    co_await readRecordAgainOrSay("The record could not be read again after the hiscores lookup: ");
}

void DevAppModel::startIntegrationsIfNeeded() {
    if (usesPreviewFixtures()) {
        return;
    }
    ingest_.startIntegrationsIfNeeded();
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
    Executor& main = context_.main;
    // The model's own; touched only while the model is alive.
    Executor& lane = storeWatchLane_;
    const auto stream = observedChanges_;
    const auto ownWrites = context_.ownWrites;
    // The first value only says that observation began.
    auto started = runOn(lane, main, [stream] { return stream->next(); });
    if (!co_await started) {
        co_return;
    }
    for (;;) {
        if (!alive.lock()) {
            co_return;
        }
        // Every change that arrived while the last pass ran is taken in one
        // go and answered by one pass, which reads after all of them; a
        // change arriving later starts the next pass, so the last one is
        // never lost. Changes a post published itself need no pass, nor a
        // turn of the main thread, where a post's answer may be waiting.
        auto nextChanges = runOn(lane, main, [stream, ownWrites]() -> std::optional<bool> {
            for (;;) {
                const auto first = stream->next();
                if (!first) {
                    return std::nullopt;
                }
                std::vector<std::int64_t> changes{*first};
                while (const auto more = stream->tryNext()) {
                    changes.push_back(*more);
                }
                if (!ownWrites->coversAll(changes)) {
                    return true;
                }
            }
        });
        const auto needsPass = co_await nextChanges;
        if (!needsPass) {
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
        if (!alive.lock()) {
            co_return;
        }
        if (!*needsPass) {
            continue;
        }
        if (isImportingConnectFile()) {
            // An import publishes what it stores; a pass per batch would read
            // the whole record again and again beside it (and hold up live
            // posts). What else changed meanwhile is read once it ends.
            storeChangedDuringImport_ = true;
            continue;
        }
        std::optional<std::string> failure;
        try {
            auto read = readRecordAgain(database);
            failure = co_await read;
        } catch (const OperationCancelled&) {
            co_return;
        }
        if (failure) {
            companionIssue.set("Live database updates stopped: " + *failure);
            stream->cancel();
            co_return;
        }
    }
}

Task<void> DevAppModel::importConnectFile(std::filesystem::path path) {
    auto import = journalImport_.importFile(std::move(path));
    co_await import;
    if (isImportingConnectFile() || !std::exchange(storeChangedDuringImport_, false)) {
        co_return;
    }
    co_await reloadAfterImport();
}

Task<void> DevAppModel::reloadAfterImport() {
    co_await readRecordAgainOrSay("The record could not be read again after the import: ");
}

Task<void> DevAppModel::readRecordAgainOrSay(std::string failurePrefix) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    std::optional<std::string> failure;
    try {
        auto read = readRecordAgain(database);
        failure = co_await read;
    } catch (const OperationCancelled&) {
        co_return;
    }
    if (failure) {
        companionIssue.set(failurePrefix + *failure);
    }
}

Task<std::optional<std::string>> DevAppModel::readRecordAgain(std::shared_ptr<PlayerDatabase> database) {
    try {
        auto readProfiles = context_.onWorker([database] { return database->fetchProfiles(); });
        auto list = co_await readProfiles;
        profiles.set(std::move(list));
        if (const auto id = activeProfileID()) {
            auto readSnapshots = profiles_.reloadSnapshots(database, *id);
            co_await readSnapshots;
            co_await reloadCompanionData(*id);
        }
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        co_return std::string(error.what());
    }
    co_return std::nullopt;
}

Task<void> DevAppModel::loadLateFeatureData(bool companionReloadRan) {
    // The companion reload's own steps read the watchlist, bank, attempts,
    // practice results and money-making summaries, each a walk over months
    // of history; they are read here only when it did not run to its end.
    if (!companionReloadRan) {
        auto watchlist = watchlist_.reload();
        co_await watchlist;
        auto bank = captures_.loadBankSnapshots();
        co_await bank;
        auto attempts = reloadAttemptTrends();
        co_await attempts;
        auto simResults = mistakes_.loadSimResults();
        co_await simResults;
        auto summaries = refreshMoneyMakingSummaries();
        co_await summaries;
    }
    auto probe = prices_.probe();
    co_await probe;
}

}  // namespace orvane
