/*
 * Makes the page for a destination and connects it to the model that feeds it. setSelection calls
 * makeScreen and then moves the result into the visible slot, so pages start out as children of
 * the view itself. Where the model offers nothing for a destination, control falls through to a
 * placeholder. The account page differs from the others in being fed by copies of state, which
 * refreshAccountPage renews when the model reports a change.
 */
#include "app/RootView.h"

#include "app/DestinationPlaceholder.h"
#include "app/TopBar.h"
#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/hiscores/SkillToolsModel.h"
#include "features/shell/ShellModel.h"
#include "practice/PracticeTrainersView.h"
#include "screens/account/AccountPage.h"
#include "screens/attempts/AttemptTrendsView.h"
#include "screens/bank/BankValueView.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/codex/CodexLibraryView.h"
#include "screens/dps/DpsCalculatorView.h"
#include "screens/goals/GoalsView.h"
#include "screens/hiscores/PrayerDrainView.h"
#include "screens/hiscores/XPToTargetView.h"
#include "screens/minipanel/MiniPanelWindow.h"
#include "screens/money/MoneyMakingView.h"
#include "screens/plans/PlansView.h"
#include "screens/sessions/SessionsView.h"
#include "screens/settings/SettingsPage.h"
#include "screens/today/TodayView.h"
#include "screens/tools/ToolsTabView.h"
#include "screens/watchlist/GEWatchlistView.h"
#include "ui/QtExportDialogs.h"
#include "ui/QtText.h"

