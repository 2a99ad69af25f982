#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/bank/BankValueModel.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/prices/PricesModel.h"
#include "model/profiles/ProfilesModel.h"

namespace orvane {

// The inventory and gear captures of the active profile, taken from stored
// companion events.
class CapturesModel {
public:
    CapturesModel(ModelContext& context, const ProfilesModel& profiles, PricesModel& prices)
        : bankValue(context.main, context.worker, context.clock, prices.client()),
          context_(context),
          profiles_(profiles),
          prices_(prices) {}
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
    // The bank captures, priced as they arrive.
    BankValueModel bankValue;
    // Item names for the bank lines; answers nothing until the item naming is wired.
    BankValueModel::NameLookup bankItemNameResolver;

    // Without a store or an active profile both lists empty and the issue stays.
    Task<void> loadInventorySnapshots();
    Task<void> loadGearSnapshots();
    // One stored event into at most one snapshot under the event's own
    // profile (a repeat only reloads); failures land in the kind's issue.
    Task<void> processInventorySnapshotEvent(RawPlayerEvent event);
    Task<void> processGearSnapshotEvent(RawPlayerEvent event);
    // The gear and inventory events of an import batch, in order, as one
    // process call per event would take them, stored in one transaction and
    // each kind reloaded once; other events are left alone.
    Task<void> processImportedSnapshotEvents(std::vector<RawPlayerEvent> events);
    // Prices and stores one bank capture; what the prices service showed on
    // the way becomes its last known state.
    Task<void> processBankSnapshotEvent(RawPlayerEvent event);
    // The active profile's 90-day bank history; the first load of a profile
    // prices its partly priced captures again first.
    Task<void> loadBankSnapshots();
    // Takes the snapshots of the profile's gear and inventory events that
    // have none yet (bank captures included), such as events refused before a re-match gave them a profile.
    Task<void> captureWaitingSnapshots(std::string profileID);

private:
    ModelContext& context_;
    const ProfilesModel& profiles_;
    PricesModel& prices_;
    std::set<std::string> repricedProfileIDs_;
};

}  // namespace orvane
