#pragma once

#include "features/watchlist/WatchlistPageModel.h"

namespace orvane {

class DevAppModel;

// The watchlist page's view of the application model. A preview model has
// no store: its load keeps the sample watchlist instead of emptying it.
class DevAppWatchlistPageModel final : public WatchlistPageModel {
public:
    explicit DevAppWatchlistPageModel(DevAppModel& model);

    GEWatchlistModel& watchlist() override;
    std::string itemDisplayName(std::int64_t itemID) override;
    std::optional<std::int64_t> catalogBuyLimit(std::int64_t itemID) override;
    std::optional<std::vector<std::uint8_t>> itemIcon(std::int64_t itemID) override;
    Task<void> load() override;
    Task<void> refresh(bool force) override;
    Task<void> removeItem(std::int64_t itemID) override;
    Task<void> updateAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                           std::optional<std::int64_t> price) override;
    Task<void> addItem(std::int64_t itemID) override;
    Task<std::vector<ItemCatalogEntry>> searchItemCatalog(std::string query, std::int64_t limit) override;
    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override;
    Signal<>& changed() override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
