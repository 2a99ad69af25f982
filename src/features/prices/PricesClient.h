#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "features/prices/PricesProbeResult.h"
#include "foundation/Clock.h"
#include "foundation/HTTPRequest.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HTTPTransportResponse.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "records/prices/PricesLatestResult.h"
#include "records/prices/PricesTimeseriesResult.h"

namespace orvane {

// The one way to the Grand Exchange prices service: latest quotes, one
// item's price history and a reachability probe. Holds no state between
// calls; every call blocks, so callers run it off the interface thread.
// 5xx answers and time-outs share one retry after `retryDelay`.
class PricesClient {
public:
    static constexpr std::chrono::seconds timeout{15};
    static constexpr std::chrono::seconds retryDelay{2};
    // The item the probe asks for.
    static constexpr std::int64_t probeItemID = 2;

    // The service root (scheme, host and "/api/v1/osrs") is a build setting;
    // tests pass their own. `clock` dates the probe's answer.
    PricesClient(std::string version, std::shared_ptr<HTTPTransport> transport,
                 std::shared_ptr<HiscoresRetrySleeper> sleeper, std::string serviceRoot = defaultServiceRoot(),
                 std::shared_ptr<Clock> clock = nullptr);

    static std::string defaultServiceRoot();

    // One request for all ids: exactly one distinct id asks `/latest?id=N`,
    // several ask `/latest` (every item) and keep only the asked ones. An
    // empty list sends nothing. Throws PricesClientError, or
    // OperationCancelled when stopped during a wait or a request.
    PricesLatestResult fetchLatest(const std::vector<std::int64_t>& itemIDs, Instant fetchedAt,
                                   std::stop_token cancellation = {}) const;
    // `timestep` is passed to the service as given ("1h": one point an hour).
    PricesTimeseriesResult fetchTimeseries(std::int64_t itemID, std::string_view timestep, Instant fetchedAt,
                                           std::stop_token cancellation = {}) const;
    // Never throws: only a 2xx answer counts as reached; a cancellation is
    // reported as a transport failure.
    PricesProbeResult probe(std::stop_token cancellation = {}) const;

    // The address `fetchLatest` asks; throws PricesClientError::invalidEndpoint.
    std::string latestEndpoint(const std::vector<std::int64_t>& itemIDs) const;
    std::string timeseriesEndpoint(std::int64_t itemID, std::string_view timestep) const;
    std::string userAgent() const;

    // The latest answer's "data" entries of the asked ids, decoded strictly
    // (an integer or null); entries of other ids are not read. Throws
    // PricesClientError::decodingFailed.
    static std::map<std::int64_t, PriceQuote> decodeLatest(std::string_view body,
                                                           const std::vector<std::int64_t>& itemIDs);
    static std::vector<PriceTimeseriesPoint> decodeTimeseries(std::string_view body);

private:
    HTTPRequest makeRequest(const std::string& url, std::stop_token cancellation) const;
    HTTPTransportResponse sendWithRetry(const std::string& url, std::stop_token cancellation) const;

    std::string version_;
    std::shared_ptr<HTTPTransport> transport_;
    std::shared_ptr<HiscoresRetrySleeper> sleeper_;
    std::string serviceRoot_;
    std::shared_ptr<Clock> clock_;
};

}  // namespace orvane
