#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "features/prices/PricesClient.h"
#include "features/settings/ServiceReachability.h"
#include "features/watchlist/WatchlistAlert.h"
#include "foundation/Clock.h"
#include "foundation/Executor.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/WatchlistItem.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// The active profile's Grand Exchange watchlist: its items, their cached
// prices, the alerts that fire and the last problem. Main thread only;
// store and prices calls run on the worker. Never throws: failures become
// `watchlistIssue`. Every value announces itself only when it changes.
class GEWatchlistModel {
public:
    static constexpr std::string_view seriesTimestep = "1h";
    static constexpr const char* fetchedDetail = "Latest prices fetched";

    using NewAlertAction = std::function<void(const WatchlistAlert&)>;

    GEWatchlistModel(Executor& main, Executor& worker, std::shared_ptr<Clock> clock, const PricesClient& pricesClient);
    GEWatchlistModel(const GEWatchlistModel&) = delete;
    GEWatchlistModel& operator=(const GEWatchlistModel&) = delete;

    Published<std::vector<WatchlistItem>> watchlistItems;  // newest added first
    Published<std::map<std::int64_t, CachedPrice>> watchlistPrices;
    Published<std::vector<WatchlistAlert>> watchlistAlerts;  // watchlist order
    Published<bool> isRefreshingWatchlist;
    Published<std::optional<std::string>> watchlistIssue;

    const PricesClient& pricesClient() const { return pricesClient_; }

    // The profile's items, then their cached prices. Without a store or a
    // profile every list empties. A failed read keeps what it would have
    // replaced; a success clears no issue and leaves the alerts alone.
    Task<void> load(std::shared_ptr<PlayerDatabase> database, std::optional<std::string> profileID);
    // Serves the cache while every watched item has a row younger than
    // 900 s, unless `force`; else one latest request for all ids, then each
    // item's hourly series one at a time in watchlist order, all stored in
    // one write. A failed series keeps that item's stored series and is
    // reported, the other prices are stored; a failed latest request stores
    // nothing and re-reads the cache. Answers the service's reachability
    // when it was asked. A second call during a refresh returns at once.
    Task<std::optional<ServiceReachability>> refresh(std::shared_ptr<PlayerDatabase> database,
                                                     std::optional<std::string> profileID, bool force);
    // Deletes one watched item, then loads again.
    Task<void> removeItem(std::int64_t itemID, std::shared_ptr<PlayerDatabase> database,
                          std::optional<std::string> profileID);
    // Re-evaluates the alerts and hands `onNewAlert` each one that just
    // started to fire, at most once per id for the life of this model (so
    // for the process, across profiles).
    void recomputeAlerts(const std::map<std::int64_t, std::string>& itemNames, const NewAlertAction& onNewAlert);

private:
    Executor& main_;
    Executor& worker_;
    std::shared_ptr<Clock> clock_;
    const PricesClient& pricesClient_;
    std::set<std::string> handedOverAlertIDs_;
};

}  // namespace orvane
