/*
 * Runs the real server on loopback sockets and compares its raw replies with the exact texts
 * expected. The fixture starts a server whose two handlers record route and payload and answer
 * with a delivery the test has chosen. Other tests build their own server around handlers that
 * hold the reply back, so that the test decides when, from which thread and whether an answer
 * comes. Handlers and state callbacks run while the test thread waits on a socket, so what they
 * share with it is guarded by mutexes. Timing tests shorten the limits to make deadlines pass in
 * milliseconds.
 */
#include "ingest/DinkHTTPServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "support/LoopbackClient.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

using testing::LoopbackClient;

// Both tokens have 64 characters and share no letter, so one sent on the other's route cannot
// match even in part.
const std::string kDinkToken(64, 'a');
const std::string kConnectToken = std::string(63, 'b') + "c";

// Replies are compared whole, so an added header or a changed order fails. Each of them announces
// the close, which is also what ends the client's reading.
const std::string k204 = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string k400 = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string k404 = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string k413 = "HTTP/1.1 413 Content Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string k411 = "HTTP/1.1 411 Length Required\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string k501 = "HTTP/1.1 501 Not Implemented\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string k431 =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string k500 = "HTTP/1.1 500 Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// The length is taken from the body's bytes, so these requests are always framed correctly. Tests
// that need a wrong or missing length write the head by hand.
std::string jsonRequest(const std::string& path, const std::string& body, const std::string& method = "POST") {
    return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The body the Dink plug-in sends with a screenshot.
std::string dinkMultipartRequest(const std::string& path, const std::string& json, const std::string& image,
                                 const std::string& contentTypeSuffix = "") {
    const std::string boundary = "dink-0123456789abcdefABCDEF";
    // The line break before each delimiter belongs to the delimiter and not to the part, so the
    // JSON and the image must come back without it. The body is built first because the head needs
    // its length.
    const std::string body = "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"payload_json\"\r\n"
                             "Content-Type: application/json; charset=utf-8\r\n\r\n" +
                             json + "\r\n--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"image.png\"\r\n"
                             "Content-Type: image/png\r\n\r\n" +
                             image + "\r\n--" + boundary + "--\r\n";
    return "POST " + path + " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=" + boundary + contentTypeSuffix +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class DinkHTTPServerTest : public ::testing::Test {
protected:
    struct Received {
        std::string route;
        DinkIngestPayload payload;
    };

    void startServer(DinkHTTPServer::Limits limits = {}) {
        auto handlerFor = [this](std::string route) {
            // The route is captured by value: the returned handler is called long after
            // handlerFor() has ended.
            return [this, route](DinkIngestPayload payload, IngestReply reply) {
                std::unique_lock lock(mutex_);
                // Recorded before the reply is given, so a test that has received its answer can
                // count on finding the payload here.
                received_.push_back({route, std::move(payload)});
                const auto delivery = delivery_;
                // The delivery is copied under the lock and the reply called outside it, so
                // whatever the reply does cannot wait on a mutex that this handler still holds.
                lock.unlock();
                reply(delivery);
            };
        };
        server_ = std::make_unique<DinkHTTPServer>(
            DinkHTTPServer::Configuration{0, kDinkToken, kConnectToken, handlerFor("dink"), handlerFor("connect")},
            limits);
        server_->start([this](const IngestListener::StateChange& change) {
            std::lock_guard lock(mutex_);
            states_.push_back(change.state);
            stateChanged_.notify_all();
        });
        // The configuration asks for port 0, so the real port is known only after start() has
        // bound the socket.
        port_ = server_->localPort();
        ASSERT_NE(port_, 0);
    }

    std::vector<Received> received() {
        // Gives back a copy made under the lock, since the server may add to the list while the
        // test looks at it.
        std::lock_guard lock(mutex_);
        return received_;
    }

    std::string dinkPath() const { return "/ingest/dink/" + kDinkToken; }
    std::string connectPath() const { return "/ingest/connect/" + kConnectToken; }

    // Everything the handlers and the state callback touch is declared before server_, so the
    // server is destroyed first and no late callback meets a destroyed mutex or list.
    std::mutex mutex_;
    std::condition_variable stateChanged_;
    std::vector<Received> received_;
    std::vector<IngestListener::State> states_;
    // Tests change this between exchanges, when no request is under way.
    IngestDelivery delivery_ = IngestDelivery::stored;
    std::unique_ptr<DinkHTTPServer> server_;
    std::uint16_t port_ = 0;
};

TEST_F(DinkHTTPServerTest, RoutesAndReplies) {
    startServer();
    struct Case {
        std::string name;
        std::string request;
        std::string reply;
        std::optional<std::string> route;
    };
    const std::string json = R"({"type":"LOOT","playerName":"Dink Tester"})";
    std::string upperToken = kDinkToken;
    // Differs from the real token in the case of one letter, which must be enough for a 404.
    upperToken[0] = 'A';
    // A case without a route expects that nothing is handed on. Wrong method, path and token all
    // give the same 404, so the reply does not tell which was wrong; 400 appears where the path
    // did match but the content was unusable.
    const Case cases[] = {
        {"dink json", jsonRequest(dinkPath(), json), k204, "dink"},
        {"connect json", jsonRequest(connectPath(), json), k204, "connect"},
        {"lower-case method", jsonRequest(dinkPath(), json, "post"), k204, "dink"},
        {"get", jsonRequest(dinkPath(), json, "GET"), k404, {}},
        {"trailing slash", jsonRequest(dinkPath() + "/", json), k404, {}},
        {"query", jsonRequest(dinkPath() + "?x=1", json), k404, {}},
        {"token case", jsonRequest("/ingest/dink/" + upperToken, json), k404, {}},
        {"dink token on connect route", jsonRequest("/ingest/connect/" + kDinkToken, json), k404, {}},
        {"no token", jsonRequest("/ingest/dink/", json), k404, {}},
        {"no content type", "POST " + dinkPath() + " HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", k400, {}},
        {"not utf-8", jsonRequest(dinkPath(), "{\"a\":\"\xff\"}"), k400, {}},
    };
    for (const auto& c : cases) {
        const auto before = received().size();
        EXPECT_EQ(LoopbackClient::exchange(port_, c.request), c.reply) << c.name;
        const auto after = received();
        // An accepted request adds exactly one payload and a refused one adds none, so a request
        // that is answered with an error but still delivered fails here.
        ASSERT_EQ(after.size(), before + (c.route ? 1 : 0)) << c.name;
        if (c.route) {
            EXPECT_EQ(after.back().route, *c.route) << c.name;
            // The expected payload carries no store claim, although the deadline test below shows
            // the server supplying one. The match rests on equality leaving the claim out.
            EXPECT_EQ(after.back().payload, (DinkIngestPayload{json, std::nullopt, nullptr})) << c.name;
        }
    }
}

TEST_F(DinkHTTPServerTest, BodyFollowsTheBytesReceived) {
    startServer();
    // An empty JSON body is still a payload.
    EXPECT_EQ(LoopbackClient::exchange(port_, jsonRequest(dinkPath(), "")), k204);
    // Bytes beyond a body that is whole are the start of a request never read.
    EXPECT_EQ(LoopbackClient::exchange(
                  port_, "POST " + dinkPath() +
                             " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}  "),
              k204);
    const auto payloads = received();
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(payloads[0].payload.payloadJSON, "");
    // The two spaces after the declared two bytes are not part of the payload.
    EXPECT_EQ(payloads[1].payload.payloadJSON, "{}");

    // The peer stops sending before the declared body has arrived.
    LoopbackClient client(port_);
    client.send("POST " + dinkPath() + " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 10\r\n\r\n{}");
    // Only 2 of the 10 declared bytes were sent. Closing the sending side tells the server that no
    // more will come, so it can answer 400 now and not wait for a timeout.
    client.finishSending();
    EXPECT_EQ(client.receiveAll(), k400);
    EXPECT_EQ(received().size(), 2u);
}

TEST_F(DinkHTTPServerTest, RequestSplitAcrossSegmentsIsAnsweredOnce) {
    startServer();
    const std::string request = jsonRequest(dinkPath(), R"({"a":1})");
    const auto blockEnd = request.find("\r\n\r\n");
    LoopbackClient client(port_);
    // The pieces are "POST /i", the rest up to the first half of the blank line's four bytes, the
    // second half, and the body. The end of the headers is thus split over two writes and has to
    // be found across them.
    for (const auto& piece : {request.substr(0, 7), request.substr(7, blockEnd + 2 - 7),
                              request.substr(blockEnd + 2, 2), request.substr(blockEnd + 4)}) {
        client.send(piece);
    }
    EXPECT_EQ(client.receiveAll(), k204);
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].payload.payloadJSON, R"({"a":1})");
}

