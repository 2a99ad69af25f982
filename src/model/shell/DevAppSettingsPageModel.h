/*
 * Presents DevAppModel to the settings page through the SettingsPageModel interface, so the page
 * does not deal with the larger model itself. Values that change over time come back as Published
 * references to observe, while plain return values hold only for the moment of the call and have
 * to be asked for again. Operations return void; where the caller must know that one has ended, it
 * passes a `finished` callback. The class keeps little of its own: the signal for webhook URLs,
 * the unlocks catalogue with its loader, and the signal connections.
 */
#pragma once

#include <vector>

#include "features/settings/SettingsPageModel.h"

namespace orvane {

// A forward declaration is enough because the header only refers to the model by reference; a
// source file that calls into it needs the full header.
class DevAppModel;

// The Settings page's view of the application model, its loopback listener
// controller and its journal watcher; operations are started and left to run.
class DevAppSettingsPageModel final : public SettingsPageModel {
public:
    // `loadUnlocks` reads the assumed-unlocks catalogue, once, when first asked.
    explicit DevAppSettingsPageModel(DevAppModel& model,
                                     std::function<std::vector<AssumedUnlockEntry>()> loadUnlocks = {});

    Published<bool>& isDinkListenerEnabled() override;
    Published<std::uint16_t>& dinkListenerPort() override;
    Published<bool>& isDinkEventMediaEnabled() override;
    Published<bool>& hasReceivedFirstDinkEvent() override;
    Published<bool>& showsFirstDinkEventCelebration() override;
    void setDinkListenerEnabled(bool enabled) override;
    void setDinkListenerPort(std::uint16_t port) override;
    void setDinkEventMediaEnabled(bool enabled) override;
    void dismissFirstDinkEventCelebration() override;

    Published<bool>& isListening() override;
    Published<std::uint16_t>& listenerPort() override;
    Published<std::optional<std::string>>& listenerError() override;
    Published<std::optional<Instant>>& lastDinkEventAt() override;
    Published<std::optional<Instant>>& lastConnectEventAt() override;
    std::string dinkWebhookURL() const override;
    std::optional<std::string> dinkTokenKeptIn() const override;
    std::string connectWebhookURL() const override;
    // The webhook URLs are returned as plain strings, not Published values, so a view showing them
    // has to listen to this signal and read them again.
    Signal<>& webhookURLsChanged() override { return webhookURLsChanged_; }
    void restartListener() override;
    void regenerateDinkToken() override;
    void regenerateConnectToken() override;

    // Throws std::invalid_argument for `core`, which has no switch.
    Published<bool>& connectCategoryEnabled(ConnectEventCategory category) override;
    void setConnectCategory(ConnectEventCategory category, bool enabled) override;
    Published<bool>& isImportingConnectFile() override;
    Published<std::optional<std::string>>& connectImportStatus() override;
    Published<std::optional<std::string>>& connectPostIssue() override;
    void importConnectFile(const std::filesystem::path& path) override;

    std::filesystem::path journalFile() const override;
    Published<bool>& isJournalWatching() override;
    Published<std::optional<std::string>>& journalError() override;
    Published<std::optional<Instant>>& lastJournalEventAt() override;
    void restartJournalWatcher() override;

    std::vector<SourceAttribution> contentPackSources() const override;

    Published<std::vector<PlayerProfile>>& profiles() override;
    // This and the next two return values as they stand now; unlike profiles(), they do not follow
    // later changes.
    std::vector<PlayerProfile> activeProfiles() const override;
    std::vector<PlayerProfile> archivedProfiles() const override;
    std::optional<std::string> activeProfileID() const override;
    // The callback takes no arguments, so it can tell the caller that the operation is over but
    // not how it went.
    void createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType,
                       std::function<void()> finished) override;
    void switchProfile(const std::string& id) override;
    void renameProfile(const std::string& id, std::string name, std::function<void()> finished) override;
    void archiveProfile(const std::string& id, std::function<void()> finished) override;

    Published<AccountType>& accountType() override;
    void setActiveProfileAccountType(AccountType type) override;
    Published<RecommendationStyle>& recommendationStyle() override;
    void setRecommendationStyle(RecommendationStyle style) override;
    Published<bool>& isMenuBarExtraEnabled() override;
    void setMenuBarExtraEnabled(bool enabled) override;

    Published<bool>& notificationsEnabled() override;
    Published<std::string>& quietHoursStart() override;
    Published<std::string>& quietHoursEnd() override;
    Published<OrvaneNotificationPermission>& notificationPermission() override;
    void setNotificationsEnabled(bool enabled) override;
    void setQuietHours(std::string start, std::string end) override;

    Published<std::vector<FactObservation>>& quarantinedFacts() override;
    void acceptQuarantinedFact(const FactObservation& observation) override;
    void rejectQuarantinedFact(const FactObservation& observation) override;
    const std::vector<AssumedUnlockEntry>& assumedUnlocks() override;
    Published<std::map<std::string, bool>>& unlockOwnership() override;
    void setUnlockOwned(const std::string& slug, bool owned) override;

    // In DevAppSettingsPageModelData.cpp.
    Published<DiagnosticsSnapshot>& diagnosticsSnapshot() override;
    Published<std::vector<RawPlayerEvent>>& recentEvents() override;
    Published<std::vector<UnmatchedRSNSummary>>& recentUnknownRSNs() override;
    // `finished` gets an outcome whose summary is empty when nothing could be derived; its failure
    // field is then filled from the model's issue text.
    void rebuildMistakeEvents(std::function<void(MistakeRebuildOutcome)> finished) override;
    std::string makeDebugReport(bool includeRSN) override;
    void createProfileForUnknownRSN(const std::string& rsn) override;
    void ignoreUnknownRSN(const std::string& rsn) override;
    Published<std::optional<Instant>>& lastBackupDate() override;
    Instant now() const override;
    // Without a store: the unavailable-store error.
    std::string exportData(Instant now) override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    // Hands out a callable rather than text, so encoding can run later than the request. Without a
    // store it still returns a callable, which throws the unavailable-store error when invoked.
    std::function<std::string(Instant)> exportEncoder() override;
    // Empty without a store.
    std::optional<std::filesystem::path> backupDirectory() const override;
    // `finished` is given status text on success or the exception's message on failure; a failed
    // import does not throw to the caller.
    void commitImport(std::vector<PlayerImportPlan> plans, std::function<void(ImportOutcome)> finished) override;

private:
    // Not owned. It has to outlive this object and also the detached operations, whose coroutines
    // go on using it after the starting call has returned.
    DevAppModel& model_;
    Signal<> webhookURLsChanged_;
    std::function<std::vector<AssumedUnlockEntry>()> loadUnlocks_;
    // Empty until the catalogue is first read; the optional keeps a loaded but empty catalogue
    // apart from one not read yet.
    std::optional<std::vector<AssumedUnlockEntry>> assumedUnlocks_;
    // Declared last, so destroyed first: the connections go while the signal and the other members
    // above still exist.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
