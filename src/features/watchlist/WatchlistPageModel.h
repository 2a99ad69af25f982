#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/content/ItemCatalogEntry.h"
#include "records/prices/WatchlistAlertDirection.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

class GEWatchlistModel;

// What the watchlist page and its sheets read of the application model and
// ask of it. Main thread only; the operations never throw: failures land in
// the watchlist model's issue. Each ends with the change announcement.
class WatchlistPageModel {
public:
    virtual ~WatchlistPageModel() = default;

    // Items, prices, alerts, the refreshing flag and the issue.
    virtual GEWatchlistModel& watchlist() = 0;
    // Never empty: "Coins" for 995, else the known name, else "Item <id>".
    virtual std::string itemDisplayName(std::int64_t itemID) = 0;
    virtual std::optional<std::int64_t> catalogBuyLimit(std::int64_t itemID) = 0;
    // The content pack's icon bytes for the item; none when it has none.
    virtual std::optional<std::vector<std::uint8_t>> itemIcon(std::int64_t itemID) = 0;

    // Loads the active profile's watchlist and re-evaluates the alerts.
    virtual Task<void> load() = 0;
    // Ignored while a refresh runs.
    virtual Task<void> refresh(bool force) = 0;
    // Removes the item, then re-evaluates the alerts.
    virtual Task<void> removeItem(std::int64_t itemID) = 0;
    // Stores both halves of the alert (none clears one), then re-evaluates.
    virtual Task<void> updateAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                                   std::optional<std::int64_t> price) = 0;
    // Watches the item and refreshes its price with force.
    virtual Task<void> addItem(std::int64_t itemID) = 0;
    // The full item catalogue, away from the main thread; empty on failure.
    virtual Task<std::vector<ItemCatalogEntry>> searchItemCatalog(std::string query, std::int64_t limit) = 0;

    // Setting it opens the page in the in-app wiki viewer.
    virtual Published<std::optional<WikiPageRequest>>& wikiPageRequest() = 0;
    // The application model's change announcement.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
