#pragma once

#include <cstdint>
#include <string>

#include "events/ConnectCategoryPermissions.h"
#include "events/ConnectEventCategory.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "ingest/DinkConnectionController.h"
#include "model/context/ModelContext.h"

namespace orvane {

// The plug-in switches: the Dink listener and its port, Dink screenshots and
// the companion's event categories. Each setter publishes the new value
// first, then stores it; a failed write is reported in `companionIssue` and
// the new value stays.
class IngestSettingsModel {
public:
    IngestSettingsModel(ModelContext& context, DinkConnectionController& dinkConnection)
        : context_(context), dinkConnection_(dinkConnection) {}
    IngestSettingsModel(const IngestSettingsModel&) = delete;
    IngestSettingsModel& operator=(const IngestSettingsModel&) = delete;

    Published<bool> isDinkListenerEnabled{true};
    Published<std::uint16_t> dinkListenerPort{DinkConnectionController::kDefaultPort};
    Published<bool> isDinkEventMediaEnabled{true};
    Published<bool> connectProgressionEnabled{false};
    Published<bool> connectEquipmentEnabled{false};
    Published<bool> connectBankEnabled{false};
    Published<bool> connectInventoryEnabled{false};
    Published<bool> connectCombatTelemetryEnabled{false};

    ConnectCategoryPermissions connectCategoryPermissions() const;

    // The listener setters reconfigure the listener at once (it restarts
    // only on a change).
    Task<void> setDinkListenerEnabled(bool enabled);
    Task<void> setDinkListenerPort(std::uint16_t port);
    Task<void> setDinkEventMediaEnabled(bool enabled);
    // `core` is always accepted: nothing changes for it.
    Task<void> setConnectCategory(ConnectEventCategory category, bool enabled);

    // The setting keys `apply` reads, in read order.
    static std::vector<std::string> settingKeys();
    // Stored texts into the switches; an absent or unreadable one keeps its value.
    void apply(const ModelContext::SettingValues& values);

private:
    // The category's switch, or none for `core`.
    Published<bool>* categorySwitch(ConnectEventCategory category);
    Task<void> store(std::string key, std::string value);

    ModelContext& context_;
    DinkConnectionController& dinkConnection_;
};

}  // namespace orvane
