#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/ConnectEventCategory.h"
#include "events/RawPlayerEvent.h"
#include "events/UnmatchedRSNSummary.h"
#include "features/settings/DiagnosticsPanelContent.h"
#include "features/settings/DiagnosticsSnapshot.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "platform/OrvaneNotificationPermission.h"
#include "records/content/AssumedUnlockEntry.h"
#include "records/content/RecommendationStyle.h"
#include "records/content/SourceAttribution.h"
#include "records/export/PlayerImportPlan.h"
#include "records/facts/FactObservation.h"
#include "records/profiles/PlayerProfile.h"

namespace orvane {

// What the Settings page reads of the application model, its loopback
// listener and its journal watcher, and the operations it starts. Values are
// the owners' own published ones; operations start their work and return at
// once, their outcome coming back through those values. Main thread only.
class SettingsPageModel {
public:
    virtual ~SettingsPageModel() = default;

    // --- Dink listener settings (the application model) ---
    virtual Published<bool>& isDinkListenerEnabled() = 0;
    virtual Published<std::uint16_t>& dinkListenerPort() = 0;
    virtual Published<bool>& isDinkEventMediaEnabled() = 0;
    virtual Published<bool>& hasReceivedFirstDinkEvent() = 0;
    virtual Published<bool>& showsFirstDinkEventCelebration() = 0;
    virtual void setDinkListenerEnabled(bool enabled) = 0;
    virtual void setDinkListenerPort(std::uint16_t port) = 0;
    virtual void setDinkEventMediaEnabled(bool enabled) = 0;
    virtual void dismissFirstDinkEventCelebration() = 0;

    // --- The loopback listener shared by Dink and Orvane Connect ---
    virtual Published<bool>& isListening() = 0;
    virtual Published<std::uint16_t>& listenerPort() = 0;
    virtual Published<std::optional<std::string>>& listenerError() = 0;
    virtual Published<std::optional<Instant>>& lastDinkEventAt() = 0;
    virtual Published<std::optional<Instant>>& lastConnectEventAt() = 0;
    // The secret webhook addresses ("Token unavailable" without a token):
    // for showing and copying only, never for logs or stored text.
    virtual std::string dinkWebhookURL() const = 0;
    virtual std::string connectWebhookURL() const = 0;
    // Where the Dink address's secret is kept ("in the desktop keyring"),
    // once known; announced with the addresses.
    virtual std::optional<std::string> dinkTokenKeptIn() const { return std::nullopt; }
    // Emitted when either address may have changed (a token or the port).
    virtual Signal<>& webhookURLsChanged() = 0;
    virtual void restartListener() = 0;
    virtual void regenerateDinkToken() = 0;
    virtual void regenerateConnectToken() = 0;

    // --- Orvane Connect categories and journal file import ---
    virtual Published<bool>& connectCategoryEnabled(ConnectEventCategory category) = 0;
    virtual void setConnectCategory(ConnectEventCategory category, bool enabled) = 0;
    virtual Published<bool>& isImportingConnectFile() = 0;
    virtual Published<std::optional<std::string>>& connectImportStatus() = 0;
    // Why the last companion post was refused, until one is accepted.
    virtual Published<std::optional<std::string>>& connectPostIssue() = 0;
    virtual void importConnectFile(const std::filesystem::path& path) = 0;

    // --- The companion journal watcher ---
    virtual std::filesystem::path journalFile() const = 0;
    virtual Published<bool>& isJournalWatching() = 0;
    virtual Published<std::optional<std::string>>& journalError() = 0;
    virtual Published<std::optional<Instant>>& lastJournalEventAt() = 0;
    virtual void restartJournalWatcher() = 0;

    // The content pack's data sets with source and licence; empty without a pack.
    virtual std::vector<SourceAttribution> contentPackSources() const = 0;

