#pragma once

#include "features/shell/ShellModel.h"

namespace orvane {

class DevAppModel;

// The main window's view of the application model: its own published values
// and operations, passed straight through.
class DevAppShellModel final : public ShellModel {
public:
    explicit DevAppShellModel(DevAppModel& model) : model_(model) {}

    Published<bool>& needsProfileSetup() override;
    Published<std::vector<PlayerProfile>>& profiles() override;
    Published<std::string>& rsn() override;
    Published<std::optional<std::string>>& launchIssue() override;
    Published<bool>& isCommandPalettePresented() override;

    Task<void> bootstrap() override;
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
