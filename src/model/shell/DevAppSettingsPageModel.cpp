#include "model/shell/DevAppSettingsPageModel.h"

#include <stdexcept>

#include "foundation/AppLog.h"
#include "model/DevAppModel.h"

namespace orvane {

DevAppSettingsPageModel::DevAppSettingsPageModel(DevAppModel& model) : model_(model) {
    auto& connection = model_.dinkConnection();
    const auto forward = [this](const auto&) { webhookURLsChanged_.emit(); };
    connections_.push_back(connection.token.observe(forward));
    connections_.push_back(connection.connectToken.observe(forward));
    connections_.push_back(connection.port.observe(forward));
}

Published<bool>& DevAppSettingsPageModel::isDinkListenerEnabled() { return model_.isDinkListenerEnabled; }
Published<std::uint16_t>& DevAppSettingsPageModel::dinkListenerPort() { return model_.dinkListenerPort; }
Published<bool>& DevAppSettingsPageModel::isDinkEventMediaEnabled() { return model_.isDinkEventMediaEnabled; }
Published<bool>& DevAppSettingsPageModel::hasReceivedFirstDinkEvent() { return model_.hasReceivedFirstDinkEvent; }
Published<bool>& DevAppSettingsPageModel::showsFirstDinkEventCelebration() {
    return model_.showsFirstDinkEventCelebration;
}

void DevAppSettingsPageModel::setDinkListenerEnabled(bool enabled) {
    startDetached(model_.setDinkListenerEnabled(enabled));
}

void DevAppSettingsPageModel::setDinkListenerPort(std::uint16_t port) {
    startDetached(model_.setDinkListenerPort(port));
}

void DevAppSettingsPageModel::setDinkEventMediaEnabled(bool enabled) {
    startDetached(model_.setDinkEventMediaEnabled(enabled));
}

void DevAppSettingsPageModel::dismissFirstDinkEventCelebration() { model_.showsFirstDinkEventCelebration.set(false); }

Published<bool>& DevAppSettingsPageModel::isListening() { return model_.dinkConnection().isListening; }
Published<std::uint16_t>& DevAppSettingsPageModel::listenerPort() { return model_.dinkConnection().port; }
Published<std::optional<std::string>>& DevAppSettingsPageModel::listenerError() {
    return model_.dinkConnection().lastError;
}
Published<std::optional<Instant>>& DevAppSettingsPageModel::lastDinkEventAt() {
    return model_.dinkConnection().lastEventAt;
}
Published<std::optional<Instant>>& DevAppSettingsPageModel::lastConnectEventAt() {
    return model_.dinkConnection().lastConnectEventAt;
}

std::string DevAppSettingsPageModel::dinkWebhookURL() const { return model_.dinkConnection().connectionURL(); }
std::string DevAppSettingsPageModel::connectWebhookURL() const {
    return model_.dinkConnection().connectConnectionURL();
}

void DevAppSettingsPageModel::restartListener() { model_.dinkConnection().restart(); }
void DevAppSettingsPageModel::regenerateDinkToken() { model_.dinkConnection().regenerateToken(); }
void DevAppSettingsPageModel::regenerateConnectToken() { model_.dinkConnection().regenerateConnectToken(); }

Published<bool>& DevAppSettingsPageModel::connectCategoryEnabled(ConnectEventCategory category) {
    switch (category) {
        case ConnectEventCategory::progression:
            return model_.connectProgressionEnabled;
        case ConnectEventCategory::equipment:
            return model_.connectEquipmentEnabled;
        case ConnectEventCategory::bank:
            return model_.connectBankEnabled;
        case ConnectEventCategory::inventory:
            return model_.connectInventoryEnabled;
        case ConnectEventCategory::combatTelemetry:
            return model_.connectCombatTelemetryEnabled;
        case ConnectEventCategory::core:
            break;
    }
    throw std::invalid_argument("core events are always accepted and have no switch");
}

void DevAppSettingsPageModel::setConnectCategory(ConnectEventCategory category, bool enabled) {
    startDetached(model_.setConnectCategory(category, enabled));
}

Published<bool>& DevAppSettingsPageModel::isImportingConnectFile() { return model_.isImportingConnectFile; }
Published<std::optional<std::string>>& DevAppSettingsPageModel::connectImportStatus() {
    return model_.connectImportStatus;
}

void DevAppSettingsPageModel::importConnectFile(const std::filesystem::path& path) {
    startDetached(model_.importConnectFile(path));
}

std::filesystem::path DevAppSettingsPageModel::journalFile() const {
    return model_.runeLiteJournalConnection().journalFile();
}
Published<bool>& DevAppSettingsPageModel::isJournalWatching() { return model_.runeLiteJournalConnection().isWatching; }
Published<std::optional<std::string>>& DevAppSettingsPageModel::journalError() {
    return model_.runeLiteJournalConnection().lastError;
}
Published<std::optional<Instant>>& DevAppSettingsPageModel::lastJournalEventAt() {
    return model_.runeLiteJournalConnection().lastEventAt;
}
void DevAppSettingsPageModel::restartJournalWatcher() { model_.runeLiteJournalConnection().restart(); }

std::vector<SourceAttribution> DevAppSettingsPageModel::contentPackSources() const {
    const auto& pack = model_.gameDatabase();
    if (!pack) {
        return {};
    }
    try {
        return pack->fetchSourceAttributions();
    } catch (const std::exception& error) {
        // The credits dialog still shows its fixed cards; the reason goes to the log.
        AppLog::warning("settings", std::string("content pack sources unreadable: ") + error.what());
        return {};
    }
}

}  // namespace orvane