TEST_F(DinkHTTPServerTest, RequestSizeCapCountsEveryByte) {
    startServer();
    // This is 10 MiB, and it covers the request line and headers as well as the body.
    constexpr std::size_t cap = 10'485'760;
    const auto requestOfSize = [&](std::size_t total) {
        const std::string head =
            "POST " + dinkPath() + " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: ";
        // The digit count of the length is the same for both sizes used here.
        const std::size_t bodySize = total - head.size() - 8 - 4;
        // Of the total, the head, 8 digits of length and 4 bytes of line breaks are taken off to
        // get the body size. The check below fails if that sum ever stops matching, for instance
        // with a length of 7 digits.
        std::string request = head + std::to_string(bodySize) + "\r\n\r\n";
        // The two quotes count towards the body size and make the filler a valid JSON string.
        request.append("\"").append(bodySize - 2, 'x').append("\"");
        EXPECT_EQ(request.size(), total);
        return request;
    };
    EXPECT_EQ(LoopbackClient::exchange(port_, requestOfSize(cap)), k204);
    // The cap is inclusive: exactly 10,485,760 bytes are taken, one more is refused and not handed
    // on.
    EXPECT_EQ(LoopbackClient::exchange(port_, requestOfSize(cap + 1)), k413);
    ASSERT_EQ(received().size(), 1u);
    // The payload is the request without its head, which ends 4 bytes after the start of the blank
    // line.
    EXPECT_EQ(received()[0].payload.payloadJSON.size(), cap - (requestOfSize(cap).find("\r\n\r\n") + 4));
}

