#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/watchlist/GEWatchlistModel.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/notifications/NotificationsModel.h"
#include "model/prices/PricesModel.h"
#include "model/profiles/ProfilesModel.h"
#include "records/content/GameItem.h"

namespace orvane {

// The application model's side of the Grand Exchange watchlist: it drives
// the one watchlist model for the active profile, names the watched items,
// posts a "GE watchlist alert" notice for each alert handed over and
// reports what the prices service showed. Every asynchronous operation ends
// with the model's change announcement, except a refresh that did not start.
class WatchlistToolModel {
public:
    static constexpr const char* alertTitle = "GE watchlist alert";
    static constexpr std::int64_t coinsItemID = 995;

    using DisplayName = std::function<std::string(std::int64_t)>;

    WatchlistToolModel(ModelContext& context, const ProfilesModel& profiles, PricesModel& prices,
                       NotificationsModel& notifications, const Published<std::vector<GameItem>>& items,
                       DisplayName itemDisplayName);
    WatchlistToolModel(const WatchlistToolModel&) = delete;
    WatchlistToolModel& operator=(const WatchlistToolModel&) = delete;

    GEWatchlistModel watchlist;

    // The watched items' names: the pack's, then 995 as "Coins", then the display name.
    std::map<std::int64_t, std::string> watchedItemNames() const;
    // Re-evaluates the alerts; each new one is posted from the main executor
    // afterwards, so a slow notification service never holds this up.
    void recomputeAlerts();
    // Loads the active profile's watchlist, then re-evaluates the alerts
    // (start-up and the companion reload).
    Task<void> reload();
    // Nothing without a store or an active profile, or during a refresh.
    Task<void> refresh(bool force);
    // Watches the item for the active profile and refreshes with force. An
    // item already watched keeps its row and alert.
    Task<void> addItem(std::int64_t itemID);
    // Sets or clears an alert, then re-evaluates (also without a profile).
    Task<void> updateAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                           std::optional<std::int64_t> price);

private:
    ModelContext& context_;
    const ProfilesModel& profiles_;
    PricesModel& prices_;
    NotificationsModel& notifications_;
    const Published<std::vector<GameItem>>& items_;
    DisplayName itemDisplayName_;
    // Posted notices hold this weakly, so none outlives the model.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
