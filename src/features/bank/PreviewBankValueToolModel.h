#pragma once

#include <map>

#include "features/bank/BankValueToolModel.h"

namespace orvane {

// The bank screens over plain lists, for previews, tests and benchmarks:
// a window load keeps the captures at or after its start (UTC calendar),
// a holdings load takes the capture's lines from `linesBySnapshot`.
class PreviewBankValueToolModel final : public BankValueToolModel {
public:
    // Every capture (any order), the lines of each and the time windows count from.
    PreviewBankValueToolModel(std::vector<BankSnapshot> captures,
                              std::map<std::string, std::vector<BankPricedLine>> linesBySnapshot,
                              std::map<std::int64_t, std::string> names, Instant now);

    std::vector<BankSnapshot> bankSnapshots() const override { return shown_; }
    std::vector<BankPricedLine> bankHoldingLines() const override { return holding_; }
    std::optional<std::vector<BankPricedLine>> bankCompareLines() const override { return compare_; }
    std::map<std::int64_t, std::string> bankItemNames() const override { return names_; }
    std::optional<std::string> bankIssue() const override { return issue; }
    bool isProcessingBankSnapshot() const override { return processing; }
    std::optional<BankSnapshotDelta> bankValueDelta() const override;

    Task<void> loadSnapshots(BankHistoryWindow window) override;
    Task<void> loadHoldings(std::optional<std::string> snapshotID) override;
    Task<void> loadCompareHoldings(std::optional<std::string> snapshotID) override;
    Signal<>& changed() override { return changed_; }

    std::optional<std::string> issue;
    bool processing = false;
    int snapshotLoads = 0;
    std::optional<BankHistoryWindow> lastWindow;

private:
    std::vector<BankSnapshot> captures_;
    std::map<std::string, std::vector<BankPricedLine>> lines_;
    std::map<std::int64_t, std::string> names_;
    Instant now_;
    std::vector<BankSnapshot> shown_;
    std::vector<BankPricedLine> holding_;
    std::optional<std::vector<BankPricedLine>> compare_;
    Signal<> changed_;
};

}  // namespace orvane
