/*
 * Builds the errors of the prices client, each pairing a kind for code to branch on with a full
 * English sentence for `what()`. The constructor sets those two; the factories add a status code
 * or the bare detail where there is one.
 */
#include "features/prices/PricesClientError.h"

namespace orvane {

PricesClientError::PricesClientError(Kind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind) {}

PricesClientError PricesClientError::unexpectedHTTPStatus(int statusCode) {
    PricesClientError error(Kind::unexpectedHTTPStatus,
                            "Prices returned an unexpected response (HTTP " + std::to_string(statusCode) + ").");
    error.statusCode_ = statusCode;
    return error;
}

PricesClientError PricesClientError::decodingFailed(const std::string& detail) {
    PricesClientError error(Kind::decodingFailed, "Prices returned data in an unexpected format: " + detail);
    // The detail is also kept without the sentence around it, so it can be read apart from
    // `what()`.
    error.detail_ = detail;
    return error;
}

PricesClientError PricesClientError::transportFailed(const std::string& detail) {
    PricesClientError error(Kind::transportFailed, "Prices could not be reached: " + detail);
    error.detail_ = detail;
    return error;
}

PricesClientError PricesClientError::invalidEndpoint() {
    return {Kind::invalidEndpoint, "The prices endpoint could not be constructed."};
}

PricesClientError PricesClientError::invalidResponse() {
    return {Kind::invalidResponse, "Prices returned a non-HTTP or non-text response."};
}

PricesClientError PricesClientError::timedOut() {
    return {Kind::timedOut, "Prices timed out. Cached values are still available when present."};
}

}  // namespace orvane
