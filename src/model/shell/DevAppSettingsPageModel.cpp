/*
 * Connects the settings page to the application model and to the listener, journal, preferences
 * and notifications models behind it. State is mostly handed out as published values that the page
 * observes, while changes go through setters that start the model's operation and return at once.
 * Profile edits also take a callback, so a dialog can tell when its operation has ended. The
 * webhook addresses are computed strings, so a separate signal announces that they need reading
 * again. The list of assumed unlocks is loaded on first use and then kept.
 */
#include "model/shell/DevAppSettingsPageModel.h"

#include <stdexcept>

#include "features/audit/AssumedUnlocksCatalog.h"
#include "foundation/AppLog.h"
#include "model/DevAppModel.h"

namespace orvane {

namespace {

// Runs `finished` once the operation has returned, also when it threw.
Task<void> settingsOperationThen(Task<void> operation, std::function<void()> finished) {
    try {
        // The task and the callback are taken by value, so both live in the coroutine frame for
        // the whole wait.
        co_await operation;
    } catch (...) {
        // An empty callback is allowed and has to be tested for, since calling an empty
        // std::function throws.
        if (finished) {
            finished();
        }
        // The callback is not told about the failure, so the exception is passed on to whatever
        // runs this task.
        throw;
    }
    // Stands outside the try block on purpose: if the callback itself throws here, the handler
    // above does not call it a second time.
    if (finished) {
        finished();
    }
}

}  // namespace

// An empty loadUnlocks is replaced by the bundled catalog's loader. The loader is only stored here
// and runs when assumedUnlocks() is first called.
DevAppSettingsPageModel::DevAppSettingsPageModel(DevAppModel& model,
                                                 std::function<std::vector<AssumedUnlockEntry>()> loadUnlocks)
    : model_(model), loadUnlocks_(loadUnlocks ? std::move(loadUnlocks) : &AssumedUnlocksCatalog::loadBundled) {
    auto& connection = model_.dinkConnection();
    // The three values have different types and are not needed here; the page asks for the
    // addresses again when the signal fires.
    const auto forward = [this](const auto&) { webhookURLsChanged_.emit(); };
    connections_.push_back(connection.token.observe(forward));
    connections_.push_back(connection.connectToken.observe(forward));
    // The port counts as well as the tokens, because a listener on another port is reached at
    // another address.
    connections_.push_back(connection.port.observe(forward));
}

// The page should observe this value and change it through setDinkListenerEnabled; setting it
// directly would not start the model's operation.
Published<bool>& DevAppSettingsPageModel::isDinkListenerEnabled() { return model_.isDinkListenerEnabled; }
Published<std::uint16_t>& DevAppSettingsPageModel::dinkListenerPort() { return model_.dinkListenerPort; }
Published<bool>& DevAppSettingsPageModel::isDinkEventMediaEnabled() { return model_.isDinkEventMediaEnabled; }
Published<bool>& DevAppSettingsPageModel::hasReceivedFirstDinkEvent() { return model_.hasReceivedFirstDinkEvent; }
Published<bool>& DevAppSettingsPageModel::showsFirstDinkEventCelebration() {
    return model_.showsFirstDinkEventCelebration;
}

void DevAppSettingsPageModel::setDinkListenerEnabled(bool enabled) {
    // Returns before the listener has changed, so the page has to follow the published values to
    // see the result.
    startDetached(model_.setDinkListenerEnabled(enabled));
}

void DevAppSettingsPageModel::setDinkListenerPort(std::uint16_t port) {
    startDetached(model_.setDinkListenerPort(port));
}

void DevAppSettingsPageModel::setDinkEventMediaEnabled(bool enabled) {
    startDetached(model_.setDinkEventMediaEnabled(enabled));
}

// Only clears a flag, so it takes effect at once and needs no task.
void DevAppSettingsPageModel::dismissFirstDinkEventCelebration() { model_.showsFirstDinkEventCelebration.set(false); }

Published<bool>& DevAppSettingsPageModel::isListening() { return model_.dinkConnection().isListening; }
// This is the connection's port, a separate value from the model's dinkListenerPort, and the one
// the webhook signal follows.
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
std::optional<std::string> DevAppSettingsPageModel::dinkTokenKeptIn() const {
    return model_.dinkConnection().tokenKeptIn();
}
std::string DevAppSettingsPageModel::connectWebhookURL() const {
    return model_.dinkConnection().connectConnectionURL();
}

// Restarting and renewing tokens are plain calls on the connection and not detached tasks.
void DevAppSettingsPageModel::restartListener() { model_.dinkConnection().restart(); }
// A new token reaches the page through the observer set up in the constructor, which signals that
// the address must be read again.
void DevAppSettingsPageModel::regenerateDinkToken() { model_.dinkConnection().regenerateToken(); }
void DevAppSettingsPageModel::regenerateConnectToken() { model_.dinkConnection().regenerateConnectToken(); }

Published<bool>& DevAppSettingsPageModel::connectCategoryEnabled(ConnectEventCategory category) {
    // There is no default case, so a compiler can warn when a new category is added without a
    // switch of its own.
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
        // Leaves the switch and reaches the throw below, as would a value outside the enumeration.
        case ConnectEventCategory::core:
            break;
    }
    // The return type is a reference, so there is no way to answer that no switch exists. Callers
    // must leave core out when they go through the categories: bank, for example, yields
    // connectBankEnabled, while core ends here.
    throw std::invalid_argument("core events are always accepted and have no switch");
}