TEST_F(DinkHTTPServerTest, HandlerFailureIsNotReportedAsDelivered) {
    startServer();
    delivery_ = IngestDelivery::failed;
    // The delivery chosen by the handler decides the status: failed gives 500, and refused gives
    // 400 below. In both cases the payload did reach the handler, hence the two received at the
    // end.
    EXPECT_EQ(LoopbackClient::exchange(port_, jsonRequest(dinkPath(), "{}")), k500);
    // A payload with nothing to keep is the client's fault, not the store's.
    delivery_ = IngestDelivery::refused;
    EXPECT_EQ(LoopbackClient::exchange(port_, jsonRequest(connectPath(), "{}")), k400);
    EXPECT_EQ(received().size(), 2u);
}

TEST_F(DinkHTTPServerTest, AcceptsDinkMultipartPayloads) {
    const auto fixtures = testing::sharedFolder("fixtures/dink");
    if (!fixtures) {
        GTEST_SKIP() << "shared fixtures absent";
    }
    startServer();
    // The image contains a line break and two hyphens, just as a delimiter begins, so a parser
    // that stops there without comparing the whole boundary would cut it short. Lengths are given
    // because the second piece holds a zero byte, which would otherwise end the string.
    const std::string image = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\r\n--\0\xff", 6) + "IEND";
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(*fixtures)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream json;
        json << file.rdbuf();
        // Every second request has another parameter after the boundary, so the boundary must be
        // read only up to the semicolon.
        const auto suffix = count % 2 == 0 ? std::string() : std::string("; charset=UTF-8");
        EXPECT_EQ(LoopbackClient::exchange(port_, dinkMultipartRequest(dinkPath(), json.str(), image, suffix)), k204)
            << entry.path();
        ++count;
        const auto last = received().back();
        EXPECT_EQ(last.payload, (DinkIngestPayload{json.str(), image, nullptr})) << entry.path();
    }
    EXPECT_EQ(received().size(), count);
    // With an empty folder the loop would check nothing, so at least one exchange is required.
    EXPECT_GT(count, 0u);
}

TEST_F(DinkHTTPServerTest, StalledRequestIsClosedAfterTheTimeout) {
    DinkHTTPServer::Limits limits;
    // The request stops in the middle of a header. Past this time the connection is closed without
    // a single byte of reply, unlike the faults in complete requests, which get a status.
    limits.requestTimeout = std::chrono::milliseconds(100);
    startServer(limits);
    LoopbackClient client(port_);
    client.send("POST " + dinkPath() + " HTTP/1.1\r\nContent-Type: appl");
    EXPECT_EQ(client.receiveAll(), "");
    EXPECT_TRUE(received().empty());
}

// A handler answers once the store is done, from whichever thread that is.
// While one post waits for its answer, others are read and answered.
class HeldReplies {
public:
    // The returned handler keeps the reply and comes back without answering, so the post stays
    // open until the test calls it. It refers to this object, which therefore has to be declared
    // before the server that uses it. Where both routes get such a handler, their payloads share
    // one numbering in order of arrival.
    DinkIngestHandler handler() {
        return [this](DinkIngestPayload payload, IngestReply reply) {
            // Thrown before the reply is kept, so a throwing post takes no index.
            if (payload.payloadJSON == "throw") {
                throw std::runtime_error("handler failed");
            }
            std::lock_guard lock(mutex_);
            replies_.push_back(std::move(reply));
            arrived_.notify_all();
        };
    }
    // The reply of the `index`th payload, once it has arrived.
    IngestReply reply(std::size_t index) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return replies_.size() > index; });
        // After 30 seconds without the payload this is an empty function. Calling it would throw,
        // so tests check the reply first.
        return replies_.size() > index ? replies_[index] : IngestReply();
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<IngestReply> replies_;
};