namespace orvane {

// Returns a new widget on each call and never null, so setSelection uses the result unchecked.
// Keeping or deleting the page is the caller's business.
QWidget* RootView::makeScreen(RootDestination destination) {
    if (destination == RootDestination::today) {
        // A missing model isn't an error: the branch is left and the placeholder at the end is
        // returned. The other destinations follow the same pattern.
        if (auto* today = model_.todayPageModel()) {
            // A new page each time Today is chosen; its links navigate like the sidebar.
            return new TodayView(
                *today, [this](RootDestination next) { setSelection(next); }, this, screenSlotSize());
        }
    }
    // The tools page can't be built without user defaults, so their absence leads to the
    // placeholder for the whole destination. A missing tool model affects just its own section.
    if (destination == RootDestination::tools && model_.userDefaults() != nullptr) {
        // A tool whose model is missing shows its empty state.
        SkillToolsModel* skillTools = model_.skillToolsModel();
        AttemptsToolModel* attempts = model_.attemptsToolModel();
        WatchlistPageModel* watchlist = model_.watchlistPageModel();
        UserDefaults* defaults = model_.userDefaults();
        BankValueToolModel* bankValue = model_.bankValueToolModel();
        MoneyMakingToolModel* moneyMaking = model_.moneyMakingToolModel();
        DpsCalculatorScreenModel* dps = model_.dpsCalculatorScreenModel();
        CAPlannerScreenModel* caPlanner = model_.caPlannerScreenModel();
        PracticeHubModel* practiceHub = model_.practiceHubModel();
        // The callback can run after makeScreen has returned, so it copies the model pointers
        // instead of referring to these locals. The models themselves must outlive the page.
        return new ToolsTabView(
            *model_.userDefaults(),
            [this, skillTools, attempts, watchlist, defaults, bankValue, moneyMaking, dps, caPlanner, practiceHub](
                ToolsSection section, QWidget* parent) -> QWidget* {
                if (section == ToolsSection::practice && practiceHub != nullptr) {
                    // practiceServices_ is read through this when the section is made, not when
                    // the page is. A section that already exists keeps what it was given, which is
                    // why setPracticeServices remakes the page.
                    return new PracticeTrainersView(*practiceHub, practiceServices_, parent);
                }
                if (section == ToolsSection::attempts && attempts != nullptr) {
                    return new AttemptTrendsView(*attempts, parent);
                }
                if (section == ToolsSection::watchlist && watchlist != nullptr) {
                    return new GEWatchlistView(*watchlist, *defaults, parent);
                }
                if (section == ToolsSection::bankValue && bankValue != nullptr) {
                    return new BankValueView(*bankValue, parent);
                }
                if (section == ToolsSection::moneyMaking && moneyMaking != nullptr) {
                    return new MoneyMakingView(*moneyMaking, parent);
                }
                if (section == ToolsSection::dpsCalculator && dps != nullptr) {
                    return new DpsCalculatorView(*dps, parent);
                }
                if (section == ToolsSection::caPlanner && caPlanner != nullptr) {
                    return CAPlannerView::inScrollArea(*caPlanner, parent);
                }
                // The two sections left both need the skill tools model, so one check serves them.
                // For example, prayerDrain without that model returns null here, and so does
                // attempts without its own model.
                if (skillTools == nullptr) {
                    return nullptr;
                }
                if (section == ToolsSection::prayerDrain) {
                    return new PrayerDrainView(*skillTools, parent);
                }
                if (section == ToolsSection::xpToTarget) {
                    return new XPToTargetView(*skillTools, parent);
                }
                return nullptr;
            },
            this);
    }
    if (destination == RootDestination::profile) {
        if (auto state = model_.accountPageState()) {
            auto* page = new AccountPage(this);
            // The state goes in before the signals are connected, so filling the fields can't be
            // reported back to the model as an edit by the user.
            page->setState(std::move(*state));
            connect(page, &AccountPage::rsnEdited, this,
                    [this](const QString& text) { model_.setRSN(text.toStdString()); });
            connect(page, &AccountPage::accountTypeChosen, this,
                    [this](AccountType type) { model_.setAccountType(type); });
            connect(page, &AccountPage::fetchRequested, this, [this] { model_.fetchHiscores(); });
            connect(page, &AccountPage::warningDismissed, this,
                    [this](const QString& message) { model_.dismissStartupWarning(message.toStdString()); });
            // A guarded pointer: it turns null by itself once setSelection's deferred deletion of
            // the page has run, and refreshAccountPage then does nothing.
            accountPage_ = page;
            return page;
        }
    }
    if (destination == RootDestination::sessions) {
        if (auto* sessions = model_.sessionsPageModel()) {
            return new SessionsView(*sessions, this);
        }
    }
    if (destination == RootDestination::goals) {
        if (auto* goals = model_.goalsPageModel()) {
            // The dialogs exist already if the constructor made a palette. Otherwise the first
            // page that needs them creates them, and they stay for later pages.
            if (!exportDialogs_) {
                exportDialogs_ = std::make_unique<QtExportDialogs>(this);
            }
            return new GoalsView(*goals, *exportDialogs_, {}, this);
        }
    }
    if (destination == RootDestination::routines) {
        if (auto* plans = model_.plansPageModel()) {
            if (!exportDialogs_) {
                exportDialogs_ = std::make_unique<QtExportDialogs>(this);
            }
            return new PlansView(*plans, *exportDialogs_, this);
        }
    }
    if (destination == RootDestination::codex) {
        if (auto* codex = model_.codexLibraryModel()) {
            // The page gets the one search field of the window, which stays in the top bar or the
            // compact header, so its text outlives the page.
            return new CodexLibraryView(*codex, topBar_->searchField(), codexLessons_, {}, codexCards_, this);
        }
    }
    if (destination == RootDestination::settings) {
        if (auto* settings = model_.settingsPageModel()) {
            return new SettingsPage(*settings, this);
        }
    }
    return new DestinationPlaceholder(destination, this);
}

void RootView::refreshAccountPage() {
    if (accountPage_ == nullptr) {
        return;
    }
    // If the model has no state at the moment, the page keeps showing the last one.
    if (auto state = model_.accountPageState()) {
        accountPage_->setState(std::move(*state));
    }
}

}  // namespace orvane
