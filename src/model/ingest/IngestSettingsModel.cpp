/*
 * Holds the ingest switches as published properties and mirrors them as text settings in the
 * player database. On load, settingKeys names the rows wanted and apply turns their texts into
 * property values. On a change, a setter publishes the value, reconfigures the Dink connection
 * where the change concerns it, and then lets store write the text on the worker. The category
 * setters share one path, in which categorySwitch finds the property and categoryKey the row.
 */
#include "model/ingest/IngestSettingsModel.h"

#include <string_view>

#include "model/preferences/SettingTextParsing.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// This is the stored spelling of a switch. The same text later passes through SettingTextParsing
// in apply, so the two must agree.
const char* switchText(bool enabled) { return enabled ? "true" : "false"; }

// Core leaves the switch and yields an empty key. Callers keep it from being used:
// setConnectCategory returns before asking for it, and kSwitchedCategories leaves core out.
std::string_view categoryKey(ConnectEventCategory category) {
    switch (category) {
        case ConnectEventCategory::core:
            break;
        case ConnectEventCategory::progression:
            return AppSettingsKey::connectCategoryProgressionEnabled;
        case ConnectEventCategory::equipment:
            return AppSettingsKey::connectCategoryEquipmentEnabled;
        case ConnectEventCategory::bank:
            return AppSettingsKey::connectCategoryBankEnabled;
        case ConnectEventCategory::inventory:
            return AppSettingsKey::connectCategoryInventoryEnabled;
        case ConnectEventCategory::combatTelemetry:
            return AppSettingsKey::connectCategoryCombatTelemetryEnabled;
    }
    return {};
}

// Drives both settingKeys and apply. A category left out here would still be written by
// setConnectCategory but not read back, and adding core would make apply dereference a null
// pointer.
constexpr ConnectEventCategory kSwitchedCategories[] = {
    ConnectEventCategory::progression, ConnectEventCategory::equipment, ConnectEventCategory::bank,
    ConnectEventCategory::inventory, ConnectEventCategory::combatTelemetry};

}  // namespace

ConnectCategoryPermissions IngestSettingsModel::connectCategoryPermissions() const {
    return ConnectCategoryPermissions{.progression = connectProgressionEnabled(),
                                      .equipment = connectEquipmentEnabled(),
                                      .bank = connectBankEnabled(),
                                      .inventory = connectInventoryEnabled(),
                                      .combatTelemetry = connectCombatTelemetryEnabled()};
}

// The pointer refers to a member of this model, so it must not be kept beyond the model's life.
Published<bool>* IngestSettingsModel::categorySwitch(ConnectEventCategory category) {
    switch (category) {
        case ConnectEventCategory::core:
            return nullptr;
        case ConnectEventCategory::progression:
            return &connectProgressionEnabled;
        case ConnectEventCategory::equipment:
            return &connectEquipmentEnabled;
        case ConnectEventCategory::bank:
            return &connectBankEnabled;
        case ConnectEventCategory::inventory:
            return &connectInventoryEnabled;
        case ConnectEventCategory::combatTelemetry:
            return &connectCombatTelemetryEnabled;
    }
    return nullptr;
}

Task<void> IngestSettingsModel::store(std::string key, std::string value) {
    const auto database = context_.playerDatabase;
    if (!database) {
        // The choice lasts until the application quits.
        co_return;
    }
    // The task owns its copies of the database handle, key and text, so it does not rely on
    // context_ still holding the same database when it runs.
    auto write = context_.tryOnWorker(
        [database, key = std::move(key), value = std::move(value)] { database->setSettingValue(value, key); });
    co_await write;
}

Task<void> IngestSettingsModel::setDinkListenerEnabled(bool enabled) {
    isDinkListenerEnabled.set(enabled);
    // The controller takes port and state together, so the unchanged half comes from its property.
    // This runs before the write, so the listener follows the switch even when nothing can be
    // stored.
    dinkConnection_.configure(dinkListenerPort(), enabled);
    auto write = store(std::string(AppSettingsKey::dinkListenerEnabled), switchText(enabled));
    co_await write;
}

Task<void> IngestSettingsModel::setDinkListenerPort(std::uint16_t port) {
    dinkListenerPort.set(port);
    // Port 0 is passed on as well: the controller reports it as invalid.
    dinkConnection_.configure(port, isDinkListenerEnabled());
    // Stored as plain decimal digits, so port 8080 becomes "8080".
    auto write = store(std::string(AppSettingsKey::dinkListenerPort), std::to_string(port));
    co_await write;
}

Task<void> IngestSettingsModel::setDinkEventMediaEnabled(bool enabled) {
    isDinkEventMediaEnabled.set(enabled);
    auto write = store(std::string(AppSettingsKey::dinkEventMediaEnabled), switchText(enabled));
    co_await write;
}

Task<void> IngestSettingsModel::setConnectCategory(ConnectEventCategory category, bool enabled) {
    auto* property = categorySwitch(category);
    // Leaving here for core also keeps its empty key from reaching store.
    if (property == nullptr) {
        co_return;
    }
    property->set(enabled);
    auto write = store(std::string(categoryKey(category)), switchText(enabled));
    co_await write;
}

// Gives three Dink keys followed by the five category keys, eight in all.
std::vector<std::string> IngestSettingsModel::settingKeys() {
    std::vector<std::string> keys = {std::string(AppSettingsKey::dinkListenerEnabled),
                                     std::string(AppSettingsKey::dinkListenerPort),
                                     std::string(AppSettingsKey::dinkEventMediaEnabled)};
    for (const auto category : kSwitchedCategories) {
        keys.emplace_back(categoryKey(category));
    }
    return keys;
}

// Sets properties only: nothing is written back, and dinkConnection_ is not called from here.
void IngestSettingsModel::apply(const ModelContext::SettingValues& values) {
    // A key that is absent and a key present without a value both come out as nullopt, and the
    // switch is then left alone.
    const auto value = [&values](std::string_view key) -> std::optional<std::string> {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : found->second;
    };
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
    for (const auto category : kSwitchedCategories) {
        if (const auto text = value(categoryKey(category))) {
            // Categories use another parser than the Dink switches, which start on while these
            // start off. The pointer is not null because core is not in the list.
            categorySwitch(category)->set(SettingTextParsing::onOnlyIfTrue(*text));
        }
    }
}

}  // namespace orvane
