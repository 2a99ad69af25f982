/*
 * Connects the DPS calculator to the player store and restarts its seeding when the profile
 * changes.
 */
#include "model/DevAppModel.h"

namespace orvane {

void DevAppModel::attachDpsCalculator() {
    if (!context_.playerDatabase) {
        return;
    }
    dps_.attach(context_.playerDatabase, context_.worker, context_.main,
                [clock = context_.clock] { return clock->now(); });
}

void DevAppModel::noteDpsProfile(const std::string& profileID) {
    // The first profile noted resets nothing.
    if (dpsProfileID_ && *dpsProfileID_ != profileID) {
        dps_.resetSeeding();
    }
    dpsProfileID_ = profileID;
}

}  // namespace orvane
