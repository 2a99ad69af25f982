/*
 * Serves item prices from the player store's cache, asks the prices service when the cache will
 * not do, and keeps the last known reachability of that service. A lookup tidies the ids, reads
 * the cache on the worker and lets the refresh policy decide; a fetch, its store write and the
 * read back then run as one worker job. Probes and fetches end in record, which saves the outcome
 * and tells the owner, while a lookup answered from the cache alone records nothing.
 */
#include "model/prices/PricesModel.h"

#include <algorithm>
#include <exception>
#include <map>

#include "features/prices/PriceRefreshPolicy.h"

namespace orvane {

// The new state is saved before the callback runs, so a callback that reads lastReachability sees
// it.
void PricesModel::record(ServiceReachability reachability) {
    lastReachability_ = std::move(reachability);
    if (reachabilityChanged_) {
        reachabilityChanged_();
    }
}

void PricesModel::noteActivity(const std::optional<ServiceReachability>& reachability) {
    if (reachability) {
        record(*reachability);
    } else if (reachabilityChanged_) {
        reachabilityChanged_();
    }
}

Task<void> PricesModel::probe() {
    // The worker gets a pointer to the member, not a copy, so this model must outlive the job.
    const PricesClient* client = &client_;
    auto ask = context_.onWorker([client] { return client->probe(); });
    const auto answer = co_await ask;
    if (answer.reachedAt) {
        record(ServiceReachability{
            .status = ServiceReachabilityStatus::reachable, .checkedAt = answer.reachedAt, .detail = "Reachable"});
    } else {
        record(ServiceReachability{.status = ServiceReachabilityStatus::unreachable,
                                   .checkedAt = context_.now(),
                                   .detail = answer.failure ? std::string(answer.failure->what())
                                                            : std::string("Prices service unreachable")});
    }
}

Task<PricesLookup> PricesModel::pricesForItems(std::vector<std::int64_t> itemIDs, bool force) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return PricesLookup{};
    }
    // Sorting has to come before unique, which drops only neighbouring repeats: {5, 0, 3, 5} loses
    // the 0, sorts to {3, 5, 5} and ends as {3, 5}.
    std::erase_if(itemIDs, [](std::int64_t id) { return id < 1; });
    std::sort(itemIDs.begin(), itemIDs.end());
    itemIDs.erase(std::unique(itemIDs.begin(), itemIDs.end()), itemIDs.end());
    if (itemIDs.empty()) {
        co_return PricesLookup{};
    }

    auto readCache = context_.onWorker([database, itemIDs] { return database->fetchPriceCache(itemIDs); });
    const std::map<std::int64_t, CachedPrice> cached = co_await readCache;
    // The cache is read even when force is set, because its rows are also the fallback and the
    // source of the stored series below.
    if (!force && !PriceRefreshPolicy::needsFetch(itemIDs, cached, context_.now())) {
        co_return PricesLookup{.prices = cached, .fallbackReason = std::nullopt};
    }

    const auto fetchedAt = context_.now();
    std::optional<std::string> failure;
    // Holds the exception itself so that the rethrow below keeps its type; failure has only the
    // text.
    std::exception_ptr thrown;
    PricesLookup fresh;
    try {
        const auto* client = &client_;
        auto fetchAndStore = context_.onWorker([client, database, itemIDs, fetchedAt, cached,
                                                ownWrites = context_.ownWrites] {
            const auto result = client->fetchLatest(itemIDs, fetchedAt);
            std::vector<CachedPrice> rows;
            rows.reserve(result.quotes.size());
            for (const auto& [id, quote] : result.quotes) {
                // The series of an existing row is carried into the new one, so the upsert does
                // not lose it.
                const auto stored = cached.find(id);
                rows.push_back(CachedPrice::fromQuote(
                    quote, result.fetchedAt, stored == cached.end() ? std::nullopt : stored->second.timeseriesJSON));
            }
            // Prices are no profile data: the store-change pass need not reload for them.
            ModelContext::asOwnWrite(*ownWrites, *database, [&] {
                database->upsertPriceCache(rows);
                return 0;
            });
            // Reads all asked ids, not just the quoted ones, so an item without a new quote can
            // still be answered from its older row.
            return database->fetchPriceCache(itemIDs);
        });
        fresh.prices = co_await fetchAndStore;
    } catch (const std::exception& error) {
        failure = error.what();
        thrown = std::current_exception();
    }
    if (failure) {
        // Recorded before the rethrow, so the diagnostics learn of the failure even when the
        // caller gets an exception.
        record(ServiceReachability{
            .status = ServiceReachabilityStatus::unreachable, .checkedAt = context_.now(), .detail = failure});
        if (cached.empty()) {
            std::rethrow_exception(thrown);
        }
        co_return PricesLookup{.prices = cached, .fallbackReason = failure};
    }
    record(ServiceReachability{.status = ServiceReachabilityStatus::reachable,
                               .checkedAt = fetchedAt,
                               .detail = "Gear planner prices fetched"});
    co_return fresh;
}

}  // namespace orvane
