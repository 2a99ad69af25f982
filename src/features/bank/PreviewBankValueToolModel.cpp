/*
 * Serves the bank screens from lists held in memory. A window load filters the sorted captures
 * into `shown_`, from which the delta and both line lists are taken. Each load updates its state
 * first and then emits `changed_`, so listeners read the new values.
 */
#include "features/bank/PreviewBankValueToolModel.h"

#include <algorithm>

namespace orvane {

PreviewBankValueToolModel::PreviewBankValueToolModel(std::vector<BankSnapshot> captures,
                                                     std::map<std::string, std::vector<BankPricedLine>> linesBySnapshot,
                                                     std::map<std::int64_t, std::string> names, Instant now)
    : captures_(std::move(captures)), lines_(std::move(linesBySnapshot)), names_(std::move(names)), now_(now) {
    // Newest first; equal times keep the order given. The filter preserves this order, which makes
    // `shown_[0]` the newest and `shown_[1]` the one before it.
    std::stable_sort(captures_.begin(), captures_.end(),
                     [](const BankSnapshot& a, const BankSnapshot& b) { return a.capturedAt > b.capturedAt; });
}

std::optional<BankSnapshotDelta> PreviewBankValueToolModel::bankValueDelta() const {
    if (shown_.size() < 2) {
        return std::nullopt;
    }
    return BankSnapshotDelta::between(shown_[0].totalGP, shown_[1].totalGP);
}

Task<void> PreviewBankValueToolModel::loadSnapshots(BankHistoryWindow window) {
    ++snapshotLoads;
    lastWindow = window;
    const auto start = since(window, now_, std::string("UTC"));
    shown_.clear();
    for (const auto& capture : captures_) {
        // Without a start every capture passes; a capture exactly at the start is kept.
        if (!start || capture.capturedAt >= *start) {
            shown_.push_back(capture);
        }
    }
    // Indexing the map adds an empty list for an unknown id, so a capture without lines shows as
    // empty.
    holding_ = shown_.empty() ? std::vector<BankPricedLine>{} : lines_[shown_[0].id];
    compare_ = shown_.size() < 2 ? std::nullopt : std::optional(lines_[shown_[1].id]);
    changed_.emit();
    co_return;
}

Task<void> PreviewBankValueToolModel::loadHoldings(std::optional<std::string> snapshotID) {
    holding_ = snapshotID ? lines_[*snapshotID] : std::vector<BankPricedLine>{};
    changed_.emit();
    co_return;
}

Task<void> PreviewBankValueToolModel::loadCompareHoldings(std::optional<std::string> snapshotID) {
    // No id leaves no comparison at all, unlike an id without lines, which gives an empty list.
    compare_ = snapshotID ? std::optional(lines_[*snapshotID]) : std::nullopt;
    changed_.emit();
    co_return;
}

}  // namespace orvane
