/*
 * Gathers what the main window needs behind one ShellModel: account operations are passed to
 * DevAppModel, and the screens get adapter objects stored here by value. The accessors hand out
 * non-owning pointers to those members, which are valid only while this object lives. A null
 * pointer means the feature is not offered, so callers have to check for it. Account data comes in
 * two halves, a signal saying that something changed and a state object read on demand, and the
 * connections made in the constructor tie the two together.
 */
#pragma once

#include <optional>
#include <vector>

#include "features/shell/ShellModel.h"
#include "model/shell/DevAppAttemptsToolModel.h"
#include "model/shell/DevAppBankValueToolModel.h"
#include "model/shell/DevAppCAPlannerScreenModel.h"
#include "model/shell/DevAppCodexLibraryModel.h"
#include "model/shell/DevAppDpsCalculatorScreenModel.h"
#include "model/shell/DevAppGoalsPageModel.h"
#include "model/shell/DevAppMiniPanelModel.h"
#include "model/shell/DevAppMoneyMakingToolModel.h"
#include "model/shell/DevAppPaletteModel.h"
#include "model/shell/DevAppPlansPageModel.h"
#include "model/shell/DevAppPracticeHubModel.h"
#include "model/shell/DevAppSessionsPageModel.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "model/shell/DevAppSkillToolsModel.h"
#include "model/shell/DevAppTeachingLibraryModel.h"
#include "model/shell/DevAppTodayPageModel.h"
#include "model/shell/DevAppTrayModel.h"
#include "model/watchlist/DevAppWatchlistPageModel.h"
#include "model/wiki/DevAppWikiBrowserServices.h"

namespace orvane {

class DevAppModel;

// The main window's view of the application model: its own published values
// and operations, passed straight through, and the accessories' adapters.
class DevAppShellModel final : public ShellModel {
public:
    // Without user defaults the palette, Tools and mini panel are not offered.
    explicit DevAppShellModel(DevAppModel& model, UserDefaults* defaults = nullptr);

    // These five return the model's own Published objects, so observing or setting one acts on the
    // application model directly.
    Published<bool>& needsProfileSetup() override;
    Published<std::vector<PlayerProfile>>& profiles() override;
    Published<std::string>& rsn() override;
    Published<std::optional<std::string>>& launchIssue() override;
    Published<bool>& isCommandPalettePresented() override;

    Task<void> bootstrap() override;
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) override;

    // palette_ is constructed in either case; the defaults pointer only decides whether it is
    // handed out. The same holds for the mini panel.
    PaletteModel* paletteModel() override { return defaults_ ? &palette_ : nullptr; }
    MiniPanelModel* miniPanelModel() override { return defaults_ ? &miniPanel_ : nullptr; }
    // Offered without user defaults too, as are the adapters below except the practice hub.
    TrayModel* trayModel() override { return &tray_; }
    UserDefaults* userDefaults() override { return defaults_; }
    SettingsPageModel* settingsPageModel() override { return &settings_; }
    Published<std::optional<WikiPageRequest>>* wikiPageRequest() override;
    WikiBrowserServices* wikiBrowserServices() override { return &wikiServices_; }
    SessionsPageModel* sessionsPageModel() override { return &sessions_; }
    GoalsPageModel* goalsPageModel() override { return &goals_; }
    PlansPageModel* plansPageModel() override { return &plans_; }
    TodayPageModel* todayPageModel() override { return &today_; }
    SkillToolsModel* skillToolsModel() override { return &skillTools_; }
    AttemptsToolModel* attemptsToolModel() override { return &attempts_; }
    WatchlistPageModel* watchlistPageModel() override { return &watchlistPage_; }
    BankValueToolModel* bankValueToolModel() override { return &bankValue_; }
    MoneyMakingToolModel* moneyMakingToolModel() override { return &moneyMaking_; }
    DpsCalculatorScreenModel* dpsCalculatorScreenModel() override { return &dpsCalculator_; }
    // The executors the application model runs on, for the screens' own
    // computations off the main thread.
    void setWorkerExecutors(Executor& worker, Executor& home) { dpsCalculator_.setPlannerExecutors(worker, home); }
    CAPlannerScreenModel* caPlannerScreenModel() override { return &caPlanner_; }
    CodexLibraryModel* codexLibraryModel() override { return &codex_; }
    // Dereferencing the optional and taking the address gives a plain pointer to the hub held
    // inside it.
    PracticeHubModel* practiceHubModel() override { return practiceHub_ ? &*practiceHub_ : nullptr; }

    // The state is assembled anew on each call and is always present in this implementation.
    std::optional<AccountPageState> accountPageState() const override;
    // Carries no value: a listener reads accountPageState() or accountAuditSheetState() again
    // after an emission.
    Signal<>* accountPageStateChanged() override { return &accountChanged_; }
    Published<bool>* accountAuditSheetPresented() override;
    AccountAuditSheetState accountAuditSheetState() const override;
    void rerunAccountAudit() override;
    // Takes effect on the model before returning, while the next two start tasks that may still be
    // running when they return.
    void setRSN(const std::string& rsn) override;
    void setAccountType(AccountType type) override;
    void fetchHiscores() override;
    void dismissStartupWarning(const std::string& message) override;

private:
    // Not owned; it must outlive the shell, its adapters and the tasks it starts.
    DevAppModel& model_;
    // May be null. It is set only at construction, so the set of offered features does not change
    // during the shell's life.
    UserDefaults* defaults_;
    DevAppPaletteModel palette_;
    DevAppMiniPanelModel miniPanel_;
    DevAppTrayModel tray_;
    DevAppSettingsPageModel settings_;
    DevAppWikiBrowserServices wikiServices_;
    DevAppSessionsPageModel sessions_;
    DevAppGoalsPageModel goals_;
    DevAppPlansPageModel plans_;
    DevAppTodayPageModel today_;
    DevAppSkillToolsModel skillTools_;
    DevAppAttemptsToolModel attempts_;
    DevAppWatchlistPageModel watchlistPage_;
    DevAppBankValueToolModel bankValue_;
    DevAppMoneyMakingToolModel moneyMaking_;
    DevAppDpsCalculatorScreenModel dpsCalculator_;
    DevAppCAPlannerScreenModel caPlanner_;
    DevAppTeachingLibraryModel teaching_;
    DevAppNotesModel codexNotes_;
    // Has to stay below caPlanner_, teaching_ and codexNotes_: members are constructed in
    // declaration order, and the constructor passes those three to it. On destruction it goes
    // before them.
    DevAppCodexLibraryModel codex_;
    // Only with user defaults, where the hub keeps its settings.
    std::optional<DevAppPracticeHubModel> practiceHub_;
    Signal<> accountChanged_;
    // Last, so that the connections are destroyed before accountChanged_, which their callbacks
    // emit.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
