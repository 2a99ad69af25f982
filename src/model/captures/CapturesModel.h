#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"

namespace orvane {

// The inventory and gear captures of the active profile, taken from stored
// companion events.
class CapturesModel {
public:
    CapturesModel(ModelContext& context, const ProfilesModel& profiles) : context_(context), profiles_(profiles) {}
    CapturesModel(const CapturesModel&) = delete;
    CapturesModel& operator=(const CapturesModel&) = delete;

    // The active profile's newest 24 captures of each kind (newest first), the
    // lines of the newest one and the last problem of each kind.
    Published<std::vector<InventorySnapshot>> inventorySnapshots;
    Published<std::vector<InventoryItemLine>> latestInventoryItems;  // by item id
    Published<std::optional<std::string>> inventoryIssue;
    Published<std::vector<GearSnapshot>> gearSnapshots;
    Published<std::vector<GearSnapshotItem>> latestGearItems;  // by slot
    Published<std::optional<std::string>> gearIssue;

    // Without a store or an active profile both lists empty and the issue stays.
    Task<void> loadInventorySnapshots();
    Task<void> loadGearSnapshots();
    // One stored event into at most one snapshot under the event's own
    // profile (a repeat only reloads); failures land in the kind's issue.
    Task<void> processInventorySnapshotEvent(RawPlayerEvent event);
    Task<void> processGearSnapshotEvent(RawPlayerEvent event);
    // Takes the snapshots of the profile's gear and inventory events that
    // have none yet, such as events refused before a re-match gave them a profile.
    Task<void> captureWaitingSnapshots(std::string profileID);

private:
    ModelContext& context_;
    const ProfilesModel& profiles_;
};

}  // namespace orvane
