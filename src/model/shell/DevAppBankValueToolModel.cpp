/*
 * Adapts the bank screens' interface to the bank value model inside the application model. The
 * list getters copy out the current published values, so a screen's copy does not follow later
 * changes. Each load fetches its dependencies from the application model, waits, then emits
 * objectWillChange. That is the signal changed() returns, so screens should read the getters again
 * when it fires.
 */
#include "model/shell/DevAppBankValueToolModel.h"

#include "model/DevAppModel.h"

namespace orvane {

std::vector<BankSnapshot> DevAppBankValueToolModel::bankSnapshots() const {
    return model_.bankValueModel().bankSnapshots.get();
}

std::vector<BankPricedLine> DevAppBankValueToolModel::bankHoldingLines() const {
    return model_.bankValueModel().bankHoldingLines.get();
}

// An outer null and an empty list stay distinct on the way through.
std::optional<std::vector<BankPricedLine>> DevAppBankValueToolModel::bankCompareLines() const {
    return model_.bankValueModel().bankCompareLines.get();
}

std::map<std::int64_t, std::string> DevAppBankValueToolModel::bankItemNames() const {
    return model_.bankValueModel().bankItemNames.get();
}

std::optional<std::string> DevAppBankValueToolModel::bankIssue() const {
    return model_.bankValueModel().bankIssue.get();
}

bool DevAppBankValueToolModel::isProcessingBankSnapshot() const {
    return model_.bankValueModel().isProcessingBankSnapshot.get();
}

std::optional<BankSnapshotDelta> DevAppBankValueToolModel::bankValueDelta() const {
    // Asked of the bank value model on each call, not read from a published value like the getters
    // above.
    return model_.bankValueModel().bankValueDelta();
}

Task<void> DevAppBankValueToolModel::loadSnapshots(BankHistoryWindow window) {
    auto load = model_.bankValueModel().loadSnapshots(window, model_.playerDatabase(), model_.activeProfileID(),
                                                      model_.bankItemNameResolver());
    co_await load;
    model_.objectWillChange.emit();
}

Task<void> DevAppBankValueToolModel::loadHoldings(std::optional<std::string> snapshotID) {
    // No profile is passed, unlike in loadSnapshots: the snapshot ID and the database are what
    // select the holdings. A null ID is handed on as it is.
    auto load = model_.bankValueModel().loadHoldings(std::move(snapshotID), model_.playerDatabase(),
                                                     model_.bankItemNameResolver());
    co_await load;
    model_.objectWillChange.emit();
}

Task<void> DevAppBankValueToolModel::loadCompareHoldings(std::optional<std::string> snapshotID) {
    auto load = model_.bankValueModel().loadCompareHoldings(std::move(snapshotID), model_.playerDatabase(),
                                                            model_.bankItemNameResolver());
    co_await load;
    model_.objectWillChange.emit();
}

Signal<>& DevAppBankValueToolModel::changed() { return model_.objectWillChange; }

}  // namespace orvane
