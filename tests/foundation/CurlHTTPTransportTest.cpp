/*
 * Checks the curl transport against small HTTP servers on this machine, each answering through the
 * handler it is given. Replies with any tested status come back as ordinary responses, while a
 * failure to get a usable reply is thrown as a typed error. The servers also record what they
 * receive, which shows the headers sent, that a redirect is not followed, and when a request has
 * arrived so that it can be cancelled midway.
 */
#include "foundation/CurlHTTPTransport.h"

#include <gtest/gtest.h>

#include <atomic>

#include "foundation/HTTPTransportError.h"
#include "foundation/OperationCancelled.h"
#include "support/LocalHttpServer.h"

namespace orvane {
namespace {

using testing::LocalHttpServer;
using namespace std::chrono_literals;

// The five seconds bound how long a stuck request can hold up a test; cases that need another
// limit set it afterwards.
HTTPRequest get(const std::string& url) {
    HTTPRequest request;
    request.url = url;
    request.headerFields = {{"Accept", "application/json"}, {"X-Probe", "1"}};
    request.timeout = 5s;
    return request;
}

using Reply = LocalHttpServer::Reply;

// Sends a request that must fail and returns a copy of the error, so the caller can look at its
// kind and text. An exception of another type passes through to the test.
template <typename Error>
Error thrownBy(CurlHTTPTransport& transport, const HTTPRequest& request) {
    try {
        transport.send(request);
    } catch (const Error& error) {
        return error;
    }
    // Reached only when send() returned a response.
    throw std::logic_error("expected an error");
}

TEST(CurlHTTPTransport, ReturnsEveryStatusWithLowerCasedHeadersAndSendsRequestHeaders) {
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        const int status = request.target == "/missing" ? 404 : request.target == "/busy" ? 503 : 200;
        return Reply::of(status, "body:" + request.target, {{"Retry-After", "7"}});
    });
    CurlHTTPTransport transport;
    for (const auto& [path, status] :
         std::vector<std::pair<std::string, int>>{{"/ok", 200}, {"/missing", 404}, {"/busy", 503}}) {
        const auto response = transport.send(get(server.baseURL() + path));
        EXPECT_EQ(response.statusCode(), status) << path;
        EXPECT_EQ(response.data(), "body:" + path);
        // The server writes "Retry-After"; looking it up in lower case works only because the
        // transport folds header names.
        EXPECT_EQ(response.headerFields().at("retry-after"), "7");
        EXPECT_EQ(response.retryAfterSeconds(), 7);
    }
    const auto seen = server.requests();
    // Asserted first, since the lines below index into the list.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].headers.at("accept"), "application/json");
    EXPECT_EQ(seen[0].headers.at("x-probe"), "1");
}

TEST(CurlHTTPTransport, DoesNotFollowRedirects) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        return Reply::of(302, {}, {{"Location", "/elsewhere"}});
    });
    CurlHTTPTransport transport;
    const auto response = transport.send(get(server.baseURL() + "/start"));
    EXPECT_EQ(response.statusCode(), 302);
    EXPECT_EQ(response.headerFields().at("location"), "/elsewhere");
    // One request in total means the Location target was never asked for.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(CurlHTTPTransport, CapsTheReplyBody) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return Reply::of(200, std::string(64, 'x')); });
    // Without a length announced, the cap applies while the body streams in.
    LocalHttpServer unannounced([](const LocalHttpServer::Request&) {
        // With no Content-Length, the body ends where the connection closes.
        return Reply::rawBytes("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(64, 'x'));
    });
    CurlHTTPTransport small(16);
    for (const auto* cappedServer : {&server, &unannounced}) {
        EXPECT_EQ(thrownBy<HTTPTransportError>(small, get(cappedServer->baseURL() + "/")).kind(),
                  HTTPTransportError::Kind::bodyTooLarge);
    }
    CurlHTTPTransport roomy(64);
    // The cap is inclusive: 64 bytes pass a cap of 64, while the same body fails a cap of 16.
    EXPECT_EQ(roomy.send(get(server.baseURL() + "/")).data().size(), 64u);
}

TEST(CurlHTTPTransport, FailuresWithoutReplyAreTypedAndNeverQuoteTheURL) {
    LocalHttpServer silent([](const LocalHttpServer::Request&) { return Reply::silence(); });
    LocalHttpServer gibberish([](const LocalHttpServer::Request&) { return Reply::rawBytes("hello\r\n"); });
    CurlHTTPTransport transport;
    // Carries a marker in the path and one in the query, both searched for in the error texts at
    // the end.
    const std::string query = "/m=board/index_lite.json?player=Secret%20Name";

    auto slow = get(silent.baseURL() + query);
    // The server never answers, so this limit is what ends the request.
    slow.timeout = 200ms;
    const auto timedOut = thrownBy<HTTPTransportError>(transport, slow);
    EXPECT_EQ(timedOut.kind(), HTTPTransportError::Kind::timedOut);

    const auto notHTTP = thrownBy<HTTPTransportError>(transport, get(gibberish.baseURL() + query));
    EXPECT_EQ(notHTTP.kind(), HTTPTransportError::Kind::nonHTTPResponse);

    // A port nothing listens on: the server above is gone once destroyed.
    std::string closedBase;
    {
        // The inner scope destroys the server but leaves its address in closedBase, so the
        // connection is refused.
        LocalHttpServer gone([](const LocalHttpServer::Request&) { return Reply::of(200); });
        closedBase = gone.baseURL();
    }
    const auto refused = thrownBy<HTTPTransportError>(transport, get(closedBase + query));
    EXPECT_EQ(refused.kind(), HTTPTransportError::Kind::loadingFailed);

    for (const HTTPTransportError& error : {timedOut, notHTTP, refused}) {
        EXPECT_EQ(std::string(error.what()).find("Secret"), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).find("index_lite"), std::string::npos) << error.what();
    }
}

TEST(CurlHTTPTransport, StopsWhenCancelled) {
    LocalHttpServer silent([](const LocalHttpServer::Request&) { return Reply::silence(); });
    CurlHTTPTransport transport;
    std::stop_source stop;
    auto request = get(silent.baseURL() + "/");
    request.cancellation = stop.get_token();

    stop.request_stop();
    // The token is already stopped before the call, so send() must give up without waiting for a
    // reply.
    EXPECT_THROW(transport.send(request), OperationCancelled);

    // A stop source cannot be reset, so the second case needs a new one.
    std::stop_source later;
    request.cancellation = later.get_token();
    // Long enough that the cancellation comes first; a time-out would throw a different error
    // type.
    request.timeout = 30s;
    std::atomic<bool> returned{false};
    std::jthread canceller([&] {
        // Waits until the server has seen a request, so that the stop arrives while send() waits
        // for the reply. The flag ends the loop if send() comes back early; otherwise joining this
        // thread could hang the test.
        while (silent.requests().empty() && !returned) {
            std::this_thread::yield();
        }
        later.request_stop();
    });
    EXPECT_THROW(transport.send(request), OperationCancelled);
    returned = true;
}

}  // namespace
}  // namespace orvane