TEST_F(DinkHTTPServerTest, ANewcomerDisplacesTheLeastAdvancedButWaitsForAnAnswer) {
    HeldReplies held;
    DinkHTTPServer::Limits limits;
    // With a single slot every second client has to compete for it.
    limits.maxConnections = 1;
    DinkHTTPServer server(DinkHTTPServer::Configuration{0, kDinkToken, kConnectToken, held.handler(), held.handler()},
                          limits);
    server.start([](const IngestListener::StateChange&) {});
    const auto port = server.localPort();

    // Partway through its headers: the newcomer takes its slot.
    LoopbackClient partway(port);
    partway.send("POST " + dinkPath() + " HTTP/1.1\r\n");
    LoopbackClient answered(port);
    answered.send(jsonRequest(dinkPath(), R"({"n":1})"));
    const auto first = held.reply(0);
    ASSERT_TRUE(first);
    std::string cut;
    // The displaced client is closed without a reply, so it has nothing to read.
    EXPECT_TRUE(partway.closedByServer(&cut));
    EXPECT_EQ(cut, "");

    // Waiting for its answer: the newcomer waits for the slot instead.
    LoopbackClient newcomer(port);
    newcomer.send(jsonRequest(connectPath(), R"({"n":2})"));
    // A request already handed on is not displaced. Its answer ends the connection and so frees
    // the slot, and only after this does the test ask for the newcomer's payload, number 1.
    first(IngestDelivery::stored);
    EXPECT_EQ(answered.receiveAll(), k204);
    const auto second = held.reply(1);
    ASSERT_TRUE(second);
    second(IngestDelivery::stored);
    EXPECT_EQ(newcomer.receiveAll(), k204);
}

TEST_F(DinkHTTPServerTest, APostWaitingForItsAnswerHoldsUpNoOther) {
    HeldReplies held;
    DinkHTTPServer server(DinkHTTPServer::Configuration{0, kDinkToken, kConnectToken, held.handler(), held.handler()});
    server.start([](const IngestListener::StateChange&) {});
    ASSERT_NE(server.localPort(), 0);

    LoopbackClient firstClient(server.localPort());
    firstClient.send(jsonRequest(dinkPath(), R"({"n":1})"));
    const auto first = held.reply(0);
    ASSERT_TRUE(first);
    LoopbackClient secondClient(server.localPort());
    secondClient.send(jsonRequest(connectPath(), R"({"n":2})"));
    const auto second = held.reply(1);
    ASSERT_TRUE(second);
    // Answered from other threads, the later post first; answers past the first are dropped.
    std::thread([second] {
        second(IngestDelivery::stored);
        // A reply counts once: the client still gets the 204 of the first call.
        second(IngestDelivery::failed);
    }).join();
    EXPECT_EQ(secondClient.receiveAll(), k204);
    std::thread([first] { first(IngestDelivery::failed); }).join();
    // This post was open the whole time and gets its own outcome, untouched by the later one's
    // success.
    EXPECT_EQ(firstClient.receiveAll(), k500);
}

TEST_F(DinkHTTPServerTest, AnUnansweredOrThrowingHandlerIsAnsweredAsFailed) {
    HeldReplies held;
    DinkHTTPServer::Limits limits;
    limits.handlerTimeout = std::chrono::milliseconds(100);
    DinkHTTPServer server(DinkHTTPServer::Configuration{0, kDinkToken, kConnectToken, held.handler(), held.handler()},
                          limits);
    server.start([](const IngestListener::StateChange&) {});
    ASSERT_NE(server.localPort(), 0);

    // The handler has returned but its reply is never called in time, so the 500 comes from the
    // 100 ms limit.
    EXPECT_EQ(LoopbackClient::exchange(server.localPort(), jsonRequest(dinkPath(), "{}")), k500);
    // The store finishing after the limit changes nothing.
    held.reply(0)(IngestDelivery::stored);
    // An exception from the handler is turned into the same 500 and does not leave the client
    // without an answer.
    EXPECT_EQ(LoopbackClient::exchange(server.localPort(), jsonRequest(dinkPath(), "throw")), k500);
}

