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
        if (profiles_.needsProfileSetup()) {
            // The first profile came from a file (the first-run sheet's
            // import): it is the active one, so the sheet closes and its
            // name and account type are shown as a created one's would be.
            for (const auto& profile : profiles_.profiles()) {
                if (profile.id == *active) {
                    profiles_.accountType.set(profile.accountType);
                    profiles_.rsn.set(profile.rsn.value_or(""));
                }
            }
            profiles_.needsProfileSetup.set(false);
        }
        co_await profiles_.reloadSnapshots(database, *active);
        co_await reloadCompanionData(*active);
        co_await loadProfileSettings(*active);
    }
    co_return statusText;
}

}  // namespace orvane