    // --- Profiles (the application model) ---
    // `finished` runs on the main thread once the model's operation has
    // returned, whatever its outcome; failures land in the model's issue texts.
    virtual Published<std::vector<PlayerProfile>>& profiles() = 0;
    virtual std::vector<PlayerProfile> activeProfiles() const = 0;
    virtual std::vector<PlayerProfile> archivedProfiles() const = 0;
    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual void createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType,
                               std::function<void()> finished) = 0;
    virtual void switchProfile(const std::string& id) = 0;
    virtual void renameProfile(const std::string& id, std::string name, std::function<void()> finished) = 0;
    virtual void archiveProfile(const std::string& id, std::function<void()> finished) = 0;

    // --- Preferences ---
    virtual Published<AccountType>& accountType() = 0;
    virtual void setActiveProfileAccountType(AccountType type) = 0;
    virtual Published<RecommendationStyle>& recommendationStyle() = 0;
    virtual void setRecommendationStyle(RecommendationStyle style) = 0;
    // The tray item's switch.
    virtual Published<bool>& isMenuBarExtraEnabled() = 0;
    virtual void setMenuBarExtraEnabled(bool enabled) = 0;

    // --- Notifications ---
    virtual Published<bool>& notificationsEnabled() = 0;
    virtual Published<std::string>& quietHoursStart() = 0;
    virtual Published<std::string>& quietHoursEnd() = 0;
    virtual Published<OrvaneNotificationPermission>& notificationPermission() = 0;
    virtual void setNotificationsEnabled(bool enabled) = 0;
    virtual void setQuietHours(std::string start, std::string end) = 0;

    // --- Data review and assumed unlocks of the active profile ---
    virtual Published<std::vector<FactObservation>>& quarantinedFacts() = 0;
    virtual void acceptQuarantinedFact(const FactObservation& observation) = 0;
    virtual void rejectQuarantinedFact(const FactObservation& observation) = 0;
    // The bundled catalogue; an immutable resource, read once and kept.
    virtual const std::vector<AssumedUnlockEntry>& assumedUnlocks() = 0;
    virtual Published<std::map<std::string, bool>>& unlockOwnership() = 0;
    virtual void setUnlockOwned(const std::string& slug, bool owned) = 0;

    // --- Diagnostics ---
    virtual Published<DiagnosticsSnapshot>& diagnosticsSnapshot() = 0;
    // The active profile's newest events, newest first.
    virtual Published<std::vector<RawPlayerEvent>>& recentEvents() = 0;
    virtual Published<std::vector<UnmatchedRSNSummary>>& recentUnknownRSNs() = 0;
    // Rebuilds every profile's mistake events; `finished` says how it ended.
    virtual void rebuildMistakeEvents(std::function<void(MistakeRebuildOutcome)> finished) = 0;
    // The support text (RSN redacted unless `includeRSN`).
    virtual std::string makeDebugReport(bool includeRSN) = 0;
    virtual void createProfileForUnknownRSN(const std::string& rsn) = 0;
    virtual void ignoreUnknownRSN(const std::string& rsn) = 0;

    // --- Player data export, import and backups ---
    virtual Published<std::optional<Instant>>& lastBackupDate() = 0;
    virtual Instant now() const = 0;
    // The encoded export of every profile; throws when there is no store.
    virtual std::string exportData(Instant now) = 0;
    // Runs `work` off the window's thread, then `done` on it, so slow file
    // work never freezes the window. Here both run at once, in order.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) {
        work();
        done();
    }
    // The export's encoder, callable from any thread; here `exportData`.
    virtual std::function<std::string(Instant)> exportEncoder() {
        return [this](Instant at) { return exportData(at); };
    }
    // The store's backup folder (it need not exist); none without a store.
    virtual std::optional<std::filesystem::path> backupDirectory() const = 0;
    // Writes the chosen entries; `finished` gets the status text, or the
    // error's text as `failure`.
    struct ImportOutcome {
        std::optional<std::string> statusText;
        std::optional<std::string> failure;
    };
    virtual void commitImport(std::vector<PlayerImportPlan> plans, std::function<void(ImportOutcome)> finished) = 0;
};

}  // namespace orvane