// The deadline and the start of storing race: a post not yet storing is
// answered 500 and may no longer be stored; one already storing is answered
// by its outcome when that comes within the grace, else 500 at the grace's
// end, never later.
TEST_F(DinkHTTPServerTest, TheDeadlineCancelsAPostNotYetStoringAndBoundsOneThatIs) {
    // Holds the payload next to its reply, which HeldReplies does not do, because the test needs
    // the store claim that comes with the payload.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<DinkIngestPayload, IngestReply>> held;
    const DinkIngestHandler hold = [&](DinkIngestPayload payload, IngestReply reply) {
        std::lock_guard lock(mutex);
        held.emplace_back(std::move(payload), std::move(reply));
        arrived.notify_all();
    };
    const auto heldPost = [&](std::size_t index) {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(10), [&] { return held.size() > index; });
        // The pair is copied out, so it stays valid when later posts make the vector grow. On a
        // timeout it is empty, and the check of the claim stops the test.
        return held.size() > index ? held[index] : std::pair<DinkIngestPayload, IngestReply>();
    };
    DinkHTTPServer::Limits limits;
    // A post that has not begun storing is given up after 50 ms. One that has may take up to 400
    // ms more, so its answer comes after 450 ms at the latest by these limits.
    limits.handlerTimeout = std::chrono::milliseconds(50);
    limits.storingGrace = std::chrono::milliseconds(400);
    DinkHTTPServer server(DinkHTTPServer::Configuration{0, kDinkToken, kConnectToken, hold, hold}, limits);
    server.start([](const IngestListener::StateChange&) {});
    ASSERT_NE(server.localPort(), 0);

    LoopbackClient late(server.localPort());
    late.send(jsonRequest(dinkPath(), R"({"n":1})"));
    const auto [latePayload, lateReply] = heldPost(0);
    ASSERT_TRUE(latePayload.storeClaim);
    // Receiving the 500 proves that the deadline has passed. From then on the claim must be
    // refused, or an event reported as failed would be stored and could be stored again when sent
    // again.
    EXPECT_EQ(late.receiveAll(), k500);
    EXPECT_FALSE(latePayload.storeClaim->beginStoring());
    lateReply(IngestDelivery::failed);

    LoopbackClient storing(server.localPort());
    storing.send(jsonRequest(connectPath(), R"({"n":2})"));
    const auto [storingPayload, storingReply] = heldPost(1);
    ASSERT_TRUE(storingPayload.storeClaim);
    // Has to come within 50 ms of the handler being called, since the deadline would otherwise win
    // and the claim be refused.
    ASSERT_TRUE(storingPayload.storeClaim->beginStoring());
    // Held past the deadline, within the grace, before its storing ends.
    std::this_thread::sleep_for(limits.handlerTimeout * 2);
    // About 100 ms have passed: beyond the 50 ms deadline but well before 450 ms, so the real
    // outcome is still what the client gets.
    std::thread([reply = storingReply] { reply(IngestDelivery::stored); }).join();
    EXPECT_EQ(storing.receiveAll(), k204);

    // A store that never finishes: answered at the grace's end, and the
    // outcome that comes after it changes nothing.
    LoopbackClient stuck(server.localPort());
    // Read before sending, so the measured time cannot be shorter than the server's own count.
    const auto sent = std::chrono::steady_clock::now();
    stuck.send(jsonRequest(dinkPath(), R"({"n":3})"));
    const auto [stuckPayload, stuckReply] = heldPost(2);
    ASSERT_TRUE(stuckPayload.storeClaim);
    ASSERT_TRUE(stuckPayload.storeClaim->beginStoring());
    EXPECT_EQ(stuck.receiveAll(), k500);
    const auto waited = std::chrono::steady_clock::now() - sent;
    EXPECT_GE(waited, limits.handlerTimeout + limits.storingGrace);
    // The lower bound shows that the full 450 ms were granted. The upper one leaves 5 seconds for
    // a busy machine and still tells a late answer from none.
    EXPECT_LT(waited, limits.handlerTimeout + limits.storingGrace + std::chrono::seconds(5));
    stuckReply(IngestDelivery::stored);
}

TEST_F(DinkHTTPServerTest, AnAnswerAfterTheListenerStoppedIsDropped) {
    HeldReplies held;
    auto server = std::make_unique<DinkHTTPServer>(
        DinkHTTPServer::Configuration{0, kDinkToken, kConnectToken, held.handler(), held.handler()});
    server->start([](const IngestListener::StateChange&) {});
    ASSERT_NE(server->localPort(), 0);
    LoopbackClient client(server->localPort());
    client.send(jsonRequest(dinkPath(), "{}"));
    const auto reply = held.reply(0);
    ASSERT_TRUE(reply);

    server->cancel();
    // Cancelling closes the open connection with no reply, although its handler has not answered
    // yet.
    EXPECT_EQ(client.receiveAll(), "");
    // Restarted, the listener takes no answer owed by its last run.
    server->start([](const IngestListener::StateChange&) {});
    // This reply belongs to the connection of the first run. It must not be matched to any
    // connection of the new one.
    reply(IngestDelivery::stored);
    LoopbackClient next(server->localPort());
    next.send(jsonRequest(dinkPath(), "{}"));
    // Number 1, because the holder kept counting across the restart.
    const auto nextReply = held.reply(1);
    ASSERT_TRUE(nextReply);
    server.reset();
    // The reply can outlive the server itself, so calling it now must not reach into the destroyed
    // object.
    nextReply(IngestDelivery::stored);
    EXPECT_EQ(next.receiveAll(), "");
}

