#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"

namespace orvane {

// What the Today read-outs need beyond the other sub-models' lists: the item
// ids of the newest stored bank snapshot, so banked gear stays owned once the
// snapshot's event has left the recent events.
class TodayModel {
public:
    TodayModel(ModelContext& context, const ProfilesModel& profiles) : context_(context), profiles_(profiles) {}
    TodayModel(const TodayModel&) = delete;
    TodayModel& operator=(const TodayModel&) = delete;

    // Nothing when the active profile has no stored bank snapshot.
    Published<std::optional<std::vector<std::int64_t>>> storedBankItemIDs;

    // Reads the active profile's newest bank snapshot and its lines; a failed
    // read lands in `companionIssue` and keeps the last list.
    Task<void> reloadStoredBankItems();

private:
    ModelContext& context_;
    const ProfilesModel& profiles_;
};

}  // namespace orvane
