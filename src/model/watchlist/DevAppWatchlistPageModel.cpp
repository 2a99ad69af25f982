/*
 * Adapts the application model to what the watchlist page asks for. Refreshing, adding, alert
 * changes and the catalog search are handed straight to the model, whereas loading and removing
 * work on the watchlist directly. Those two therefore re-evaluate the alerts and emit the change
 * signal themselves once their await is over. The signal is the model's own, the same one the page
 * gets from changed().
 */
#include "model/watchlist/DevAppWatchlistPageModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppWatchlistPageModel::DevAppWatchlistPageModel(DevAppModel& model) : model_(model) {}

GEWatchlistModel& DevAppWatchlistPageModel::watchlist() { return model_.geWatchlistModel(); }

std::string DevAppWatchlistPageModel::itemDisplayName(std::int64_t itemID) { return model_.itemDisplayName(itemID); }

std::optional<std::int64_t> DevAppWatchlistPageModel::catalogBuyLimit(std::int64_t itemID) {
    return model_.catalogBuyLimit(itemID);
}

// Walks the item list from the front and takes the first match, so the cost grows with the list.
// An id that is not in the list gives no icon.
std::optional<std::vector<std::uint8_t>> DevAppWatchlistPageModel::itemIcon(std::int64_t itemID) {
    for (const auto& item : model_.items()) {
        if (item.id == itemID) {
            return item.icon;
        }
    }
    return std::nullopt;
}

Task<void> DevAppWatchlistPageModel::load() {
    if (!model_.usesPreviewFixtures()) {
        auto load = model_.geWatchlistModel().load(model_.playerDatabase(), model_.activeProfileID());
        co_await load;
    }
    // Runs for a preview model too, so its alerts are evaluated over the rows it already holds.
    model_.recomputeWatchlistAlerts();
    model_.objectWillChange.emit();
}

Task<void> DevAppWatchlistPageModel::refresh(bool force) { return model_.refreshWatchlist(force); }

Task<void> DevAppWatchlistPageModel::removeItem(std::int64_t itemID) {
    auto remove = model_.geWatchlistModel().removeItem(itemID, model_.playerDatabase(), model_.activeProfileID());
    co_await remove;
    model_.recomputeWatchlistAlerts();
    model_.objectWillChange.emit();
}

Task<void> DevAppWatchlistPageModel::updateAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                                                 std::optional<std::int64_t> price) {
    return model_.updateWatchlistAlert(itemID, direction, price);
}

Task<void> DevAppWatchlistPageModel::addItem(std::int64_t itemID) { return model_.addWatchlistItem(itemID); }

Task<std::vector<ItemCatalogEntry>> DevAppWatchlistPageModel::searchItemCatalog(std::string query, std::int64_t limit) {
    return model_.searchItemCatalog(std::move(query), limit);
}

Published<std::optional<WikiPageRequest>>& DevAppWatchlistPageModel::wikiPageRequest() {
    return model_.wikiPageRequest;
}

Signal<>& DevAppWatchlistPageModel::changed() { return model_.objectWillChange; }

}  // namespace orvane