void DevAppSettingsPageModel::setConnectCategory(ConnectEventCategory category, bool enabled) {
    startDetached(model_.setConnectCategory(category, enabled));
}

Published<bool>& DevAppSettingsPageModel::isImportingConnectFile() { return model_.isImportingConnectFile; }
Published<std::optional<std::string>>& DevAppSettingsPageModel::connectImportStatus() {
    return model_.connectImportStatus;
}

Published<std::optional<std::string>>& DevAppSettingsPageModel::connectPostIssue() { return model_.connectPostIssue; }

void DevAppSettingsPageModel::importConnectFile(const std::filesystem::path& path) {
    // The caller gets no result, so the page has the published import values above to watch
    // instead.
    startDetached(model_.importConnectFile(path));
}

std::filesystem::path DevAppSettingsPageModel::journalFile() const {
    return model_.runeLiteJournalConnection().journalFile();
}
// The journal has its own connection, so its watching state, error and last event are independent
// of the listener's.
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
    // Without an open content database there are no sources to name, and the caller gets an empty
    // list.
    if (!pack) {
        return {};
    }
    try {
        // Reads from the database within the call, so the caller waits for it. Only exceptions
        // derived from std::exception are turned into an empty list; others go through to the
        // caller.
        return pack->fetchSourceAttributions();
    } catch (const std::exception& error) {
        // The credits dialog still shows its fixed cards; the reason goes to the log.
        AppLog::warning("settings", std::string("content pack sources unreadable: ") + error.what());
        // The same answer as for an absent database, so the caller cannot tell the two apart.
        return {};
    }
}

Published<std::vector<PlayerProfile>>& DevAppSettingsPageModel::profiles() { return model_.profiles; }
std::vector<PlayerProfile> DevAppSettingsPageModel::activeProfiles() const { return model_.activeProfiles(); }
std::vector<PlayerProfile> DevAppSettingsPageModel::archivedProfiles() const { return model_.archivedProfiles(); }
std::optional<std::string> DevAppSettingsPageModel::activeProfileID() const { return model_.activeProfileID(); }

void DevAppSettingsPageModel::createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType,
                                            std::function<void()> finished) {
    // The callback runs after the operation has ended, whether it succeeded or threw, and possibly
    // long after this call has returned. It must own what it uses, and it cannot take being called
    // as proof of success.
    startDetached(
        settingsOperationThen(model_.createProfile(std::move(name), std::move(rsn), accountType), std::move(finished)));
}

// Takes no callback, unlike the other profile edits; the page sees the switch through the values
// it observes.
void DevAppSettingsPageModel::switchProfile(const std::string& id) { startDetached(model_.switchProfile(id)); }

