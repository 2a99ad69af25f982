/*
 * Forwards the shell's calls to the application model. The value getters return references to the
 * model's own published members, so a change made on either side is seen by both. Nothing is
 * cached here, and the model is held by reference, so it must outlive this adapter.
 */
#include "features/shell/DevAppShellModel.h"

#include "model/DevAppModel.h"

namespace orvane {

Published<bool>& DevAppShellModel::needsProfileSetup() {
    return model_.needsProfileSetup;
}

Published<std::vector<PlayerProfile>>& DevAppShellModel::profiles() {
    return model_.profiles;
}

Published<std::string>& DevAppShellModel::rsn() {
    return model_.rsn;
}

Published<std::optional<std::string>>& DevAppShellModel::launchIssue() {
    return model_.launchIssue;
}

Published<bool>& DevAppShellModel::isCommandPalettePresented() {
    return model_.isCommandPalettePresented;
}

Task<void> DevAppShellModel::bootstrap() {
    return model_.bootstrap();
}

Task<void> DevAppShellModel::createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) {
    return model_.createProfile(std::move(name), std::move(rsn), accountType);
}

}  // namespace orvane
