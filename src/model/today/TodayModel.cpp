/*
 * Fills the published list of item ids from the active profile's newest stored bank snapshot,
 * reading the store on a worker and publishing after the await.
 */
#include "model/today/TodayModel.h"

namespace orvane {

Task<void> TodayModel::reloadStoredBankItems() {
    const auto database = context_.playerDatabase;
    const auto profileID = profiles_.activeProfileID();
    if (!database || !profileID) {
        storedBankItemIDs.setIfChanged(std::nullopt);
        co_return;
    }
    auto read = context_.tryOnWorker([database, profile = *profileID]() -> std::optional<std::vector<std::int64_t>> {
        const auto snapshot = database->fetchLatestBankSnapshot(profile);
        if (!snapshot) {
            return std::nullopt;
        }
        std::vector<std::int64_t> ids;
        for (const auto& line : database->fetchBankSnapshotItems(snapshot->id)) {
            ids.push_back(line.itemID);
        }
        return ids;
    });
    auto ids = co_await read;
    // A profile switched meanwhile gets its own reload.
    if (ids && profiles_.activeProfileID() == profileID) {
        // Two levels of optional meet here: a failed read leaves the outer one empty and stops
        // above, while a read that found no snapshot publishes the empty inner one.
        storedBankItemIDs.setIfChanged(std::move(*ids));
    }
}

}  // namespace orvane
