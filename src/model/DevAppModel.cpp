#include "model/DevAppModel.h"

#include <system_error>

#include "platform/PreviewNotificationScheduler.h"
#include "features/shell/TestHostDetection.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

namespace {

constexpr const char* kMenuBarExtraDefaultsKey = "orvane.menuBarExtra.enabled";
constexpr const char* kGameDatabaseResource = "game.db";

std::string versionOrFallback(const std::string& version) { return version.empty() ? "0.0.1" : version; }

std::shared_ptr<TimerNotificationScheduling> schedulerOrDefault(std::shared_ptr<TimerNotificationScheduling> given) {
    if (given) {
        return given;
    }
    return std::make_shared<PreviewNotificationScheduler>();
}

}  // namespace

DevAppModelMode DevAppModel::processMode(bool preview) {
    if (preview) {
        return DevAppModelMode::preview;
    }
    if (TestHostDetection::isRunningTests()) {
        return DevAppModelMode::testHost;
    }
    return DevAppModelMode::normal;
}

DevAppModel::DevAppModel(DevAppModelMode mode, DevAppModelCollaborators collaborators)
    : mode_(mode),
      main_(collaborators.mainExecutor),
      worker_(collaborators.workerExecutor),
      clock_(std::move(collaborators.clock)),
      resources_(std::move(collaborators.resources)),
      // A preview shows sample data: nothing changed in it may reach the
      // user's real preferences.
      userDefaults_(mode == DevAppModelMode::preview ? std::make_shared<UserDefaults>()
                                                     : std::move(collaborators.userDefaults)),
      openGameDatabase_(std::move(collaborators.openGameDatabase)),
      openPlayerDatabase_(std::move(collaborators.openPlayerDatabase)),
      dataDirectory_(std::move(collaborators.dataDirectory)),
      appVersion_(versionOrFallback(collaborators.appVersion)),
      dinkConnection_(std::make_unique<DinkConnectionController>(
          std::move(collaborators.tokenStore), std::move(collaborators.listenerFactory), *main_, *worker_)),
      runeLiteJournalConnection_(std::make_unique<RuneLiteJournalConnectionController>(
          collaborators.homeDirectory, std::move(collaborators.pollingScheduler))),
      notificationScheduler_(schedulerOrDefault(std::move(collaborators.notificationScheduler))),
      httpTransport_(collaborators.httpTransport),
      hiscoresClient_(appVersion_, httpTransport_, std::move(collaborators.retrySleeper),
                      collaborators.hiscoresBaseURL.empty() ? std::string(HiscoresClient::officialBaseURL)
                                                            : collaborators.hiscoresBaseURL) {
    auditRunner_ = std::make_unique<AccountAuditRunner>(
        *main_, *worker_, [this](const std::optional<std::string>& text) { companionIssue.set(text); },
        [clock = clock_] { return clock->now(); });
    auditMirrors_.push_back(auditRunner_->latestAuditReport.observe(
        [this](const std::optional<StoredAuditReport>& report) { latestAuditReport.set(report); }));
    auditMirrors_.push_back(
        auditRunner_->isRunningAccountAudit.observe([this](const bool& running) { isRunningAccountAudit.set(running); }));
    // Read before any store opens: the tray item shows before the database answers.
    if (userDefaults_) {
        isMenuBarExtraEnabled.set(userDefaults_->boolValue(kMenuBarExtraDefaultsKey).value_or(true));
    }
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

DevAppModel::~DevAppModel() {
    // Answers payloads the listener's thread waits on, so stopping the
    // listener below never waits for this thread.
    deliveryGate_->close();
    // Wakes the observation's blocked read so the worker can finish.
    if (observedChanges_) {
        observedChanges_->cancel();
    }
}

void DevAppModel::openStores() {
    const auto location = resources_ ? resources_->find(kGameDatabaseResource) : std::nullopt;
    if (!location) {
        const auto expected = resources_ ? resources_->expectedLocation(kGameDatabaseResource)
                                         : std::filesystem::path(kGameDatabaseResource);
        launchIssue.set(std::string(GameDatabaseError::missingDatabase(expected.string()).what()));
    } else {
        try {
            gameDatabase_ = openGameDatabase_(*location, SQLiteGameDatabase::supportedSchemaVersion);
        } catch (const std::exception& error) {
            // A refused pack keeps the player store closed as well.
            launchIssue.set(std::string(error.what()));
            return;
        }
    }
    try {
        playerDatabase_ = openPlayerDatabase_(now());
    } catch (const std::exception& error) {
        launchIssue.set(std::string(error.what()));
    }
}

void DevAppModel::installPreviewFixtures() { seedPreviewContent(PreviewSeed::make(now())); }

void DevAppModel::seedPreviewContent(PreviewSeed seed) {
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
}

std::optional<std::string> DevAppModel::activeProfileID() const {
    for (const auto& profile : profiles()) {
        if (profile.isActive) {
            return profile.id;
        }
    }
    return std::nullopt;
}

std::vector<PlayerProfile> DevAppModel::activeProfiles() const {
    std::vector<PlayerProfile> result;
    for (const auto& profile : profiles()) {
        if (!profile.isArchived) {
            result.push_back(profile);
        }
    }
    return result;
}

std::vector<PlayerProfile> DevAppModel::archivedProfiles() const {
    std::vector<PlayerProfile> result;
    for (const auto& profile : profiles()) {
        if (profile.isArchived) {
            result.push_back(profile);
        }
    }
    return result;
}

std::string DevAppModel::playerDatabaseUnavailableText() const {
    if (launchIssue()) {
        return *launchIssue();
    }
    return "No player database is open.";
}

std::optional<std::int64_t> DevAppModel::fileSize(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(size);
}

std::optional<std::int64_t> DevAppModel::bundledGameDatabaseBytes() const {
    const auto location = resources_ ? resources_->find(kGameDatabaseResource) : std::nullopt;
    if (!location) {
        return std::nullopt;
    }
    return fileSize(*location);
}

}  // namespace orvane
