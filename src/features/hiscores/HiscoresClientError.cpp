/*
 * Creates the hiscores errors, each with its kind, its user-facing sentence and any detail a
 * caller may need as data. The factories that carry a detail build the error first and then fill
 * in the matching private field; the others return kind and text alone. Whatever a factory leaves
 * unset stays empty, so a detail is present only for the kinds it belongs to.
 */
#include "features/hiscores/HiscoresClientError.h"

#include <fmt/format.h>

namespace orvane {

HiscoresClientError::HiscoresClientError(Kind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind) {}

// The text names the board through the account type's own string form, so a change to
// `toString(AccountType)` also changes this message.
HiscoresClientError HiscoresClientError::notOnSelectedBoard(AccountType accountType) {
    HiscoresClientError error(
        Kind::notOnSelectedBoard,
        fmt::format("This player exists, but is not on the {} hiscore board.", toString(accountType)));
    error.accountType_ = accountType;
    return error;
}

HiscoresClientError HiscoresClientError::serverUnavailable(int statusCode) {
    HiscoresClientError error(
        Kind::serverUnavailable,
        fmt::format("Hiscores are temporarily unavailable (HTTP {}). Your last snapshot is still available.",
                    statusCode));
    error.statusCode_ = statusCode;
    return error;
}

// Works with or without a wait from the server: 60 gives "in about 60 seconds", while nothing
// gives the general advice. The optional is stored as it came, and
// `HiscoresRefreshPolicy::serverCooldownUntil` later reads it to set the cool-down.
HiscoresClientError HiscoresClientError::rateLimited(std::optional<std::int64_t> retryAfterSeconds) {
    HiscoresClientError error(
        Kind::rateLimited,
        retryAfterSeconds
            ? fmt::format("Jagex is limiting refreshes. Try again in about {} seconds.", *retryAfterSeconds)
            : std::string("Jagex is limiting refreshes. Wait a moment and try again; your last snapshot is "
                          "still available."));
    error.retryAfterSeconds_ = retryAfterSeconds;
    return error;
}

HiscoresClientError HiscoresClientError::unexpectedHTTPStatus(int statusCode) {
    HiscoresClientError error(Kind::unexpectedHTTPStatus,
                              fmt::format("Hiscores returned an unexpected response (HTTP {}).", statusCode));
    error.statusCode_ = statusCode;
    return error;
}

// The reason is kept twice, inside the full sentence for display and alone in `reason_`, so
// callers needn't cut it out of the text.
HiscoresClientError HiscoresClientError::decodingFailed(const std::string& reason) {
    HiscoresClientError error(Kind::decodingFailed, "Hiscores returned data in an unexpected format: " + reason);
    error.reason_ = reason;
    return error;
}

HiscoresClientError HiscoresClientError::transportFailed(const std::string& reason) {
    HiscoresClientError error(Kind::transportFailed, "Hiscores could not be reached: " + reason);
    error.reason_ = reason;
    return error;
}

HiscoresClientError HiscoresClientError::invalidPlayerName() {
    return {Kind::invalidPlayerName, "Enter a RuneScape name."};
}

HiscoresClientError HiscoresClientError::invalidEndpoint() {
    return {Kind::invalidEndpoint, "The hiscores endpoint could not be constructed."};
}

HiscoresClientError HiscoresClientError::playerNotFound() {
    return {Kind::playerNotFound, "Player not found. Hiscores may not have updated yet, or the RSN may have changed."};
}

HiscoresClientError HiscoresClientError::timedOut() {
    return {Kind::timedOut, "Hiscores timed out twice. Your last snapshot is still available."};
}

HiscoresClientError HiscoresClientError::invalidResponse() {
    return {Kind::invalidResponse, "Hiscores returned a non-HTTP or non-text response."};
}

}  // namespace orvane
