#pragma once

#include <cstddef>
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

// What one draw of the holdings section lists: the searched and sorted rows,
// split into priced and unpriced and cut to what is drawn, and the movers.
struct BankHoldingsListing {
    static constexpr std::size_t pricedRowLimit = 80;
    static constexpr std::size_t unpricedRowLimit = 40;
    static constexpr std::size_t moverLimit = 12;

    std::vector<BankHoldingRow> priced;    // at most 80
    std::vector<BankHoldingRow> unpriced;  // at most 40
    std::size_t pricedCount = 0;           // every priced row that matched
    std::size_t unpricedCount = 0;
    std::vector<BankHoldingMover> movers;  // at most 12, largest first

    // Rows are named from `names`, else "Item <id>". The search is trimmed and
    // matched case-insensitively against names only, under `localeName` (an
    // ICU name) or the user's locale. Movers ignore the search.
    static BankHoldingsListing make(const std::vector<BankPricedLine>& lines,
                                    const std::optional<std::vector<BankPricedLine>>& compareLines,
                                    const std::map<std::int64_t, std::string>& names, const std::string& search,
                                    BankHoldingsSort sort, const std::optional<std::string>& localeName = std::nullopt);

    // Whether `name` contains `query` ignoring case under the locale.
    static bool nameMatches(const std::string& name, const std::string& query,
                            const std::optional<std::string>& localeName = std::nullopt);
};

}  // namespace orvane
