#pragma once

#include "features/goals/PreviewGoalsPageModel.h"
#include "features/plans/PreviewPlansPageModel.h"
#include "features/sessions/PreviewSessionsPageModel.h"
#include "features/shell/ShellModel.h"

namespace orvane {

// The window's model without any store, for `--preview` and screenshots: one
// sample profile, or none when the first-run sheet is to be shown.
class PreviewShellModel final : public ShellModel {
public:
    static constexpr const char* sampleRsn = "Bronze Oak";

    explicit PreviewShellModel(bool firstRun = false);

    Published<bool>& needsProfileSetup() override { return needsProfileSetup_; }
    Published<std::vector<PlayerProfile>>& profiles() override { return profiles_; }
    Published<std::string>& rsn() override { return rsn_; }
    Published<std::optional<std::string>>& launchIssue() override { return launchIssue_; }
    Published<bool>& isCommandPalettePresented() override { return isCommandPalettePresented_; }

    Task<void> bootstrap() override;
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) override;

    // No sessions yet: the page shows its empty states.
    SessionsPageModel* sessionsPageModel() override { return &sessions_; }
    // No goals yet, one goal template: the page shows its empty state.
    GoalsPageModel* goalsPageModel() override { return &goals_; }
    // No routines or timers yet: the page shows its empty states.
    PlansPageModel* plansPageModel() override { return &plans_; }

    int bootstrapRuns() const { return bootstrapRuns_; }

    // A preview shows the wiki viewer only over services a test or tool supplies.
    void setWikiBrowserServices(WikiBrowserServices* services) { wikiServices_ = services; }
    Published<std::optional<WikiPageRequest>>* wikiPageRequest() override {
        return wikiServices_ ? &wikiPageRequest_ : nullptr;
    }
    WikiBrowserServices* wikiBrowserServices() override { return wikiServices_; }

private:
    Published<bool> needsProfileSetup_{false};
    Published<std::vector<PlayerProfile>> profiles_;
    Published<std::string> rsn_;
    Published<std::optional<std::string>> launchIssue_;
    Published<bool> isCommandPalettePresented_{false};
    Published<std::optional<WikiPageRequest>> wikiPageRequest_;
    WikiBrowserServices* wikiServices_ = nullptr;
    PreviewSessionsPageModel sessions_;
    PreviewGoalsPageModel goals_;
    PreviewPlansPageModel plans_;
    bool bootstrapped_ = false;
    int bootstrapRuns_ = 0;
};

}  // namespace orvane
