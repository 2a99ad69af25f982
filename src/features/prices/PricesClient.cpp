/*
 * Builds service addresses, sends them with a single retry and decodes the JSON answers into
 * quotes and history points. A fetch runs in a fixed order: endpoint, `sendWithRetry`, status
 * check, then decoding. `sendWithRetry` hands back any answer outside 5xx, so its callers must
 * test for 2xx themselves before reading the body. Transport and JSON problems are turned into
 * PricesClientError along the way, while a cancellation passes through the fetches unchanged;
 * `probe` catches what these steps throw and returns it as a failure.
 */
#include "features/prices/PricesClient.h"

#include <limits>
#include <optional>
#include <set>

#include "features/prices/PricesClientError.h"
#include "foundation/CompanionUserAgent.h"
#include "foundation/HTTPTransportError.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/OperationCancelled.h"
#include "foundation/PercentEncoding.h"
#include "foundation/PricesService.h"
#include "foundation/SystemClock.h"

namespace orvane {

namespace {

bool isPricesSuccess(int status) { return status >= 200 && status <= 299; }

// An absolute http(s) address with a host and nothing that would change
// where a query or fragment starts.
bool isUsablePricesRoot(std::string_view root) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (!root.starts_with(scheme)) {
            continue;
        }
        const std::string_view rest = root.substr(scheme.size());
        const auto hostEnd = rest.find('/');
        if (hostEnd == 0 || rest.empty()) {
            return false;
        }
        for (const char c : rest) {
            // The cast matters where `char` is signed: bytes above 127 would be negative and count
            // as below the space. An `@` would turn the text before it into user information
            // instead of the host.
            if (c == '?' || c == '#' || c == '@' || static_cast<unsigned char>(c) <= ' ') {
                return false;
            }
        }
        return true;
    }
    return false;
}

// Whole seconds since 1970 as an instant; the clock's range is about
// ±292 years, so anything beyond is refused rather than wrapped.
std::optional<Instant> pricesEpochInstant(const std::optional<std::int64_t>& seconds, std::string_view key) {
    if (!seconds) {
        return std::nullopt;
    }
    // Nine billion seconds is about 285 years, just inside the clock's range, so the conversion
    // below cannot wrap.
    constexpr std::int64_t limit = 9'000'000'000;
    if (*seconds > limit || *seconds < -limit) {
        throw JsonDecodingError(std::string(key), "time out of range");
    }
    return Instant{std::chrono::seconds{*seconds}};
}

std::vector<std::int64_t> distinctPricesIDs(const std::vector<std::int64_t>& itemIDs) {
    // The set drops repeats and sorts the ids, so `latestEndpoint` counts items rather than list
    // entries.
    const std::set<std::int64_t> distinct(itemIDs.begin(), itemIDs.end());
    return {distinct.begin(), distinct.end()};
}

}  // namespace

// A null `clock` is replaced by a SystemClock. The transport and sleeper have no such default and
// must be given, since `sendWithRetry` calls through them.
PricesClient::PricesClient(std::string version, std::shared_ptr<HTTPTransport> transport,
                           std::shared_ptr<HiscoresRetrySleeper> sleeper, std::string serviceRoot,
                           std::shared_ptr<Clock> clock)
    : version_(std::move(version)),
      transport_(std::move(transport)),
      sleeper_(std::move(sleeper)),
      serviceRoot_(std::move(serviceRoot)),
      clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {}

std::string PricesClient::defaultServiceRoot() { return kPricesServiceRoot; }

std::string PricesClient::userAgent() const { return companionUserAgent(version_); }

std::string PricesClient::latestEndpoint(const std::vector<std::int64_t>& itemIDs) const {
    // The root is checked on use and not in the constructor, so a bad one surfaces as an error of
    // the call.
    if (!isUsablePricesRoot(serviceRoot_)) {
        throw PricesClientError::invalidEndpoint();
    }
    // The ids 2 and 2 collapse to one and ask `/latest?id=2`; 2 and 6 ask for everything, and
    // `decodeLatest` picks the two out.
    const auto distinct = distinctPricesIDs(itemIDs);
    // The service takes one id, or none for every item.
    if (distinct.size() == 1) {
        return serviceRoot_ + "/latest?id=" + std::to_string(distinct.front());
    }
    return serviceRoot_ + "/latest";
}

