#pragma once

#include <map>
#include <vector>

#include "features/settings/SettingsPageModel.h"

namespace orvane::testing {

// Published values a test sets by hand; operations are recorded, not run.
class FakeSettingsPageModel final : public SettingsPageModel {
public:
    Published<bool>& isDinkListenerEnabled() override { return listenerEnabled; }
    Published<std::uint16_t>& dinkListenerPort() override { return storedPort; }
    Published<bool>& isDinkEventMediaEnabled() override { return mediaEnabled; }
    Published<bool>& hasReceivedFirstDinkEvent() override { return firstEventReceived; }
    Published<bool>& showsFirstDinkEventCelebration() override { return celebrating; }
    void setDinkListenerEnabled(bool enabled) override { listenerEnabled.set(enabled); }
    void setDinkListenerPort(std::uint16_t port) override { portsSet.push_back(port); }
    void setDinkEventMediaEnabled(bool enabled) override { mediaEnabled.set(enabled); }
    void dismissFirstDinkEventCelebration() override { celebrating.set(false); }

    Published<bool>& isListening() override { return listening; }
    Published<std::uint16_t>& listenerPort() override { return port; }
    Published<std::optional<std::string>>& listenerError() override { return error; }
    Published<std::optional<Instant>>& lastDinkEventAt() override { return lastDink; }
    Published<std::optional<Instant>>& lastConnectEventAt() override { return lastConnect; }
    std::string dinkWebhookURL() const override { return dinkURL; }
    std::string connectWebhookURL() const override { return connectURL; }
    Signal<>& webhookURLsChanged() override { return urlsChanged; }
    void restartListener() override { ++listenerRestarts; }
    void regenerateDinkToken() override { ++dinkRegenerations; }
    void regenerateConnectToken() override { ++connectRegenerations; }

    Published<bool>& connectCategoryEnabled(ConnectEventCategory category) override { return categories[category]; }
    void setConnectCategory(ConnectEventCategory category, bool enabled) override { categories[category].set(enabled); }
    Published<bool>& isImportingConnectFile() override { return importing; }
    Published<std::optional<std::string>>& connectImportStatus() override { return importStatus; }
    void importConnectFile(const std::filesystem::path& path) override { imports.push_back(path); }

    std::filesystem::path journalFile() const override { return "/home/player/.runelite/orvane-rs/events.ndjson"; }
    Published<bool>& isJournalWatching() override { return watching; }
    Published<std::optional<std::string>>& journalError() override { return journalProblem; }
    Published<std::optional<Instant>>& lastJournalEventAt() override { return lastJournal; }
    void restartJournalWatcher() override { ++journalRestarts; }

    std::vector<SourceAttribution> contentPackSources() const override { return packSources; }

    Published<bool> listenerEnabled{true};
    Published<std::uint16_t> storedPort{48631};
    Published<bool> mediaEnabled{true};
    Published<bool> firstEventReceived{false};
    Published<bool> celebrating{false};
    Published<bool> listening{false};
    Published<std::uint16_t> port{48631};
    Published<std::optional<std::string>> error;
    Published<std::optional<Instant>> lastDink;
    Published<std::optional<Instant>> lastConnect;
    std::string dinkURL = "Token unavailable";
    std::string connectURL = "Token unavailable";
    Signal<> urlsChanged;
    std::map<ConnectEventCategory, Published<bool>> categories;
    Published<bool> importing{false};
    Published<std::optional<std::string>> importStatus;
    Published<bool> watching{false};
    Published<std::optional<std::string>> journalProblem;
    Published<std::optional<Instant>> lastJournal;
    std::vector<SourceAttribution> packSources;

    std::vector<std::uint16_t> portsSet;
    std::vector<std::filesystem::path> imports;
    int listenerRestarts = 0;
    int dinkRegenerations = 0;
    int connectRegenerations = 0;
    int journalRestarts = 0;
};

}  // namespace orvane::testing