void DevAppSettingsPageModel::renameProfile(const std::string& id, std::string name, std::function<void()> finished) {
    startDetached(settingsOperationThen(model_.renameProfile(id, std::move(name)), std::move(finished)));
}

void DevAppSettingsPageModel::archiveProfile(const std::string& id, std::function<void()> finished) {
    // The model's task is created first and then wrapped, so the callback follows the archiving
    // and not merely its start.
    startDetached(settingsOperationThen(model_.archiveProfile(id), std::move(finished)));
}

Published<AccountType>& DevAppSettingsPageModel::accountType() { return model_.accountType; }
void DevAppSettingsPageModel::setActiveProfileAccountType(AccountType type) {
    startDetached(model_.setActiveProfileAccountType(type));
}
Published<RecommendationStyle>& DevAppSettingsPageModel::recommendationStyle() {
    // Read from the preferences, while the setter below goes through the application model, which
    // runs the change as an operation.
    return model_.preferences().recommendationStyle;
}
void DevAppSettingsPageModel::setRecommendationStyle(RecommendationStyle style) {
    startDetached(model_.setRecommendationStyle(style));
}
Published<bool>& DevAppSettingsPageModel::isMenuBarExtraEnabled() { return model_.preferences().isMenuBarExtraEnabled; }
void DevAppSettingsPageModel::setMenuBarExtraEnabled(bool enabled) {
    startDetached(model_.setMenuBarExtraEnabled(enabled));
}

Published<bool>& DevAppSettingsPageModel::notificationsEnabled() { return model_.notifications().notificationsEnabled; }
// Start and end are published as two values but changed together, so a page that edits one must
// pass the current value of the other to setQuietHours.
Published<std::string>& DevAppSettingsPageModel::quietHoursStart() { return model_.notifications().quietHoursStart; }
Published<std::string>& DevAppSettingsPageModel::quietHoursEnd() { return model_.notifications().quietHoursEnd; }
Published<OrvaneNotificationPermission>& DevAppSettingsPageModel::notificationPermission() {
    return model_.notifications().notificationPermission;
}
void DevAppSettingsPageModel::setNotificationsEnabled(bool enabled) {
    startDetached(model_.setNotificationsEnabled(enabled));
}
void DevAppSettingsPageModel::setQuietHours(std::string start, std::string end) {
    // Both strings are passed on as given; no format or order is checked here.
    startDetached(model_.setQuietHours(std::move(start), std::move(end)));
}

Published<std::vector<FactObservation>>& DevAppSettingsPageModel::quarantinedFacts() { return model_.quarantinedFacts; }
void DevAppSettingsPageModel::acceptQuarantinedFact(const FactObservation& observation) {
    // Identifies the entry by the observation itself and not by its position, so a list that has
    // changed in the meantime does not shift the choice to a neighbour.
    startDetached(model_.acceptQuarantinedFact(observation));
}
void DevAppSettingsPageModel::rejectQuarantinedFact(const FactObservation& observation) {
    startDetached(model_.rejectQuarantinedFact(observation));
}

const std::vector<AssumedUnlockEntry>& DevAppSettingsPageModel::assumedUnlocks() {
    // Tests whether a list was loaded, not whether it has entries, so an empty catalog is loaded
    // only once. If the loader throws, the optional stays empty and the next call tries again.
    if (!assumedUnlocks_) {
        assumedUnlocks_ = loadUnlocks_();
    }
    // The list is not replaced after loading, so the reference stays good for the life of this
    // object.
    return *assumedUnlocks_;
}
// Kept apart from the catalog above: the catalog is read once, while ownership is a published map
// that can change while the page is open.
Published<std::map<std::string, bool>>& DevAppSettingsPageModel::unlockOwnership() { return model_.unlockOwnership; }
void DevAppSettingsPageModel::setUnlockOwned(const std::string& slug, bool owned) {
    // Sends a single slug with its new state and not the whole map, so the page need not build a
    // new map for one change.
    startDetached(model_.setUnlockOwned(slug, owned));
}

}  // namespace orvane
