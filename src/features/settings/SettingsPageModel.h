#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "events/ConnectEventCategory.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "records/content/SourceAttribution.h"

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
    virtual void importConnectFile(const std::filesystem::path& path) = 0;

    // --- The companion journal watcher ---
    virtual std::filesystem::path journalFile() const = 0;
    virtual Published<bool>& isJournalWatching() = 0;
    virtual Published<std::optional<std::string>>& journalError() = 0;
    virtual Published<std::optional<Instant>>& lastJournalEventAt() = 0;
    virtual void restartJournalWatcher() = 0;

    // The content pack's data sets with source and licence; empty without a pack.
    virtual std::vector<SourceAttribution> contentPackSources() const = 0;
};

}  // namespace orvane
