#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/account/AccountPageState.h"
#include "features/audit/AccountAuditSheetState.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/profiles/AccountType.h"
#include "records/profiles/PlayerProfile.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

class AttemptsToolModel;
class WatchlistPageModel;
class BankValueToolModel;
class DpsCalculatorScreenModel;
class CAPlannerScreenModel;
class CodexLibraryModel;
class GoalsPageModel;
class MiniPanelModel;
class MoneyMakingToolModel;
class PaletteModel;
class PlansPageModel;
class PracticeHubModel;
class SessionsPageModel;
class SettingsPageModel;
class SkillToolsModel;
class TodayPageModel;
class TrayModel;
class UserDefaults;
class WikiBrowserServices;

// What the main window reads of the application model and calls on it. The
// application model answers with its own published values; the preview
// answers with fixtures. Everything here lives on the main thread.
class ShellModel {
public:
    virtual ~ShellModel() = default;

    // True while no profile exists: the first-run sheet covers the window.
    virtual Published<bool>& needsProfileSetup() = 0;
    virtual Published<std::vector<PlayerProfile>>& profiles() = 0;
    // The active profile's RSN as the profile page shows it; empty when none.
    virtual Published<std::string>& rsn() = 0;
    // Why start-up or the last profile creation failed.
    virtual Published<std::optional<std::string>>& launchIssue() = 0;
    virtual Published<bool>& isCommandPalettePresented() = 0;

    // Starts the model; runs its work once per process, later calls return at once.
    virtual Task<void> bootstrap() = 0;
    // Trims the texts, stores a new active profile and reloads the profiles
    // (clearing needsProfileSetup). Never throws: a failure lands in launchIssue.
    virtual Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) = 0;

    // The shell's accessories. A model without them (tests, the gallery
    // preview) returns null and the window shows placeholders instead.
    virtual PaletteModel* paletteModel() { return nullptr; }
    virtual MiniPanelModel* miniPanelModel() { return nullptr; }
    virtual TrayModel* trayModel() { return nullptr; }
    virtual UserDefaults* userDefaults() { return nullptr; }
    // The Settings page's model; without one the destination shows its placeholder.
    virtual SettingsPageModel* settingsPageModel() { return nullptr; }
    // The wiki page a screen asked to show (the window presents the viewer
    // while it is set and clears it on close), and what the viewer loads
    // pages through. Without them no viewer is shown.
    virtual Published<std::optional<WikiPageRequest>>* wikiPageRequest() { return nullptr; }
    virtual WikiBrowserServices* wikiBrowserServices() { return nullptr; }
    // The Sessions page's model; without one the destination shows its placeholder.
    virtual SessionsPageModel* sessionsPageModel() { return nullptr; }
    // The Goals page; none shows the destination's placeholder.
    virtual GoalsPageModel* goalsPageModel() { return nullptr; }
    // The Today page; none shows the destination's placeholder.
    virtual TodayPageModel* todayPageModel() { return nullptr; }
    // The Plans page ("routines"); none shows the destination's placeholder.
    virtual PlansPageModel* plansPageModel() { return nullptr; }
    // What the prayer-drain and XP-to-target tools read; without it they show empty states.
    virtual SkillToolsModel* skillToolsModel() { return nullptr; }
    // What the attempts tool reads; without it the tool shows its empty state.
    virtual AttemptsToolModel* attemptsToolModel() { return nullptr; }
    // What the GE watchlist tool reads; without it the tool shows its empty state.
    virtual WatchlistPageModel* watchlistPageModel() { return nullptr; }
    // What the bank value tool reads; without it the tool shows its empty state.
    virtual BankValueToolModel* bankValueToolModel() { return nullptr; }
    // What the money-making tool and its method sheet read; none shows the empty state.
    virtual MoneyMakingToolModel* moneyMakingToolModel() { return nullptr; }
    // What the DPS calculator reads; without it the tool shows its empty state.
    virtual DpsCalculatorScreenModel* dpsCalculatorScreenModel() { return nullptr; }
    // What the combat-achievement planner reads; without it the tool shows its empty state.
    virtual CAPlannerScreenModel* caPlannerScreenModel() { return nullptr; }
    // What the codex library page reads; without it the destination shows its placeholder.
    virtual CodexLibraryModel* codexLibraryModel() { return nullptr; }
    // What the practice hub reads; without it the tool shows its empty state.
    virtual PracticeHubModel* practiceHubModel() { return nullptr; }

    // The Account page's state, or nothing when the model has no such page.
    virtual std::optional<AccountPageState> accountPageState() const { return std::nullopt; }
    // Emitted whenever any value the Account page or the audit sheet reads changes.
    virtual Signal<>* accountPageStateChanged() { return nullptr; }
    // The Account page's edits; each starts its work and returns at once.
    virtual void setRSN(const std::string&) {}
    virtual void setAccountType(AccountType) {}
    virtual void fetchHiscores() {}
    virtual void dismissStartupWarning(const std::string&) {}

    // The account audit sheet: open while this is true (a player asked for
    // it); its content changes are announced by accountPageStateChanged().
    virtual Published<bool>* accountAuditSheetPresented() { return nullptr; }
    virtual AccountAuditSheetState accountAuditSheetState() const { return {}; }
    virtual void rerunAccountAudit() {}
};

}  // namespace orvane