std::string PricesClient::timeseriesEndpoint(std::int64_t itemID, std::string_view timestep) const {
    if (!isUsablePricesRoot(serviceRoot_)) {
        throw PricesClientError::invalidEndpoint();
    }
    // `timestep` is free text from the caller and is encoded before it enters the query; the id is
    // an integer and needs no encoding.
    return serviceRoot_ + "/timeseries?timestep=" + percentEncodedQueryValue(timestep) +
           "&id=" + std::to_string(itemID);
}

HTTPRequest PricesClient::makeRequest(const std::string& url, std::stop_token cancellation) const {
    // The timeout is set per attempt. Two attempts of 15 seconds and the 2-second wait put the
    // longest call at about 32 seconds if the transport keeps to it.
    return HTTPRequest{
        .url = url,
        .method = "GET",
        .headerFields = {{"Accept", "application/json"}, {"User-Agent", userAgent()}},
        .timeout = timeout,
        .cancellation = std::move(cancellation),
    };
}

// Makes at most two attempts, and both kinds of trouble use up the same `retried` flag. A time-out
// followed by a 503 ends as `unexpectedHTTPStatus(503)`, a 503 followed by a time-out as
// `timedOut`. Answers such as 404 are returned at once without a retry.
HTTPTransportResponse PricesClient::sendWithRetry(const std::string& url, std::stop_token cancellation) const {
    bool retried = false;
    for (;;) {
        std::optional<HTTPTransportResponse> response;
        bool timedOut = false;
        try {
            response = transport_->send(makeRequest(url, cancellation));
        } catch (const OperationCancelled&) {
            // Handlers are tried in order, so this one has to stand before the general one, which
            // could report a cancellation as a transport failure.
            throw;
        } catch (const PricesClientError&) {
            throw;
        } catch (const HTTPTransportError& error) {
            if (error.kind() != HTTPTransportError::Kind::timedOut) {
                throw PricesClientError::transportFailed(error.what());
            }
            timedOut = true;
        } catch (const std::exception& error) {
            throw PricesClientError::transportFailed(error.what());
        }
        if (timedOut) {
            if (retried) {
                throw PricesClientError::timedOut();
            }
            // After a time-out a failed wait passes out as it is.
            sleeper_->sleep(retryDelay, cancellation);
            retried = true;
            continue;
        }
        const int status = response->statusCode();
        if (status < 500 || status > 599) {
            return std::move(*response);
        }
        if (retried) {
            throw PricesClientError::unexpectedHTTPStatus(status);
        }
        // After a 5xx answer a failed wait is translated into PricesClientError, with cancellation
        // alone passing out as it is.
        try {
            sleeper_->sleep(retryDelay, cancellation);
        } catch (const OperationCancelled&) {
            throw;
        } catch (const HTTPTransportError& error) {
            if (error.kind() == HTTPTransportError::Kind::timedOut) {
                throw PricesClientError::timedOut();
            }
            throw PricesClientError::transportFailed(error.what());
        } catch (const std::exception& error) {
            throw PricesClientError::transportFailed(error.what());
        }
        retried = true;
    }
}

std::map<std::int64_t, PriceQuote> PricesClient::decodeLatest(std::string_view body,
                                                              const std::vector<std::int64_t>& itemIDs) {
    try {
        const Json root = json::parse(body);
        json::requireObject(root, "latest answer");
        const Json& data = json::requireObject(json::requireMember(root, "data"), "data");
        std::map<std::int64_t, PriceQuote> quotes;
        for (const auto id : itemIDs) {
            // Entries are keyed by the id as text. An id the service did not list is left out of
            // the map, so callers must expect fewer quotes than ids.
            const auto entry = data.find(std::to_string(id));
            if (entry == data.end()) {
                continue;
            }
            // A malformed entry among the asked ones fails the whole answer; no partial map is
            // returned.
            json::requireObject(*entry, "data." + std::to_string(id));
            quotes.insert_or_assign(
                id, PriceQuote{
                        .itemID = id,
                        .high = json::optionalInt(*entry, "high"),
                        .low = json::optionalInt(*entry, "low"),
                        .highTime = pricesEpochInstant(json::optionalInt(*entry, "highTime"), "highTime"),
                        .lowTime = pricesEpochInstant(json::optionalInt(*entry, "lowTime"), "lowTime"),
                    });
        }
        return quotes;
    } catch (const JsonDecodingError& error) {
        throw PricesClientError::decodingFailed(error.what());
    }
}

