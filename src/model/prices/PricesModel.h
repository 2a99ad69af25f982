#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "features/prices/PricesClient.h"
#include "features/settings/ServiceReachability.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "records/prices/PricesLookup.h"

namespace orvane {

// On-demand Grand Exchange prices through the player store's price cache,
// and the prices service's reachability for diagnostics. Owns the
// application's one prices client.
class PricesModel {
public:
    PricesModel(ModelContext& context, PricesClient client, std::function<void()> reachabilityChanged)
        : context_(context), client_(std::move(client)), reachabilityChanged_(std::move(reachabilityChanged)) {}
    PricesModel(const PricesModel&) = delete;
    PricesModel& operator=(const PricesModel&) = delete;

    const PricesClient& client() const { return client_; }
    const ServiceReachability& lastReachability() const { return lastReachability_; }

    // Prices of the ids of at least 1 (sorted, each once): the cached rows
    // while every asked item has a row younger than 900 s, else one request
    // for all of them, stored (keeping each row's series) and read back.
    // A failed fetch or store falls back to the cached rows with the
    // failure's description, and throws it only when none was cached. Empty
    // without a player store. A failed cache read is thrown.
    Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs, bool force);
    // What another price path learned of the service, when it asked; the
    // diagnostics are refreshed either way.
    void noteActivity(const std::optional<ServiceReachability>& reachability);
    // Asks the service once (on the worker): reachable at the moment it
    // answered, else unreachable now with the failure's text.
    Task<void> probe();

private:
    void record(ServiceReachability reachability);

    ModelContext& context_;
    PricesClient client_;
    std::function<void()> reachabilityChanged_;
    ServiceReachability lastReachability_;
};

}  // namespace orvane