TEST_F(DinkHTTPServerTest, ListensOnLoopbackOnlyAndStopsOnCancel) {
    startServer();
    // The kernel's table of TCP sockets: the listening one (state 0A) must be 127.0.0.1.
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::vector<std::string> listeners;
    char portText[8];
    // The table writes ports as four upper-case hexadecimal digits after a colon: 48631 would be
    // ":BDF7". The text needs 7 bytes with its end.
    std::snprintf(portText, sizeof portText, ":%04X", port_);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        // The header line of the table drops out here as well, since its fourth word is not a
        // state code.
        if (state == "0A" && local.ends_with(portText)) {
            listeners.push_back(local);
        }
    }
    EXPECT_EQ(listeners, std::vector<std::string>{std::string("0100007F") + portText});

    server_->cancel();
    {
        std::unique_lock lock(mutex_);
        // Read without waiting: the cancelled state must have been reported by the time cancel()
        // returns.
        EXPECT_EQ(states_, (std::vector{IngestListener::State::ready, IngestListener::State::cancelled}));
    }
    EXPECT_FALSE(LoopbackClient(port_).connected());
}

TEST_F(DinkHTTPServerTest, PortInUseIsReportedAsFailedState) {
    startServer();
    std::vector<IngestListener::StateChange> changes;
    std::mutex changesMutex;
    std::condition_variable changed;
    // The handlers can stay empty because this server never gets the port and so never receives a
    // request.
    DinkHTTPServer second(DinkHTTPServer::Configuration{port_, kDinkToken, kConnectToken, {}, {}});
    second.start([&](const IngestListener::StateChange& change) {
        std::lock_guard lock(changesMutex);
        changes.push_back(change);
        changed.notify_all();
    });
    // Declared after the server, so it is released before the server is destroyed. The callback
    // takes the same mutex and could otherwise be left waiting during the shutdown.
    std::unique_lock lock(changesMutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return !changes.empty(); }));
    EXPECT_EQ(changes[0].state, IngestListener::State::failed);
    // A failed bind comes through the state handler with the system's own words, not as an
    // exception from start().
    EXPECT_EQ(changes[0].errorDescription, "Address already in use");
}

// Collects the states of a server the test starts on a chosen port.
struct StateLog {
    // The handler refers to this object, so it has to be declared before the server and outlive
    // it.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<IngestListener::StateChange> changes;

    IngestListener::StateHandler handler() {
        return [this](const IngestListener::StateChange& change) {
            std::lock_guard lock(mutex);
            changes.push_back(change);
            changed.notify_all();
        };
    }
    // The first `count` states, waiting at most ten seconds for them.
    std::vector<IngestListener::StateChange> first(std::size_t count) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return changes.size() >= count; });
        // Gives all states seen so far, which may be more than asked for, or fewer after a
        // timeout. Callers check the size.
        return changes;
    }
};

TEST_F(DinkHTTPServerTest, RestartRebindsAtOnceAfterAnsweredRequests) {
    startServer();
    // Each answered request leaves this side's socket waiting out its close.
    for (int i = 0; i < 3; ++i) {
        // The side that closes first keeps the address pair for a while after the connection. The
        // server closes after each reply, so a plain bind to the same port would fail for that
        // time.
        ASSERT_EQ(LoopbackClient::exchange(port_, jsonRequest(dinkPath(), "{}")), k204);
    }
    server_->cancel();
    StateLog log;
    DinkHTTPServer restarted(DinkHTTPServer::Configuration{port_, kDinkToken, kConnectToken, {}, {}});
    restarted.start(log.handler());
    const auto states = log.first(1);
    ASSERT_FALSE(states.empty());
    // It is the first state that must be ready. A failure followed by a successful retry would not
    // do.
    EXPECT_EQ(states[0].state, IngestListener::State::ready) << states[0].errorDescription;
    EXPECT_EQ(restarted.localPort(), port_);
}

TEST_F(DinkHTTPServerTest, TakenPortIsTriedAgainUntilItIsFree) {
    // Another program's listener on the port.
    const int blocker = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address asks for any free port, which is read back below in network byte order.
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(blocker, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &length);
    const auto port = ntohs(address.sin_port);

    DinkHTTPServer::Limits limits;
    // Short pauses between attempts, so the retry after the blocker closes falls well within the
    // ten seconds that first() waits.
    limits.bindRetryFirst = std::chrono::milliseconds(10);
    limits.bindRetryLimit = std::chrono::milliseconds(40);
    StateLog log;
    DinkHTTPServer server(
        DinkHTTPServer::Configuration{port,
                                      kDinkToken,
                                      kConnectToken,
                                      [](DinkIngestPayload, IngestReply reply) { reply(IngestDelivery::stored); },
                                      {}},
        limits);
    server.start(log.handler());
    auto states = log.first(1);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0].state, IngestListener::State::failed);
    // This mark is what lets a caller tell a taken port from other failures without reading the
    // text.
    EXPECT_TRUE(states[0].portInUse);

    ::close(blocker);
    states = log.first(2);
    // Exactly two: attempts that failed again while the port was blocked have not been reported a
    // second time.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1].state, IngestListener::State::ready);
    EXPECT_EQ(LoopbackClient::exchange(port, jsonRequest(dinkPath(), "{}")), k204);
}