std::vector<PriceTimeseriesPoint> PricesClient::decodeTimeseries(std::string_view body) {
    try {
        const Json root = json::parse(body);
        json::requireObject(root, "time-series answer");
        const Json& data = json::requireArray(json::requireMember(root, "data"), "data");
        std::vector<PriceTimeseriesPoint> points;
        points.reserve(data.size());
        for (const auto& entry : data) {
            json::requireObject(entry, "data entry");
            // The timestamp is required, so the helper either returns a value or throws, and the
            // dereference never meets an empty optional. Prices and volumes may be empty.
            points.push_back(PriceTimeseriesPoint{
                .timestamp = *pricesEpochInstant(json::requireInt(entry, "timestamp"), "timestamp"),
                .avgHighPrice = json::optionalInt(entry, "avgHighPrice"),
                .avgLowPrice = json::optionalInt(entry, "avgLowPrice"),
                .highPriceVolume = json::optionalInt(entry, "highPriceVolume"),
                .lowPriceVolume = json::optionalInt(entry, "lowPriceVolume"),
            });
        }
        return points;
    } catch (const JsonDecodingError& error) {
        throw PricesClientError::decodingFailed(error.what());
    }
}

PricesLatestResult PricesClient::fetchLatest(const std::vector<std::int64_t>& itemIDs, Instant fetchedAt,
                                             std::stop_token cancellation) const {
    // Without this, an empty list would have no distinct id and so ask for every item.
    if (itemIDs.empty()) {
        return PricesLatestResult{.quotes = {}, .fetchedAt = fetchedAt};
    }
    const auto response = sendWithRetry(latestEndpoint(itemIDs), std::move(cancellation));
    if (!isPricesSuccess(response.statusCode())) {
        throw PricesClientError::unexpectedHTTPStatus(response.statusCode());
    }
    // `fetchedAt` is the caller's instant passed through; the clock is not read here.
    return PricesLatestResult{.quotes = decodeLatest(response.data(), distinctPricesIDs(itemIDs)),
                              .fetchedAt = fetchedAt};
}

PricesTimeseriesResult PricesClient::fetchTimeseries(std::int64_t itemID, std::string_view timestep, Instant fetchedAt,
                                                     std::stop_token cancellation) const {
    const auto response = sendWithRetry(timeseriesEndpoint(itemID, timestep), std::move(cancellation));
    if (!isPricesSuccess(response.statusCode())) {
        throw PricesClientError::unexpectedHTTPStatus(response.statusCode());
    }
    return PricesTimeseriesResult{
        .itemID = itemID, .points = decodeTimeseries(response.data()), .fetchedAt = fetchedAt};
}

PricesProbeResult PricesClient::probe(std::stop_token cancellation) const {
    try {
        // The single id yields the `/latest?id=2` request. The body is not decoded, so an
        // unreadable 2xx answer still counts as reached.
        const auto response = sendWithRetry(latestEndpoint({probeItemID}), std::move(cancellation));
        if (!isPricesSuccess(response.statusCode())) {
            return PricesProbeResult{.reachedAt = std::nullopt,
                                     .failure = PricesClientError::unexpectedHTTPStatus(response.statusCode())};
        }
        return PricesProbeResult{.reachedAt = clock_->now(), .failure = std::nullopt};
    } catch (const PricesClientError& error) {
        // Caught apart from the general case to keep the error's own kind, such as `timedOut`.
        return PricesProbeResult{.reachedAt = std::nullopt, .failure = error};
    } catch (const std::exception& error) {
        return PricesProbeResult{.reachedAt = std::nullopt,
                                 .failure = PricesClientError::transportFailed(error.what())};
    }
}

}  // namespace orvane
