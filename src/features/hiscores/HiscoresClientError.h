/*
 * Defines the one error type that a hiscores lookup reports, so callers can branch on a kind, show
 * `what()` and read typed details. Errors are made through the static factories, which keep kind,
 * text and details in step. `HiscoresClient` throws them, and `HiscoresRefreshPolicy` reads the
 * kind and the server's wait to decide when a manual fetch may resume.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "records/profiles/AccountType.h"

namespace orvane {

// A failed hiscores lookup, with the text the user is shown.
class HiscoresClientError : public std::runtime_error {
public:
    // Decides which of the optional details below are filled in; a new kind needs its own factory,
    // as the constructor is private.
    enum class Kind {
        notOnSelectedBoard,
        serverUnavailable,
        rateLimited,
        unexpectedHTTPStatus,
        decodingFailed,
        transportFailed,
        invalidPlayerName,
        invalidEndpoint,
        playerNotFound,
        timedOut,
        invalidResponse,
    };

    static HiscoresClientError notOnSelectedBoard(AccountType accountType);
    static HiscoresClientError serverUnavailable(int statusCode);
    static HiscoresClientError rateLimited(std::optional<std::int64_t> retryAfterSeconds);
    static HiscoresClientError unexpectedHTTPStatus(int statusCode);
    static HiscoresClientError decodingFailed(const std::string& reason);
    static HiscoresClientError transportFailed(const std::string& reason);
    static HiscoresClientError invalidPlayerName();
    static HiscoresClientError invalidEndpoint();
    static HiscoresClientError playerNotFound();
    static HiscoresClientError timedOut();
    static HiscoresClientError invalidResponse();

    Kind kind() const { return kind_; }
    // The account type of notOnSelectedBoard.
    std::optional<AccountType> accountType() const { return accountType_; }
    // The HTTP status of serverUnavailable and unexpectedHTTPStatus.
    std::optional<int> statusCode() const { return statusCode_; }
    // The server's wait of rateLimited, when it gave one.
    std::optional<std::int64_t> retryAfterSeconds() const { return retryAfterSeconds_; }
    // The reason text of decodingFailed and transportFailed.
    const std::string& reason() const { return reason_; }
    std::string errorDescription() const { return what(); }

    // Leaves out the message, which each factory builds from exactly the fields compared here, so
    // equal errors also read alike.
    friend bool operator==(const HiscoresClientError& a, const HiscoresClientError& b) {
        return a.kind_ == b.kind_ && a.accountType_ == b.accountType_ && a.statusCode_ == b.statusCode_ &&
               a.retryAfterSeconds_ == b.retryAfterSeconds_ && a.reason_ == b.reason_;
    }

private:
    // Private so that no error can be built whose kind lacks its detail.
    HiscoresClientError(Kind kind, const std::string& description);

    Kind kind_;
    std::optional<AccountType> accountType_;
    std::optional<int> statusCode_;
    std::optional<std::int64_t> retryAfterSeconds_;
    // Empty for kinds without a reason, unlike the optionals above, which are then unset.
    std::string reason_;
};

}  // namespace orvane
