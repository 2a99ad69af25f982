#pragma once

#include <vector>

#include "features/settings/SettingsPageModel.h"

namespace orvane {

class DevAppModel;

// The Settings page's view of the application model, its loopback listener
// controller and its journal watcher; operations are started and left to run.
class DevAppSettingsPageModel final : public SettingsPageModel {
public:
    explicit DevAppSettingsPageModel(DevAppModel& model);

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
    std::string connectWebhookURL() const override;
    Signal<>& webhookURLsChanged() override { return webhookURLsChanged_; }
    void restartListener() override;
    void regenerateDinkToken() override;
    void regenerateConnectToken() override;

    // Throws std::invalid_argument for `core`, which has no switch.
    Published<bool>& connectCategoryEnabled(ConnectEventCategory category) override;
    void setConnectCategory(ConnectEventCategory category, bool enabled) override;
    Published<bool>& isImportingConnectFile() override;
    Published<std::optional<std::string>>& connectImportStatus() override;
    void importConnectFile(const std::filesystem::path& path) override;

    std::filesystem::path journalFile() const override;
    Published<bool>& isJournalWatching() override;
    Published<std::optional<std::string>>& journalError() override;
    Published<std::optional<Instant>>& lastJournalEventAt() override;
    void restartJournalWatcher() override;

    std::vector<SourceAttribution> contentPackSources() const override;

private:
    DevAppModel& model_;
    Signal<> webhookURLsChanged_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
