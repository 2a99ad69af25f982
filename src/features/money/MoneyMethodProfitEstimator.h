#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "records/money/MoneyMethodDetail.h"
#include "records/money/MoneyMethodProfitEstimate.h"
#include "records/prices/CachedPrice.h"

namespace orvane {

// Values a method's hourly inputs and outputs at cached prices: inputs are
// bought at the low price (else the high), outputs sold at the high (else
// the low) less the Grand Exchange tax under the active rules.
class MoneyMethodProfitEstimator {
public:
    // Nothing for a band detail or one that lists no items.
    static std::optional<MoneyMethodProfitEstimate> currentGPPerHour(const MoneyMethodDetail& detail,
                                                                     const std::map<std::int64_t, CachedPrice>& prices);

    MoneyMethodProfitEstimator() = delete;
};

}  // namespace orvane
