/*
 * Looks up one player's hiscores over HTTP and turns every outcome into a decoded result or a
 * thrown error. `fetch` checks the name, picks a board, builds the URL and hands it to
 * `sendWithRetry`, which owns the retry and deals with time-outs, rate limits and server errors.
 * What comes back is a reply whose status `fetch` still has to judge: 404 leads to a second look
 * at the main board, and only a success with valid UTF-8 reaches the decoder.
 */
#include "features/hiscores/HiscoresClient.h"

#include "features/hiscores/HiscoresClientError.h"
#include "foundation/CompanionUserAgent.h"
#include "foundation/HTTPTransportError.h"
#include "foundation/JsonDecodingError.h"
#include "foundation/OperationCancelled.h"
#include "foundation/PercentEncoding.h"
#include "foundation/UnicodeWhitespace.h"
#include "foundation/Utf8Validation.h"

namespace orvane {

namespace {

constexpr std::string_view mainBoard = "hiscore_oldschool";

// The whole 2xx range counts, so a 204 passes here and then depends on the decoder accepting its
// body.
bool isSuccess(int status) { return status >= 200 && status <= 299; }

bool hasHost(std::string_view baseURL) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (baseURL.starts_with(scheme)) {
            const std::string_view host = baseURL.substr(scheme.size());
            return !host.empty() && host.find_first_of("/?#@ ") == std::string_view::npos;
        }
    }
    return false;
}

}  // namespace

HiscoresClient::HiscoresClient(std::string version, std::shared_ptr<HTTPTransport> transport,
                               std::shared_ptr<HiscoresRetrySleeper> sleeper, std::string baseURL)
    : version_(std::move(version)),
      transport_(std::move(transport)),
      sleeper_(std::move(sleeper)),
      baseURL_(std::move(baseURL)) {}

std::string_view HiscoresClient::module(AccountType accountType) {
    switch (accountType) {
        case AccountType::ironman:
            return "hiscore_oldschool_ironman";
        case AccountType::hardcoreIronman:
            return "hiscore_oldschool_hardcore_ironman";
        case AccountType::ultimateIronman:
            return "hiscore_oldschool_ultimate";
        // These types have no board of their own here and use the main one, so a 404 for them is
        // final in `fetch`.
        case AccountType::main:
        case AccountType::groupIronman:
        case AccountType::other:
            break;
    }
    return mainBoard;
}

std::string HiscoresClient::endpoint(std::string_view rsn, std::string_view module) const {
    if (!hasHost(baseURL_)) {
        throw HiscoresClientError::invalidEndpoint();
    }
    // The name is the only part from outside and is percent-encoded, so a space or "&" in it can't
    // break the query.
    return baseURL_ + "/m=" + std::string(module) + "/index_lite.json?player=" + percentEncodedQueryValue(rsn);
}

HTTPRequest HiscoresClient::makeRequest(const std::string& url, std::stop_token cancellation) const {
    return HTTPRequest{
        .url = url,
        .method = "GET",
        .headerFields = {{"Accept", "application/json"}, {"User-Agent", companionUserAgent(version_)}},
        .timeout = timeout,
        .cancellation = std::move(cancellation),
    };
}

HTTPRequest HiscoresClient::request(std::string_view rsn, AccountType accountType) const {
    // The empty stop token means this request can't be cancelled; `fetch` passes its caller's
    // token instead.
    return makeRequest(endpoint(rsn, module(accountType)), {});
}

// Sends up to two requests for one URL. Time-outs and 5xx replies share the single retry: a
// time-out followed by a 503 ends as serverUnavailable(503), since the second failure is the one
// thrown.
HTTPTransportResponse HiscoresClient::sendWithRetry(const std::string& url, std::stop_token cancellation) const {
    bool retried = false;
    // Either throws `failure`, when the retry is used up, or waits and returns, after which the
    // caller must `continue` the loop. The sleeper gets the token so that a stop can end the wait
    // early.
    const auto retryOr = [&](const HiscoresClientError& failure) {
        if (retried) {
            throw failure;
        }
        sleeper_->sleep(retryDelay, cancellation);
        retried = true;
    };
    for (;;) {
        std::optional<HTTPTransportResponse> response;
        try {
            response = transport_->send(makeRequest(url, cancellation));
        } catch (const OperationCancelled&) {
            // This handler and the next must stay ahead of the general one, so that a cancellation
            // or an already classified error passes through unchanged rather than as a transport
            // failure.
            throw;
        } catch (const HiscoresClientError&) {
            throw;
        } catch (const HTTPTransportError& error) {
            if (error.kind() != HTTPTransportError::Kind::timedOut) {
                throw HiscoresClientError::transportFailed(error.what());
            }
            retryOr(HiscoresClientError::timedOut());
            continue;
        } catch (const std::exception& error) {
            throw HiscoresClientError::transportFailed(error.what());
        }
        const int status = response->statusCode();
        // Thrown at once, without using the retry, because asking again would add to the load
        // being limited.
        if (status == 429) {
            throw HiscoresClientError::rateLimited(response->retryAfterSeconds());
        }
        if (status >= 500 && status <= 599) {
            retryOr(HiscoresClientError::serverUnavailable(status));
            continue;
        }
        // Everything else is returned, including 404 and other 4xx replies, whose meaning depends
        // on which board was asked.
        return std::move(*response);
    }
}

HiscoresFetchResult HiscoresClient::fetch(std::string_view rsn, AccountType accountType,
                                          std::stop_token cancellation) const {
    if (whitespace::isBlank(rsn)) {
        throw HiscoresClientError::invalidPlayerName();
    }
    const std::string_view selectedBoard = module(accountType);
    const std::string url = endpoint(rsn, selectedBoard);
    const HTTPTransportResponse response = sendWithRetry(url, cancellation);

    if (response.statusCode() == 404) {
        // The main board has already been asked, so a second request would tell nothing new.
        if (selectedBoard == mainBoard) {
            throw HiscoresClientError::playerNotFound();
        }
        // This lookup has its own retry, which is how two boards add up to four requests. Only the
        // status is used; the main board's data is never returned in place of the selected
        // board's.
        const int mainStatus = sendWithRetry(endpoint(rsn, mainBoard), cancellation).statusCode();
        if (isSuccess(mainStatus)) {
            throw HiscoresClientError::notOnSelectedBoard(accountType);
        }
        if (mainStatus == 404) {
            throw HiscoresClientError::playerNotFound();
        }
        // Neither found nor missing, for example a 403, so nothing can be said about whether the
        // player exists.
        throw HiscoresClientError::unexpectedHTTPStatus(mainStatus);
    }
    if (!isSuccess(response.statusCode())) {
        throw HiscoresClientError::unexpectedHTTPStatus(response.statusCode());
    }
    // Checked before decoding, so bytes that aren't text are reported as invalidResponse and not
    // as a decoding failure.
    if (!isValidUtf8(response.data())) {
        throw HiscoresClientError::invalidResponse();
    }
    try {
        return HiscoresFetchResult{
            .payload = HiscoresPayload::decode(response.data()),
            .rawJSON = response.data(),
            .endpoint = url,
        };
    } catch (const JsonDecodingError& error) {
        throw HiscoresClientError::decodingFailed(error.what());
    }
}

}  // namespace orvane
