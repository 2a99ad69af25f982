/*
 * Runs the watchlist for the active profile: loads, price refreshes and store writes go through
 * here, and the alerts are evaluated afterwards over the rows then held. Store writes run on the
 * worker inside asOwnWrite, and a failed one ends up as text in the watchlist's issue. After a
 * successful write the list is loaded again, so the rows come from the store and not from the
 * arguments. Refresh outcomes are passed to the prices model, and alert notices go out through the
 * main executor.
 */
#include "model/watchlist/WatchlistToolModel.h"

#include <algorithm>
#include <exception>
#include <set>

namespace orvane {

WatchlistToolModel::WatchlistToolModel(ModelContext& context, const ProfilesModel& profiles, PricesModel& prices,
                                       NotificationsModel& notifications, const Published<std::vector<GameItem>>& items,
                                       DisplayName itemDisplayName)
    : watchlist(context.main, context.worker, context.clock, prices.client()),
      context_(context),
      profiles_(profiles),
      prices_(prices),
      notifications_(notifications),
      items_(items),
      itemDisplayName_(std::move(itemDisplayName)) {}

std::map<std::int64_t, std::string> WatchlistToolModel::watchedItemNames() const {
    // Only the watched items are named: the pack holds thousands, and the
    // alerts are evaluated again at every reload of the companion's lists.
    std::set<std::int64_t> watchedIDs;
    for (const auto& watched : watchlist.watchlistItems()) {
        watchedIDs.insert(watched.itemID);
    }
    std::map<std::int64_t, std::string> names;
    // Leaves before the walk over the whole pack when nothing is watched.
    if (watchedIDs.empty()) {
        return names;
    }
    for (const auto& item : items_()) {
        if (watchedIDs.contains(item.id)) {
            // Should an id occur twice in the pack, emplace keeps the first name.
            names.emplace(item.id, item.name);
        }
    }
    for (const auto& watched : watchlist.watchlistItems()) {
        if (names.contains(watched.itemID)) {
            continue;
        }
        std::string name;
        if (watched.itemID == coinsItemID) {
            name = "Coins";
        } else if (itemDisplayName_) {
            name = itemDisplayName_(watched.itemID);
        }
        // An empty name, whether the display function is unset or returned nothing, falls back to
        // the id: 4151 becomes "Item 4151".
        names.emplace(watched.itemID, name.empty() ? "Item " + std::to_string(watched.itemID) : std::move(name));
    }
    return names;
}

void WatchlistToolModel::recomputeAlerts() {
    // Read once, so the alerts of this pass are all posted with the same preferences, even if
    // these change before the posted jobs run.
    const auto preferences = notifications_.preferences();
    watchlist.recomputeAlerts(watchedItemNames(), [this, preferences](const WatchlistAlert& alert) {
        // The text is built now because the alert is only a reference lent to this callback, while
        // the job runs later and needs its own copy. The model pointer is used only after the weak
        // handle could be locked.
        context_.main.post([alive = std::weak_ptr<int>(alive_), this, preferences, body = alert.message()] {
            if (alive.lock()) {
                notifications_.scheduler().postImmediateNotification(alertTitle, body, preferences);
            }
        });
    });
}

Task<void> WatchlistToolModel::reload() {
    auto load = watchlist.load(context_.playerDatabase, profiles_.activeProfileID());
    co_await load;
    recomputeAlerts();
}

Task<void> WatchlistToolModel::refresh(bool force) {
    // Copies taken before the first await keep the whole run on one store and one profile, even if
    // the active profile changes meanwhile.
    const auto database = context_.playerDatabase;
    const auto profileID = profiles_.activeProfileID();
    if (!database || !profileID || watchlist.isRefreshingWatchlist()) {
        co_return;
    }
    // Taken before the await, as the list may differ afterwards. A list that was empty at the
    // start skips the alerts and the activity note, but the change is still announced.
    const bool wasEmpty = watchlist.watchlistItems().empty();
    auto run = watchlist.refresh(database, profileID, force);
    const auto reachability = co_await run;
    if (!wasEmpty) {
        recomputeAlerts();
        prices_.noteActivity(reachability);
    }
    context_.objectWillChange.emit();
}

Task<void> WatchlistToolModel::addItem(std::int64_t itemID) {
    // Clears an earlier message before anything else, which is why the early exit below announces
    // a change as well.
    context_.companionIssue.setIfChanged(std::nullopt);
    const auto database = context_.playerDatabase;
    const auto profileID = profiles_.activeProfileID();
    if (!database || !profileID) {
        context_.objectWillChange.emit();
        co_return;
    }
    WatchlistItem item{.profileID = *profileID,
                       .itemID = itemID,
                       .alertDirection = std::nullopt,
                       .alertPrice = std::nullopt,
                       .addedAt = context_.now()};
    std::optional<std::string> failure;
    try {
        // The store's add replaces the alert of a watched item: one already
        // watched is left as the player set it.
        auto store = context_.onWorker([database, ledger = context_.ownWrites, item] {
            // The look-up and the add share one worker job, with no await between them.
            const auto listed = database->fetchWatchlist(item.profileID);
            if (std::any_of(listed.begin(), listed.end(),
                            [&](const WatchlistItem& row) { return row.itemID == item.itemID; })) {
                // The result is not looked at after the await, so an item already watched still
                // goes on to the load and the forced refresh below.
                return false;
            }
            return ModelContext::asOwnWrite(*ledger, *database, [&] {
                database->addWatchlistItem(item);
                return true;
            });
        });
        co_await store;
    } catch (const std::exception& error) {
        // Kept as text because the exception object may be gone once the handler ends.
        failure = error.what();
    }
    if (failure) {
        watchlist.watchlistIssue.setIfChanged(std::move(failure));
        context_.objectWillChange.emit();
        co_return;
    }
    // Loaded before the refresh, so the new row is read from the store first.
    auto load = watchlist.load(database, profileID);
    co_await load;
    auto run = watchlist.refresh(database, profileID, true);
    const auto reachability = co_await run;
    recomputeAlerts();
    prices_.noteActivity(reachability);
    context_.objectWillChange.emit();
}

Task<void> WatchlistToolModel::updateAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                                           std::optional<std::int64_t> price) {
    const auto database = context_.playerDatabase;
    const auto profileID = profiles_.activeProfileID();
    if (database && profileID) {
        std::optional<std::string> failure;
        try {
            auto write =
                context_.onWorker([database, ledger = context_.ownWrites, id = *profileID, itemID, direction, price] {
                    return ModelContext::asOwnWrite(*ledger, *database, [&] {
                        database->updateWatchlistAlert(id, itemID, direction, price);
                        return true;
                    });
                });
            co_await write;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            // The rows are not loaded again here, so the evaluation below works with the alert
            // held before the attempt.
            watchlist.watchlistIssue.setIfChanged(std::move(failure));
        } else {
            auto load = watchlist.load(database, profileID);
            co_await load;
        }
    }
    // Reached after a failed write too, and without a store or an active profile.
    recomputeAlerts();
    context_.objectWillChange.emit();
}

}  // namespace orvane
