/*
 * Loads a profile's watchlist, refreshes its prices and picks out the alerts that are new. The
 * coroutines hand work with its own captured values to the worker, then publish the outcome after
 * `co_await`, back on the main executor. refresh() takes its ids from the items load() published,
 * so load() has to come first. Neither evaluates alerts against new data; recomputeAlerts() does
 * that and should follow them.
 */
#include "features/watchlist/GEWatchlistModel.h"

#include <exception>

#include "features/prices/PriceRefreshPolicy.h"
#include "features/prices/PricesClientError.h"
#include "features/watchlist/GEWatchlistAlertEvaluator.h"
#include "foundation/AppLog.h"
#include "records/prices/PriceSeriesText.h"

namespace orvane {
namespace {

// What the worker's part of a refresh found.
struct WatchlistRefreshStep {
    std::optional<std::map<std::int64_t, CachedPrice>> prices;  // none: keep the shown prices
    std::optional<std::string> issue;
    std::optional<ServiceReachability> reachability;
    // Tells "no issue because the cache was enough" from "no issue because the service answered";
    // only the second may clear the issue on show.
    bool askedService = false;
};

std::vector<std::int64_t> watchlistItemIDs(const std::vector<WatchlistItem>& items) {
    std::vector<std::int64_t> ids;
    ids.reserve(items.size());
    for (const auto& item : items) {
        ids.push_back(item.itemID);
    }
    return ids;
}

// Runs on the worker and touches no model state; the outcome travels back in the step. Client
// errors become the step's issue, while a failed first cache read or final write throws through to
// refresh().
WatchlistRefreshStep runWatchlistRefresh(PlayerDatabase& database, const PricesClient& client, const Clock& clock,
                                         const std::vector<std::int64_t>& ids, bool force) {
    WatchlistRefreshStep step;
    // Used twice: for the freshness test, and later as the source of the stored series carried
    // into the new rows.
    const auto cached = database.fetchPriceCache(ids);
    const Instant now = clock.now();
    if (!force && !PriceRefreshPolicy::needsFetch(ids, cached, now)) {
        step.prices = cached;
        return step;
    }
    step.askedService = true;
    PricesLatestResult latest;
    try {
        latest = client.fetchLatest(ids, now);
    } catch (const PricesClientError& error) {
        step.issue = error.what();
        step.reachability = ServiceReachability{
            .status = ServiceReachabilityStatus::unreachable, .checkedAt = clock.now(), .detail = error.what()};
        try {
            step.prices = database.fetchPriceCache(ids);
        } catch (const std::exception& error) {
            // The shown prices stay; the issue already names the fetch failure.
            AppLog::warning("Watchlist", std::string("Cached prices unreadable: ") + error.what());
        }
        return step;
    }
    std::map<std::int64_t, CachedPrice> entries;
    for (const auto& [id, quote] : latest.quotes) {
        // The stored series goes in first because the loop below overwrites it only on success;
        // starting from none would lose it whenever a series request fails.
        const auto stored = cached.find(id);
        entries.emplace(id,
                        CachedPrice::fromQuote(quote, latest.fetchedAt,
                                               stored == cached.end() ? std::nullopt : stored->second.timeseriesJSON));
    }
    // One item's failed series costs only that series: the item keeps its
    // stored one and the latest prices of the others still count.
    for (const auto id : ids) {
        try {
            const auto series = client.fetchTimeseries(id, GEWatchlistModel::seriesTimestep, clock.now());
            // An item without a latest quote has no entry, so its series is dropped rather than
            // creating a row without a quote.
            if (const auto entry = entries.find(id); entry != entries.end()) {
                entry->second.timeseriesJSON = PriceSeriesText::encode(series.points);
            }
        } catch (const PricesClientError& error) {
            // The first problem wins: if the second and fifth items fail, the second one's message
            // is shown.
            if (!step.issue) {
                step.issue = error.what();
            }
        }
    }
    std::vector<CachedPrice> rows;
    rows.reserve(entries.size());
    for (const auto& [id, entry] : entries) {
        rows.push_back(entry);
    }
    // Written before the step receives its prices: if this throws, refresh() reports the failure
    // and the shown prices stay as they were.
    database.upsertPriceCache(rows);
    step.prices = std::move(entries);
    step.reachability = ServiceReachability{.status = ServiceReachabilityStatus::reachable,
                                            .checkedAt = latest.fetchedAt,
                                            .detail = GEWatchlistModel::fetchedDetail};
    return step;
}

}  // namespace

GEWatchlistModel::GEWatchlistModel(Executor& main, Executor& worker, std::shared_ptr<Clock> clock,
                                   const PricesClient& pricesClient)
    : main_(main), worker_(worker), clock_(std::move(clock)), pricesClient_(pricesClient) {}

Task<void> GEWatchlistModel::load(std::shared_ptr<PlayerDatabase> database, std::optional<std::string> profileID) {
    if (!database || !profileID) {
        watchlistItems.setIfChanged({});
        watchlistPrices.setIfChanged({});
        watchlistAlerts.setIfChanged({});
        co_return;
    }
    // Holds a copy of the message, since `error` is gone once its handler ends.
    std::optional<std::string> failure;
    std::vector<WatchlistItem> items;
    try {
        // Capturing the shared pointer keeps the store alive until the worker is done with it.
        auto read = runOn(worker_, main_, [database, id = *profileID] { return database->fetchWatchlist(id); });
        items = co_await read;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        watchlistIssue.setIfChanged(std::move(failure));
        co_return;
    }
    // Published before the prices are read, so if that second read fails the new items stand
    // beside the previous prices.
    watchlistItems.setIfChanged(std::move(items));
    std::map<std::int64_t, CachedPrice> prices;
    try {
        // The capture builds the ids here on the main thread, so the worker never reads the
        // published items.
        auto read = runOn(worker_, main_, [database, ids = watchlistItemIDs(watchlistItems())] {
            return database->fetchPriceCache(ids);
        });
        prices = co_await read;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        watchlistIssue.setIfChanged(std::move(failure));
        co_return;
    }
    watchlistPrices.setIfChanged(std::move(prices));
}

Task<std::optional<ServiceReachability>> GEWatchlistModel::refresh(std::shared_ptr<PlayerDatabase> database,
                                                                   std::optional<std::string> profileID, bool force) {
    // Nothing suspends between this test and setting the flag below, so two calls cannot both get
    // through. Each exit after the flag is set has to clear it, or later refreshes would be turned
    // away.
    if (!database || !profileID || isRefreshingWatchlist()) {
        co_return std::nullopt;
    }
    auto ids = watchlistItemIDs(watchlistItems());
    if (ids.empty()) {
        watchlistAlerts.setIfChanged({});
        co_return std::nullopt;
    }
    isRefreshingWatchlist.setIfChanged(true);
    std::optional<std::string> failure;
    WatchlistRefreshStep step;
    try {
        // A plain pointer avoids capturing `this`, but does not extend the client's life: the
        // client must outlive the work.
        const PricesClient* client = &pricesClient_;
        auto work = runOn(worker_, main_, [database, client, clock = clock_, ids = std::move(ids), force] {
            return runWatchlistRefresh(*database, *client, *clock, ids, force);
        });
        step = co_await work;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        watchlistIssue.setIfChanged(std::move(failure));
        isRefreshingWatchlist.setIfChanged(false);
        co_return std::nullopt;
    }
    // No prices here means the cache re-read after a failed request failed too.
    if (step.prices) {
        watchlistPrices.setIfChanged(std::move(*step.prices));
    }
    if (step.askedService) {
        // A cache-served refresh leaves the last problem on show.
        watchlistIssue.setIfChanged(std::move(step.issue));
    }
    isRefreshingWatchlist.setIfChanged(false);
    co_return step.reachability;
}

Task<void> GEWatchlistModel::removeItem(std::int64_t itemID, std::shared_ptr<PlayerDatabase> database,
                                        std::optional<std::string> profileID) {
    if (!database || !profileID) {
        co_return;
    }
    std::optional<std::string> failure;
    try {
        // The lambda takes copies because `database` and `profileID` are still needed for the
        // reload below.
        auto remove =
            runOn(worker_, main_, [database, id = *profileID, itemID] { database->removeWatchlistItem(id, itemID); });
        co_await remove;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        watchlistIssue.setIfChanged(std::move(failure));
        co_return;
    }
    auto reload = load(std::move(database), std::move(profileID));
    co_await reload;
}

// Two filters decide what is new: the ids firing before this pass, and the ids ever handed over.
// Say "4151-above-2000000" fires and is handed over. While it keeps firing, the first filter skips
// it; if it stops and later fires again, the second one does.
void GEWatchlistModel::recomputeAlerts(const std::map<std::int64_t, std::string>& itemNames,
                                       const NewAlertAction& onNewAlert) {
    // Collected before the alerts are replaced below; afterwards the earlier set would be gone.
    std::set<std::string> previous;
    for (const auto& alert : watchlistAlerts()) {
        previous.insert(alert.id());
    }
    watchlistAlerts.setIfChanged(
        GEWatchlistAlertEvaluator::triggeredAlerts(watchlistItems(), watchlistPrices(), itemNames));
    // Copied: the action may lead to another evaluation.
    const auto current = watchlistAlerts();
    for (const auto& alert : current) {
        const auto id = alert.id();
        // The insert both tests and records the id, and it happens even when `onNewAlert` is
        // empty, so a pass without an action uses up the alert's one announcement.
        if (previous.contains(id) || !handedOverAlertIDs_.insert(id).second) {
            continue;
        }
        if (onNewAlert) {
            onNewAlert(alert);
        }
    }
}

}  // namespace orvane