TEST_F(DinkHTTPServerTest, BodyFramingIsCheckedBeforeTheBodyIsRead) {
    startServer();
    const std::string head = "POST " + dinkPath() + " HTTP/1.1\r\nContent-Type: application/json\r\n";
    struct Case {
        std::string name;
        std::string request;
        std::string reply;
    };
    // These replies depend on the headers alone. A missing length is refused with 411 and not read
    // as an empty body, and a chunked body is refused with 501 although it is well formed. The
    // last length is one byte over the cap and is judged as declared, without waiting for bytes to
    // arrive.
    const Case cases[] = {
        {"length not a number", head + "Content-Length: two\r\n\r\n{}", k400},
        {"negative length", head + "Content-Length: -1\r\n\r\n{}", k400},
        {"no length", head + "\r\n{\"type\":\"LOOT\"}", k411},
        {"chunked body", head + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", k501},
        // Answered at once: the body is never sent.
        {"declared over the cap", head + "Content-Length: 10485761\r\n\r\n", k413},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoopbackClient::exchange(port_, c.request), c.reply) << c.name;
    }
    EXPECT_TRUE(received().empty());
    // A refused request does not keep the next one waiting.
    EXPECT_EQ(LoopbackClient::exchange(port_, jsonRequest(dinkPath(), "{}")), k204);
}

// Whatever the client sends, it gets its answer at once and nothing is handed
// on unless the request was whole and framed as it said.
TEST_F(DinkHTTPServerTest, FramingAndHeaderFaultsAreAnsweredAtOnceAndStoreNothing) {
    startServer();
    const std::string event = R"({"type":"LOOT","x":1})";  // 21 bytes
    const std::string head = "POST " + dinkPath() + " HTTP/1.1\r\nContent-Type: application/json\r\n";
    // The length is free to differ from what is really sent, which most of these cases are about,
    // and extra headers go in before it.
    const auto declaring = [&](std::size_t length, const std::string& extra = "") {
        return head + extra + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
    };
    std::string manyHeaders;
    for (int i = 0; i < 5'000; ++i) {
        // Each line is below 30 bytes, but 5,000 of them come to about 134,000, so only the limit
        // on all headers together can refuse them.
        manyHeaders += "X-Filler-" + std::to_string(i) + ": 0123456789\r\n";
    }
    std::string longBody = "{\"text\":\"" + std::string(200'000, 'a') + "\"}";
    struct Case {
        std::string name;
        std::string request;
        std::string reply;
        std::optional<std::string> payload;
    };
    // Surplus bytes are treated by what they can mean. After "Connection: close" no further
    // request may follow, so 26 bytes for a declared 21 give 400. Without it they may belong to a
    // next request, and the declared part is taken if it is whole: the first 18 of the 21 bytes
    // end after "x" and are refused, while all 21 followed by a GET are accepted.
    const Case cases[] = {
        {"more than declared on a closing request", declaring(event.size(), "Connection: close\r\n") + event + "junk!",
         k400, {}},
        {"declared end inside the JSON", declaring(18) + event + "tail!", k400, {}},
        {"declared far short of a large body", declaring(100) + longBody, k400, {}},
        {"a whole body and then a second request", declaring(event.size()) + event + "GET / HTTP/1.1\r\n\r\n", k204,
         event},
        {"exactly as declared on a closing request", declaring(event.size(), "Connection: close\r\n") + event, k204,
         event},
        {"header line over 16 KiB", head + "X-Long: " + std::string(1'048'576, 'h') + "\r\n\r\n", k431, {}},
        {"headers over 64 KiB", head + manyHeaders + "Content-Length: 2\r\n\r\n{}", k431, {}},
        {"one-word request line", "GARBAGE\r\n\r\n", k400, {}},
        {"one word, then silence", "hello\r\n", k400, {}},
        {"a TLS greeting", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11), k400, {}},
        {"not an HTTP version", "POST " + dinkPath() + " SPDY/3\r\n\r\n", k400, {}},
    };
    for (const auto& c : cases) {
        const auto before = received().size();
        // Some cases never send the blank line that ends the headers, such as the single word.
        // They are still answered, so the server must judge the first line as it arrives and not
        // wait for the rest.
        EXPECT_EQ(LoopbackClient::exchange(port_, c.request), c.reply) << c.name;
        const auto after = received();
        ASSERT_EQ(after.size(), before + (c.payload ? 1 : 0)) << c.name;
        if (c.payload) {
            EXPECT_EQ(after.back().payload.payloadJSON, *c.payload) << c.name;
        }
    }
}

