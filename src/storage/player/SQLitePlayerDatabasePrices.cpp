/*
 * Runs the watchlist and price cache operations of the player database by passing each one to the
 * row helpers on a queued connection. Lookups go through the queue's read and return what the
 * helper returns, while changes go through its write. The lambdas capture the arguments by
 * reference, so the queue has to run them before the method returns.
 */
#include "storage/player/SQLitePlayerDatabase.h"

#include "storage/player/PriceCacheRows.h"
#include "storage/player/WatchlistRows.h"

namespace orvane {

using sqlite::Connection;

std::vector<WatchlistItem> SQLitePlayerDatabase::fetchWatchlist(const std::string& profileID) {
    return queue().read([&](Connection& db) { return WatchlistRows::fetch(db, profileID); });
}

void SQLitePlayerDatabase::addWatchlistItem(const WatchlistItem& item) {
    queue().write([&](Connection& db) { WatchlistRows::add(db, item); });
}

void SQLitePlayerDatabase::removeWatchlistItem(const std::string& profileID, std::int64_t itemID) {
    queue().write([&](Connection& db) { WatchlistRows::remove(db, profileID, itemID); });
}

void SQLitePlayerDatabase::updateWatchlistAlert(const std::string& profileID, std::int64_t itemID,
                                                const std::optional<WatchlistAlertDirection>& direction,
                                                const std::optional<std::int64_t>& price) {
    queue().write([&](Connection& db) { WatchlistRows::setAlert(db, profileID, itemID, direction, price); });
}

std::map<std::int64_t, CachedPrice> SQLitePlayerDatabase::fetchPriceCache(const std::vector<std::int64_t>& itemIDs) {
    // An empty id list is answered here with an empty map, so no read is queued for it.
    if (itemIDs.empty()) {
        return {};
    }
    return queue().read([&](Connection& db) { return PriceCacheRows::fetch(db, itemIDs); });
}

std::optional<Instant> SQLitePlayerDatabase::latestPriceCacheFetchedAt(const std::vector<std::int64_t>& itemIDs) {
    // With no ids there is no latest time, so the caller gets the same kind of answer as for
    // nothing cached.
    if (itemIDs.empty()) {
        return std::nullopt;
    }
    return queue().read([&](Connection& db) { return PriceCacheRows::latestFetchedAt(db, itemIDs); });
}

void SQLitePlayerDatabase::upsertPriceCache(const std::vector<CachedPrice>& prices) {
    // An empty batch returns early and never takes a turn on the write queue.
    if (prices.empty()) {
        return;
    }
    queue().write([&](Connection& db) { PriceCacheRows::upsert(db, prices); });
}

}  // namespace orvane
