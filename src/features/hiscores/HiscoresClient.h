#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "foundation/HTTPRequest.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "records/hiscores/HiscoresFetchResult.h"
#include "records/profiles/AccountType.h"

namespace orvane {

// Fetches one player's public hiscores from the board of their account type.
// A 404 from a side board is checked against the main board, so a player
// missing only from that board is told apart from one who does not exist;
// 5xx replies and time-outs are retried once after `retryDelay`. Holds no
// state between calls; `fetch` blocks, so callers run it off the interface
// thread.
class HiscoresClient {
public:
    static constexpr std::chrono::seconds timeout{15};
    static constexpr std::chrono::seconds retryDelay{2};
    static constexpr std::string_view officialBaseURL = "https://secure.runescape.com";

    // `baseURL` (scheme and host) is replaced only by tests.
    HiscoresClient(std::string version, std::shared_ptr<HTTPTransport> transport,
                   std::shared_ptr<HiscoresRetrySleeper> sleeper, std::string baseURL = std::string(officialBaseURL));

    // The whole lookup, at most four requests. Throws HiscoresClientError, or
    // OperationCancelled when stopped during a wait or a request.
    HiscoresFetchResult fetch(std::string_view rsn, AccountType accountType, std::stop_token cancellation = {}) const;

    // The request the first try of `fetch` sends; the name is not checked.
    // Throws HiscoresClientError::invalidEndpoint.
    HTTPRequest request(std::string_view rsn, AccountType accountType) const;

    // The board module in the request path.
    static std::string_view module(AccountType accountType);

private:
    std::string endpoint(std::string_view rsn, std::string_view module) const;
    HTTPRequest makeRequest(const std::string& url, std::stop_token cancellation) const;
    HTTPTransportResponse sendWithRetry(const std::string& url, std::stop_token cancellation) const;

    std::string version_;
    std::shared_ptr<HTTPTransport> transport_;
    std::shared_ptr<HiscoresRetrySleeper> sleeper_;
    std::string baseURL_;
};

}  // namespace orvane
