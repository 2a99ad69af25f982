#pragma once

#include <functional>
#include <memory>

#include "features/shell/ShellModel.h"

namespace orvane {

class PlayerDatabase;

// The window's model straight over the player store, until the full
// application model takes its place: it lists the profiles and creates the
// first one. Store calls are short and run on the main thread.
class StoreShellModel final : public ShellModel {
public:
    using OpenStore = std::function<std::unique_ptr<PlayerDatabase>()>;

    // A store that fails to open leaves its error text as the launch issue.
    explicit StoreShellModel(const OpenStore& openStore);
    ~StoreShellModel() override;

    Published<bool>& needsProfileSetup() override { return needsProfileSetup_; }
    Published<std::vector<PlayerProfile>>& profiles() override { return profiles_; }
    Published<std::string>& rsn() override { return rsn_; }
    Published<std::optional<std::string>>& launchIssue() override { return launchIssue_; }
    Published<bool>& isCommandPalettePresented() override { return isCommandPalettePresented_; }

    Task<void> bootstrap() override;
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) override;

private:
    void reloadProfiles();

    std::unique_ptr<PlayerDatabase> store_;
    Published<bool> needsProfileSetup_{false};
    Published<std::vector<PlayerProfile>> profiles_;
    Published<std::string> rsn_;
    Published<std::optional<std::string>> launchIssue_;
    Published<bool> isCommandPalettePresented_{false};
    bool bootstrapped_ = false;
};

}  // namespace orvane
