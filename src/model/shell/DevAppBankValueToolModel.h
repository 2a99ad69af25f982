#pragma once

#include "features/bank/BankValueToolModel.h"

namespace orvane {

class DevAppModel;

// The bank screens' view of the application model: the bank value model's
// lists, and its loads given the store, the active profile and the name
// resolver, each followed by the model's announcement.
class DevAppBankValueToolModel final : public BankValueToolModel {
public:
    explicit DevAppBankValueToolModel(DevAppModel& model) : model_(model) {}

    std::vector<BankSnapshot> bankSnapshots() const override;
    std::vector<BankPricedLine> bankHoldingLines() const override;
    std::optional<std::vector<BankPricedLine>> bankCompareLines() const override;
    std::map<std::int64_t, std::string> bankItemNames() const override;
    std::optional<std::string> bankIssue() const override;
    bool isProcessingBankSnapshot() const override;
    std::optional<BankSnapshotDelta> bankValueDelta() const override;
    Task<void> loadSnapshots(BankHistoryWindow window) override;
    Task<void> loadHoldings(std::optional<std::string> snapshotID) override;
    Task<void> loadCompareHoldings(std::optional<std::string> snapshotID) override;
    Signal<>& changed() override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
