/*
 * Stands in for the application's model in shell tests, holding all state in memory. Tests steer
 * it through the public fields and read the results from the counters and the published values. A
 * creation runs in a fixed order: record, optional wait at the gate, then either failure or
 * success.
 */
#pragma once

#include "features/shell/ProfileSetupForm.h"
#include "features/shell/ShellModel.h"
#include "foundation/ManualExecutor.h"

namespace orvane::testing {

// A window model that records what the shell asks of it. A creation can be
// held until the test drains `creationGate`, and can be made to fail.
class FakeShellModel final : public ShellModel {
public:
    Published<bool>& needsProfileSetup() override { return needsProfileSetup_; }
    Published<std::vector<PlayerProfile>>& profiles() override { return profiles_; }
    Published<std::string>& rsn() override { return rsn_; }
    Published<std::optional<std::string>>& launchIssue() override { return launchIssue_; }
    Published<bool>& isCommandPalettePresented() override { return isCommandPalettePresented_; }
    SettingsPageModel* settingsPageModel() override { return settings; }

    Task<void> bootstrap() override {
        // Counted inside the coroutine, so it tells how often the body ran.
        ++bootstrapCalls;
        co_return;
    }

    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) override {
        // Recorded before the wait, so a test can inspect the request while the creation is still
        // held.
        creations.push_back({name, rsn, accountType});
        if (holdCreations) {
            co_await resumeOn(creationGate);
        }
        // Read after the gate, so a test may still choose failure during the wait. Profiles and
        // the setup flag then stay as they were.
        if (failure) {
            launchIssue_.set(failure);
            co_return;
        }
        PlayerProfile profile;
        profile.id = "created";
        profile.name = name;
        profile.rsn = rsn;
        profile.isActive = true;
        // The profile is published before the setup flag drops, so whoever reacts to the flag
        // already finds it.
        profiles_.set({profile});
        needsProfileSetup_.set(false);
    }

    int bootstrapCalls = 0;
    std::vector<ProfileCreationRequest> creations;
    bool holdCreations = false;
    ManualExecutor creationGate;
    std::optional<std::string> failure;
    SettingsPageModel* settings = nullptr;  // none: the first-run sheet offers no import

private:
    Published<bool> needsProfileSetup_{false};
    Published<std::vector<PlayerProfile>> profiles_;
    Published<std::string> rsn_;
    Published<std::optional<std::string>> launchIssue_;
    Published<bool> isCommandPalettePresented_{false};
};

}  // namespace orvane::testing
