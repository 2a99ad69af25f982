/*
 * Connects the main window to the application model. The constructor builds the screen adapters on
 * top of the model and subscribes to the values behind the account page and the audit sheet. A
 * change in one of them emits accountChanged_, after which a listener calls accountPageState() or
 * accountAuditSheetState() to read everything afresh. User actions go the other way: they set a
 * model value directly or start a model task detached, and results come back through the published
 * values.
 */
#include "model/shell/DevAppShellModel.h"

#include "features/account/AccountPageContent.h"
#include "model/DevAppModel.h"

namespace orvane {

// Members are initialised in the order the header declares them, not the order of this list.
// codex_ takes caPlanner_, teaching_ and codexNotes_, so those three must be constructed before
// it.
DevAppShellModel::DevAppShellModel(DevAppModel& model, UserDefaults* defaults)
    : model_(model),
      defaults_(defaults),
      palette_(model),
      miniPanel_(model),
      tray_(model),
      settings_(model),
      wikiServices_(model.wikiModel()),
      sessions_(model),
      goals_(model),
      plans_(model),
      today_(model),
      skillTools_(model),
      attempts_(model, defaults),
      watchlistPage_(model),
      bankValue_(model),
      moneyMaking_(model),
      dpsCalculator_(model),
      caPlanner_(model),
      teaching_(model),
      codexNotes_(model),
      codex_(model, caPlanner_, teaching_, codexNotes_) {
    // The hub is given the defaults by reference, so it is created only when there is something to
    // refer to; otherwise practiceHub_ stays empty.
    if (defaults_ != nullptr) {
        practiceHub_.emplace(model, *defaults_);
    }
    // The observed values have different types, so the lambda is generic and ignores its argument.
    // It captures this, which ties the callbacks to this object's address and lifetime.
    const auto forward = [this](const auto&) { accountChanged_.emit(); };
    // The fifteen connections cover the thirteen fields filled by accountPageState() plus the
    // audit's report and running flag. A field added to the page state needs an observer here too,
    // or the page keeps its old value until something else changes.
    connections_.push_back(model_.rsn.observe(forward));
    connections_.push_back(model_.accountType.observe(forward));
    connections_.push_back(model_.profiles.observe(forward));
    connections_.push_back(model_.hiscores().isFetchingHiscores.observe(forward));
    connections_.push_back(model_.hiscores().fetchIssue.observe(forward));
    connections_.push_back(model_.startupWarnings.observe(forward));
    connections_.push_back(model_.currentSnapshot.observe(forward));
    connections_.push_back(model_.snapshots.observe(forward));
    connections_.push_back(model_.skillOrder.observe(forward));
    connections_.push_back(model_.items.observe(forward));
    connections_.push_back(model_.audit().latestAuditReport.observe(forward));
    connections_.push_back(model_.audit().isRunningAccountAudit.observe(forward));
    connections_.push_back(model_.gearSnapshots.observe(forward));
    connections_.push_back(model_.latestGearItems.observe(forward));
    connections_.push_back(model_.gearIssue.observe(forward));
}

Published<std::optional<WikiPageRequest>>* DevAppShellModel::wikiPageRequest() { return &model_.wikiPageRequest; }

Published<bool>* DevAppShellModel::accountAuditSheetPresented() { return &model_.audit().isAccountAuditSheetPresented; }

AccountAuditSheetState DevAppShellModel::accountAuditSheetState() const {
    return {.latestAuditReport = model_.audit().latestAuditReport(),
            .isRunningAccountAudit = model_.audit().isRunningAccountAudit(),
            .hasActiveProfile = model_.activeProfileID().has_value()};
}

void DevAppShellModel::rerunAccountAudit() { startDetached(model_.runAccountAudit()); }

std::optional<AccountPageState> DevAppShellModel::accountPageState() const {
    AccountPageState state;
    state.rsn = model_.rsn();
    state.accountType = model_.accountType();
    state.profiles = model_.profiles();
    state.isFetchingHiscores = model_.hiscores().isFetchingHiscores();
    state.fetchIssue = model_.hiscores().fetchIssue();
    state.startupWarnings = model_.startupWarnings();
    state.currentSnapshot = model_.currentSnapshot();
    state.snapshots = model_.snapshots();
    state.skillOrder = model_.skillOrder();
    state.items = model_.items();
    state.gearSnapshots = model_.gearSnapshots();
    state.latestGearItems = model_.latestGearItems();
    state.gearIssue = model_.gearIssue();
    return state;
}

// Sets the published name at once, while the account type below goes through the model's task for
// the active profile.
void DevAppShellModel::setRSN(const std::string& rsn) { model_.rsn.set(rsn); }

void DevAppShellModel::setAccountType(AccountType type) { startDetached(model_.setActiveProfileAccountType(type)); }

void DevAppShellModel::fetchHiscores() { startDetached(model_.fetchHiscoresManually()); }

void DevAppShellModel::dismissStartupWarning(const std::string& message) {
    // A new list replaces the old one through set() instead of being edited in place, so that
    // observers learn of the change. The warning is identified by its text, not its position.
    model_.startupWarnings.set(AccountPageContent::withoutWarning(model_.startupWarnings(), message));
}

Published<bool>& DevAppShellModel::needsProfileSetup() { return model_.needsProfileSetup; }

Published<std::vector<PlayerProfile>>& DevAppShellModel::profiles() { return model_.profiles; }

Published<std::string>& DevAppShellModel::rsn() { return model_.rsn; }

Published<std::optional<std::string>>& DevAppShellModel::launchIssue() { return model_.launchIssue; }

Published<bool>& DevAppShellModel::isCommandPalettePresented() { return model_.isCommandPalettePresented; }

// The model's own task is returned, so the caller can await it and see its outcome, in contrast to
// the detached operations above.
Task<void> DevAppShellModel::bootstrap() { return model_.bootstrap(); }

Task<void> DevAppShellModel::createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) {
    return model_.createProfile(std::move(name), std::move(rsn), accountType);
}

}  // namespace orvane
