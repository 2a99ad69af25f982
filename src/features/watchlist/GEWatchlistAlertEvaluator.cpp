/*
 * Turns watchlist rows and cached prices into the alerts that fire, in one pass that keeps nothing
 * between calls. A row is dropped as soon as something it needs is absent, so later steps can
 * dereference freely. Telling new alerts from continuing ones is left to the caller.
 */
#include "features/watchlist/GEWatchlistAlertEvaluator.h"

#include <optional>

namespace orvane {

std::vector<WatchlistAlert> GEWatchlistAlertEvaluator::triggeredAlerts(
    const std::vector<WatchlistItem>& items, const std::map<std::int64_t, CachedPrice>& prices,
    const std::map<std::int64_t, std::string>& itemNames) {
    std::vector<WatchlistAlert> alerts;
    for (const auto& item : items) {
        if (!item.alertDirection || !item.alertPrice) {
            continue;
        }
        const auto row = prices.find(item.itemID);
        if (row == prices.end()) {
            continue;
        }
        const auto direction = *item.alertDirection;
        const auto threshold = *item.alertPrice;
        std::optional<std::int64_t> observed;
        bool fires = false;
        if (direction == WatchlistAlertDirection::above) {
            observed = row->second.high;
            fires = observed && *observed >= threshold;
        } else {
            // With no low price, a high of 90 still fires a "below 100" alert.
            observed = row->second.low ? row->second.low : row->second.high;
            fires = observed && *observed <= threshold;
        }
        // Past this check `observed` holds a value, which is what makes `*observed` below valid.
        if (!fires) {
            continue;
        }
        const auto name = itemNames.find(item.itemID);
        alerts.push_back(WatchlistAlert{
            .itemID = item.itemID,
            .itemName = name != itemNames.end() ? name->second : "Item " + std::to_string(item.itemID),
            .direction = direction,
            .threshold = threshold,
            .observedPrice = *observed,
        });
    }
    return alerts;
}

}  // namespace orvane
