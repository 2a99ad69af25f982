#include "model/DevAppModel.h"
#include "model/profiles/PlayerImportCommit.h"
#include "storage/player/PlayerDatabaseError.h"

namespace orvane {

Task<std::string> DevAppModel::commitImport(std::vector<PlayerImportPlan> plans) {
    const auto database = context_.playerDatabase;
    if (!database) {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    }
    auto write = context_.onWorker(
        [database, plans = std::move(plans)] { return PlayerImportCommit::commit(*database, plans).statusText; });
    auto statusText = co_await write;

    auto readProfiles = context_.onWorker([database] { return database->fetchProfiles(); });
    profiles_.profiles.set(co_await readProfiles);
    // Only a profile change republishes the RSN and account type fields.
    if (const auto active = profiles_.activeProfileID()) {
        co_await profiles_.reloadSnapshots(database, *active);
        co_await reloadCompanionData(*active);
        co_await loadProfileSettings(*active);
    }
    co_return statusText;
}

}  // namespace orvane
