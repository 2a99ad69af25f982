/*
 * Estimates a method's hourly profit from cached prices: proceeds of the outputs after tax, less
 * the cost of the inputs. One helper looks up both sides and, as it goes, records missing items
 * and the oldest fetch time in the estimate. Items without a price add nothing to the sum, so
 * callers must check the unpriced list before they trust the figure.
 */
#include "features/money/MoneyMethodProfitEstimator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "features/prices/GrandExchangeTax.h"

namespace orvane {

std::optional<MoneyMethodProfitEstimate> MoneyMethodProfitEstimator::currentGPPerHour(
    const MoneyMethodDetail& detail, const std::map<std::int64_t, CachedPrice>& prices) {
    if (detail.kind == MoneyMethodDetailKind::band) {
        return std::nullopt;
    }
    if (detail.inputs.empty() && detail.outputs.empty()) {
        return std::nullopt;
    }
    double cost = 0;
    double proceeds = 0;
    MoneyMethodProfitEstimate estimate;
    // The entry used for a line, noting its age; nothing when it has no price.
    const auto priceOf = [&](std::int64_t itemID, bool buying) -> std::optional<std::int64_t> {
        const auto found = prices.find(itemID);
        if (found == prices.end()) {
            estimate.unpricedItemIDs.push_back(itemID);
            return std::nullopt;
        }
        const CachedPrice& entry = found->second;
        // Buying prefers the low price and selling the high, each falling back to the other when
        // its own is absent.
        const auto unit = buying ? (entry.low ? entry.low : entry.high) : (entry.high ? entry.high : entry.low);
        if (!unit) {
            estimate.unpricedItemIDs.push_back(itemID);
            return std::nullopt;
        }
        // Only prices that are actually used count towards the age, so a stale entry without a
        // price has no effect.
        if (!estimate.oldestFetch || entry.fetchedAt < *estimate.oldestFetch) {
            estimate.oldestFetch = entry.fetchedAt;
        }
        return unit;
    };
    for (const auto& line : detail.inputs) {
        if (const auto unit = priceOf(line.itemID, true)) {
            cost += line.qtyPerHour * static_cast<double>(*unit);
        }
    }
    for (const auto& line : detail.outputs) {
        if (const auto unit = priceOf(line.itemID, false)) {
            // Tax is taken per unit and then multiplied: a net of 98 at 10 per hour adds 980.
            const auto net = GrandExchangeTax::proceedsAfterTax(*unit, line.itemID);
            proceeds += line.qtyPerHour * static_cast<double>(net);
        }
    }
    // llround rounds halves away from zero.
    estimate.gpPerHour = std::llround(proceeds - cost);
    auto& unpriced = estimate.unpricedItemIDs;
    // An item may be both input and output, or fill several lines. Sorting first puts its repeats
    // side by side, which std::unique needs in order to leave one.
    std::sort(unpriced.begin(), unpriced.end());
    unpriced.erase(std::unique(unpriced.begin(), unpriced.end()), unpriced.end());
    return estimate;
}

}  // namespace orvane
