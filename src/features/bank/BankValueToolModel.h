#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/bank/BankHistoryWindow.h"
#include "features/bank/BankSnapshotDelta.h"
#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/captures/BankPricedLine.h"
#include "records/captures/BankSnapshot.h"

namespace orvane {

// What the bank value and holdings screens read of the application model
// and ask of it. Main thread only; the loads never throw (failures become
// `bankIssue`) and announce `changed` when done.
class BankValueToolModel {
public:
    virtual ~BankValueToolModel() = default;

    // Newest first.
    virtual std::vector<BankSnapshot> bankSnapshots() const = 0;
    virtual std::vector<BankPricedLine> bankHoldingLines() const = 0;
    virtual std::optional<std::vector<BankPricedLine>> bankCompareLines() const = 0;
    virtual std::map<std::int64_t, std::string> bankItemNames() const = 0;
    virtual std::optional<std::string> bankIssue() const = 0;
    virtual bool isProcessingBankSnapshot() const = 0;
    virtual std::optional<BankSnapshotDelta> bankValueDelta() const = 0;

    // The active profile's captures in the window, with the lines of the
    // two newest.
    virtual Task<void> loadSnapshots(BankHistoryWindow window) = 0;
    virtual Task<void> loadHoldings(std::optional<std::string> snapshotID) = 0;
    // No id drops the compare lines.
    virtual Task<void> loadCompareHoldings(std::optional<std::string> snapshotID) = 0;

    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
