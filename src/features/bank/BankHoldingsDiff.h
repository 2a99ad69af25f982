#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/bank/BankHoldingMover.h"
#include "features/bank/BankHoldingRow.h"
#include "features/bank/BankHoldingsSort.h"
#include "records/captures/BankPricedLine.h"

namespace orvane {

// Movers between two captures and the orders of the holdings table. Pure.
class BankHoldingsDiff {
public:
    // Largest value change first; equal magnitudes by item id.
    static std::vector<BankHoldingMover> movers(const std::vector<BankPricedLine>& older,
                                                const std::vector<BankPricedLine>& newer,
                                                const std::map<std::int64_t, std::string>& names);

    // Stable. Names compare ignoring case under the user's locale, or
    // `localeName` (an ICU name) when given.
    static std::vector<BankHoldingRow> sort(std::vector<BankHoldingRow> rows, BankHoldingsSort by,
                                            const std::optional<std::string>& localeName = std::nullopt);

    BankHoldingsDiff() = delete;
};

}  // namespace orvane