TEST_F(DinkHTTPServerTest, ThousandSilentConnectionsDoNotHoldUpAPost) {
    startServer();
    std::vector<std::unique_ptr<LoopbackClient>> silent;
    for (int i = 0; i < 1000; ++i) {
        // Kept in the vector so that the sockets stay open. Dropping each client at once would
        // free its slot and leave nothing to hold up the post.
        silent.push_back(std::make_unique<LoopbackClient>(port_));
        ASSERT_TRUE(silent.back()->connected()) << i;
    }
    EXPECT_EQ(LoopbackClient::exchange(port_, jsonRequest(dinkPath(), "{}")), k204);
    ASSERT_EQ(received().size(), 1u);
}

// A flood of local clients that each sent a little holds every slot; a
// genuine post displaces the least advanced of them instead of queueing
// behind their deadlines.
TEST_F(DinkHTTPServerTest, ClientsThatSentALittleDoNotHoldUpAPost) {
    startServer();
    const std::string request = jsonRequest(dinkPath(), R"({"type":"LOOT","x":1})");
    // Complete headers and 16 of the 21 body bytes, so these clients are far advanced but still
    // not whole. They must give way as those with a single byte do.
    const std::string headersAndPartOfBody = request.substr(0, request.size() - 5);
    struct Case {
        std::string name;
        std::string sent;
        int clients;
    };
    const Case cases[] = {
        {"one byte each", "P", 1'000},
        {"headers and part of the body", headersAndPartOfBody, 200},
    };
    for (const auto& c : cases) {
        // Lives for one case, so its connections are closed before the next flood begins.
        std::vector<std::unique_ptr<LoopbackClient>> flood;
        for (int i = 0; i < c.clients; ++i) {
            flood.push_back(std::make_unique<LoopbackClient>(port_));
            ASSERT_TRUE(flood.back()->connected()) << c.name << " " << i;
            flood.back()->send(c.sent);
        }
        const auto before = received().size();
        EXPECT_EQ(LoopbackClient::exchange(port_, request), k204) << c.name;
        // Only the complete post is stored. The partial bodies in the second case must not count
        // as payloads.
        EXPECT_EQ(received().size(), before + 1) << c.name;
    }
}

TEST_F(DinkHTTPServerTest, ABodyBelowTheMinimumRateIsCut) {
    DinkHTTPServer::Limits limits;
    // The body has 111 bytes, which takes about 0.11 s at this rate. With the grace of 0.1 s the
    // connection is due to close after roughly 0.21 s, while the request limit of 5 minutes is too
    // far off to be the cause.
    limits.minBodyBytesPerSecond = 1'000;
    limits.bodyGrace = std::chrono::milliseconds(100);
    limits.requestTimeout = std::chrono::minutes(5);
    startServer(limits);
    const std::string body = "{\"text\":\"" + std::string(100, 'a') + "\"}";  // 0.1 s at the rate
    const std::string request = jsonRequest(dinkPath(), body);
    LoopbackClient slow(port_);
    // Sends the complete headers and the first byte of the body, so the time for the headers no
    // longer applies and the body's rate does.
    slow.send(request.substr(0, request.size() - body.size() + 1));
    // Nothing more: past the grace and the body's time at the rate it is
    // closed unanswered, long before the request's own time is up.
    std::string reply;
    EXPECT_TRUE(slow.closedByServer(&reply));
    EXPECT_EQ(reply, "");
    EXPECT_TRUE(received().empty());
}

TEST_F(DinkHTTPServerTest, TricklingHeadersAreCutButASlowBodyIsNot) {
    DinkHTTPServer::Limits limits;
    limits.maxConnections = 1;
    limits.headerTimeout = std::chrono::milliseconds(100);
    startServer(limits);
    // Sends a little and then nothing: it holds the only slot until its headers are late.
    LoopbackClient trickler(port_);
    trickler.send("POST " + dinkPath() + " HTTP/1.1\r\n");
    EXPECT_EQ(LoopbackClient::exchange(port_, jsonRequest(connectPath(), "{}")), k204);
    // Closed without any reply, as with the other timeouts.
    EXPECT_EQ(trickler.receiveAll(), "");

    // Headers in time, body after the header deadline: still taken.
    const std::string body = R"({"type":"LOOT"})";
    const std::string request = jsonRequest(dinkPath(), body);
    LoopbackClient slow(port_);
    // Ends exactly with the blank line: the headers are complete and no byte of the body has been
    // sent.
    slow.send(request.substr(0, request.size() - body.size()));
    // Three times the header limit of 100 ms. That limit has to stop counting once the headers are
    // in, or this connection would be cut.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    slow.send(body);
    EXPECT_EQ(slow.receiveAll(), k204);
    ASSERT_EQ(received().size(), 2u);
    // The connect post above was the first payload, so the slow one is the second.
    EXPECT_EQ(received()[1].payload.payloadJSON, body);
}

}  // namespace
}  // namespace orvane
