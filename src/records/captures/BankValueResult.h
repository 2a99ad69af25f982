#pragma once

#include <cstdint>
#include <vector>

#include "records/captures/BankPricedLine.h"

namespace orvane {

// The valued lines of one bank capture with their total and counts.
struct BankValueResult {
    std::vector<BankPricedLine> lines;
    std::int64_t totalGP = 0;
    std::int64_t pricedItemCount = 0;
    std::int64_t unpricedItemCount = 0;

    bool isPartial() const { return unpricedItemCount > 0; }
    std::int64_t itemCount() const { return pricedItemCount + unpricedItemCount; }

    friend bool operator==(const BankValueResult&, const BankValueResult&) = default;
};

}  // namespace orvane
