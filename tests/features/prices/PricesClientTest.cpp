/*
 * Runs the prices client against test doubles to check when it retries, which error each kind of
 * answer becomes, which addresses it asks for and how strictly it decodes. A PricesHarness wires
 * the client to a transport that replays scripted steps in order and to a sleeper that notes waits
 * instead of waiting, so neither a network nor real time is involved. The harness shares ownership
 * of both doubles with the test, which calls the client first and then reads the requests and
 * waits left behind. Its manual clock runs five seconds ahead of the time the tests pass to
 * fetches, so a result shows which of the two it was stamped with.
 */
#include "features/prices/PricesClient.h"

#include <gtest/gtest.h>

#include <exception>
#include <variant>

#include "features/prices/PricesClientError.h"
#include "foundation/HTTPTransportError.h"
#include "foundation/OperationCancelled.h"
#include "support/DevAppModelHarness.h"

namespace orvane::pricesclienttest {
namespace {

using namespace std::chrono_literals;
using Error = PricesClientError;

constexpr const char* root = "https://prices.test/api/v1/osrs";
// The caller's own time, passed to the fetches. Results must carry it back unchanged although the
// harness clock reads 5s later.
const Instant fetchedAt = Instant{std::chrono::seconds{1'700'000'000}};

using Step = std::variant<HTTPTransportResponse, std::exception_ptr>;

// The default body is the smallest answer fetchLatest accepts, a data object without entries, so a
// case about statuses is not disturbed by decoding.
Step reply(int status, std::string body = R"({"data":{}})") {
    return HTTPTransportResponse(std::move(body), status, {});
}
template <typename E>
Step failure(E error) {
    // Wrapped in an exception_ptr so that errors of unrelated types fit the same variant and are
    // still rethrown with their own type.
    return std::make_exception_ptr(std::move(error));
}
Step timeout() { return failure(HTTPTransportError::timedOut()); }

// Answers the nth request with the nth step. The list of recorded requests doubles as the position
// in the script, so a test that cleared it would start the script again.
class ScriptedPricesTransport final : public HTTPTransport {
public:
    explicit ScriptedPricesTransport(std::vector<Step> steps) : steps_(std::move(steps)) {}

    HTTPTransportResponse send(const HTTPRequest& request) override {
        // Recorded before anything can throw: a send that fails still counts as a request, and
        // size() - 1 below is the index of its step.
        requests.push_back(request);
        // Catches a client that retries too often. With an empty script the very first request
        // ends here, which is how a test can insist on no request.
        if (requests.size() > steps_.size()) {
            throw std::logic_error("more requests than scripted");
        }
        const Step& step = steps_[requests.size() - 1];
        if (const auto* thrown = std::get_if<std::exception_ptr>(&step)) {
            std::rethrow_exception(*thrown);
        }
        return std::get<HTTPTransportResponse>(step);
    }

    std::vector<HTTPRequest> requests;

private:
    std::vector<Step> steps_;
};

// Returns at once and ignores the stop token; a cancelled wait is played by setting cancels before
// the call.
class RecordingPricesSleeper final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds duration, std::stop_token) override {
        // Noted before the possible throw, so an interrupted wait is counted as well.
        sleeps.push_back(duration);
        if (cancels) {
            throw OperationCancelled();
        }
    }
    std::vector<std::chrono::milliseconds> sleeps;
    bool cancels = false;
};

struct PricesHarness {
    // Members are initialised in the order they are declared, not in the order of this list. The
    // client has to stay declared last, or it would be given pointers that are not set yet.
    explicit PricesHarness(std::vector<Step> steps, std::string serviceRoot = root)
        : transport(std::make_shared<ScriptedPricesTransport>(std::move(steps))),
          sleeper(std::make_shared<RecordingPricesSleeper>()),
          clock(std::make_shared<testing::ManualClock>(fetchedAt + 5s)),
          client("1.2.3", transport, sleeper, std::move(serviceRoot), clock) {}

    std::shared_ptr<ScriptedPricesTransport> transport;
    std::shared_ptr<RecordingPricesSleeper> sleeper;
    std::shared_ptr<testing::ManualClock> clock;
    PricesClient client;
};

// Plays each script through one fetchLatest and counts requests and waits. A 500, a 503 or a
// time-out earns one more try; a refused connection, a body that does not decode and statuses such
// as 404, 301, 101 and 600 end the fetch at the first request. When both tries fail the second
// failure is the one reported: a time-out followed by 502 gives the 502, and 500 followed by a
// time-out gives timedOut.
TEST(PricesClient, RetryTable) {
    using Kind = Error::Kind;
    struct Case {
        const char* what;
        std::vector<Step> script;
        std::size_t requests;
        std::size_t sleeps;
        std::optional<Kind> kind;    // none: success
        std::optional<Error> exact;  // the whole error, where it matters
    };
    const Case cases[] = {
        {"503 then 200", {reply(503), reply(200)}, 2, 1, std::nullopt, std::nullopt},
        {"503 twice", {reply(503), reply(503)}, 2, 1, Kind::unexpectedHTTPStatus, Error::unexpectedHTTPStatus(503)},
        {"404", {reply(404)}, 1, 0, Kind::unexpectedHTTPStatus, Error::unexpectedHTTPStatus(404)},
        {"301", {reply(301)}, 1, 0, Kind::unexpectedHTTPStatus, Error::unexpectedHTTPStatus(301)},
        {"600", {reply(600)}, 1, 0, Kind::unexpectedHTTPStatus, Error::unexpectedHTTPStatus(600)},
        {"101", {reply(101)}, 1, 0, Kind::unexpectedHTTPStatus, Error::unexpectedHTTPStatus(101)},
        {"time-out then 200", {timeout(), reply(200)}, 2, 1, std::nullopt, std::nullopt},
        {"two time-outs", {timeout(), timeout()}, 2, 1, Kind::timedOut, Error::timedOut()},
        {"time-out then 502",
         {timeout(), reply(502)},
         2,
         1,
         Kind::unexpectedHTTPStatus,
         Error::unexpectedHTTPStatus(502)},
        {"500 then time-out", {reply(500), timeout()}, 2, 1, Kind::timedOut, Error::timedOut()},
        {"connection refused",
         {failure(HTTPTransportError::loadingFailed("Connection refused"))},
         1,
         0,
         Kind::transportFailed,
         Error::transportFailed("Connection refused")},
        {"not HTTP", {failure(HTTPTransportError::nonHTTPResponse())}, 1, 0, Kind::transportFailed, std::nullopt},
        {"200 not JSON", {reply(200, "<html>")}, 1, 0, Kind::decodingFailed, std::nullopt},
        {"200 without data", {reply(200, R"({"items":{}})")}, 1, 0, Kind::decodingFailed, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PricesHarness harness(c.script);
        try {
            const auto result = harness.client.fetchLatest({4151}, fetchedAt);
            // Reached only when the fetch returned, so a row that names an error kind fails here.
            EXPECT_FALSE(c.kind) << "succeeded";
            EXPECT_EQ(result.fetchedAt, fetchedAt);
        } catch (const PricesClientError& error) {
            // The kind is compared with an optional. A row that expects success holds nullopt,
            // which equals no kind, so an unexpected error fails here without a separate check.
            EXPECT_EQ(error.kind(), c.kind) << error.what();
            // Rows without an exact error leave the detail text open, as for decoding failures,
            // and check the kind alone.
            if (c.exact) {
                EXPECT_EQ(error, *c.exact);
            }
        }
        // Checked after the try block, so the counts hold for fetches that succeed and for those
        // that throw.
        EXPECT_EQ(harness.transport->requests.size(), c.requests);
        EXPECT_EQ(harness.sleeper->sleeps.size(), c.sleeps);
        // The wait before a retry is two seconds whether a status or a time-out caused it. For
        // rows without a retry the loop has nothing to check.
        for (const auto wait : harness.sleeper->sleeps) {
            EXPECT_EQ(wait, 2000ms);
        }
    }
}

TEST(PricesClient, ErrorTextsAreExactAndNeverNameTheAddress) {
    EXPECT_STREQ(Error::unexpectedHTTPStatus(503).what(), "Prices returned an unexpected response (HTTP 503).");
    EXPECT_STREQ(Error::decodingFailed("x").what(), "Prices returned data in an unexpected format: x");
    EXPECT_STREQ(Error::transportFailed("y").what(), "Prices could not be reached: y");
    EXPECT_STREQ(Error::invalidEndpoint().what(), "The prices endpoint could not be constructed.");
    EXPECT_STREQ(Error::invalidResponse().what(), "Prices returned a non-HTTP or non-text response.");
    EXPECT_STREQ(Error::timedOut().what(), "Prices timed out. Cached values are still available when present.");

    // The texts above get their detail from the test. Here the client composes it from a real
    // decoding failure, and the host of the service root must not appear in it.
    PricesHarness harness({reply(200, "not json")});
    try {
        harness.client.fetchLatest({4151}, fetchedAt);
        // Without this line a fetch that wrongly succeeded would skip the catch block and the test
        // would pass with nothing checked.
        ADD_FAILURE() << "decoded text that is not JSON";
    } catch (const PricesClientError& error) {
        EXPECT_EQ(std::string(error.what()).find("prices.test"), std::string::npos);
    }
}

TEST(PricesClient, RequestsAskOnceForEveryID) {
    {
        // The script is empty, so a request would throw. Asking for no ids must return an empty
        // result, still stamped with the caller's time, without using the transport.
        PricesHarness harness({});
        const auto result = harness.client.fetchLatest({}, fetchedAt);
        EXPECT_TRUE(result.quotes.empty());
        EXPECT_EQ(result.fetchedAt, fetchedAt);
        EXPECT_TRUE(harness.transport->requests.empty());
    }
    {
        // Several ids ask for every item and keep the asked ones.
        PricesHarness harness({reply(200, R"({"data":{"2":{"high":5,"low":4},"995":{"high":1,"low":1},
                                              "4151":{"high":2000000,"low":1900000}}})")});
        // 995 is asked for twice and 4151 not at all, though the answer holds it. One request goes
        // out, and two quotes remain, for 2 and 995.
        const auto result = harness.client.fetchLatest({995, 2, 995}, fetchedAt);
        ASSERT_EQ(harness.transport->requests.size(), 1u);
        EXPECT_EQ(harness.transport->requests[0].url, std::string(root) + "/latest");
        ASSERT_EQ(result.quotes.size(), 2u);
        EXPECT_EQ(result.quotes.at(2).high, 5);
        EXPECT_EQ(result.quotes.at(995).low, 1);
    }
    {
        PricesHarness harness(
            {reply(200, R"({"data":{"4151":{"high":2,"low":1,"highTime":0,"lowTime":1615733400}}})")});
        const auto result = harness.client.fetchLatest({4151}, fetchedAt);
        const auto& request = harness.transport->requests.at(0);
        // A single id goes into the query, whereas the several ids above fetch the whole list.
        EXPECT_EQ(request.url, std::string(root) + "/latest?id=4151");
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.timeout, 15s);
        const std::vector<std::pair<std::string, std::string>> headers{{"Accept", "application/json"},
                                                                       {"User-Agent", harness.client.userAgent()}};
        // Compared as an ordered list of pairs, so a further header or a different order fails as
        // well as a wrong value.
        EXPECT_EQ(request.headerFields, headers);
        EXPECT_TRUE(harness.client.userAgent().starts_with("orvane-rs/1.2.3 ("));
        // The highTime of 0 must come back as the epoch, Instant{}, and not be taken for a missing
        // time.
        EXPECT_EQ(result.quotes.at(4151),
                  (PriceQuote{4151, 2, 1, Instant{}, Instant{std::chrono::seconds{1615733400}}}));
        EXPECT_EQ(result.fetchedAt, fetchedAt);
    }
    {
        PricesHarness harness({reply(200, R"({"data":[]})")});
        EXPECT_EQ(harness.client.timeseriesEndpoint(4151, "1h"), std::string(root) + "/timeseries?timestep=1h&id=4151");
    }
    // The root must not be empty, lack a scheme or a host, carry a query or use a scheme such as
    // ftp.
    for (const char* badRoot : {"", "prices.test/api", "https://", "https:///api", "https://a.test/x?y", "ftp://a"}) {
        PricesHarness harness({reply(200)}, badRoot);
        // The harness is built outside this check, so a bad root must not make the constructor
        // throw. The fetch reports it as a PricesClientError, and before anything is sent, as the
        // next check shows.
        EXPECT_THROW(harness.client.fetchLatest({2}, fetchedAt), PricesClientError) << badRoot;
        EXPECT_TRUE(harness.transport->requests.empty()) << badRoot;
    }
}

// A value of the wrong type in an asked item fails the whole fetch instead of dropping the field:
// a fraction, a number in quotes, a boolean, or an entry that is no object. A null is accepted,
// and so is an answer without the item.
TEST(PricesClient, LatestDecodingIsStrict) {
    struct Case {
        const char* body;
        bool fails;
    };
    const Case cases[] = {
        {R"({"data":{"4151":{"high":1.5}}})", true},
        {R"({"data":{"4151":{"low":"123"}}})", true},
        {R"({"data":{"4151":{"highTime":true}}})", true},
        {R"({"data":{"4151":7}})", true},
        {R"({"data":[]})", true},
        {R"([])", true},
        // Entries of items not asked for are never read.
        {R"({"data":{"2":{"high":1.5},"4151":{"high":3}}})", false},
        {R"({"data":{"4151":{"high":null,"low":null,"highTime":null,"lowTime":null}}})", false},
        {R"({"data":{}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        PricesHarness harness({reply(200, c.body)});
        try {
            const auto result = harness.client.fetchLatest({4151}, fetchedAt);
            EXPECT_FALSE(c.fails);
        } catch (const PricesClientError& error) {
            EXPECT_TRUE(c.fails) << error.what();
            EXPECT_EQ(error.kind(), Error::Kind::decodingFailed);
        }
    }
    // Three fields are null and lowTime is absent, and both forms give an empty optional. An entry
    // without any value still yields a quote, which is different from an item the answer does not
    // hold.
    PricesHarness harness({reply(200, R"({"data":{"4151":{"high":null,"low":null,"highTime":null}}})")});
    EXPECT_EQ(harness.client.fetchLatest({4151}, fetchedAt).quotes.at(4151),
              (PriceQuote{4151, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

// The timestamps arrive as 1700003600, 1700000000, 1700007200 and stay in that order; a client
// that sorted them would fail on the first point.
TEST(PricesClient, TimeseriesKeepsTheAnswersOrder) {
    PricesHarness harness({reply(200, R"({"data":[{"timestamp":1700003600,"avgHighPrice":10,"lowPriceVolume":3},
                                                 {"timestamp":1700000000},{"timestamp":1700007200,"avgLowPrice":null}]})")});
    const auto result = harness.client.fetchTimeseries(4151, "1h", fetchedAt);
    EXPECT_EQ(result.itemID, 4151);
    EXPECT_EQ(result.fetchedAt, fetchedAt);
    ASSERT_EQ(result.points.size(), 3u);
    // The 10 and the 3 land in the first and last of the four amounts. The two between them were
    // not in the answer and stay empty.
    EXPECT_EQ(result.points[0],
              (PriceTimeseriesPoint{Instant{std::chrono::seconds{1700003600}}, 10, std::nullopt, std::nullopt, 3}));
    EXPECT_EQ(result.points[1], (PriceTimeseriesPoint{Instant{std::chrono::seconds{1700000000}}, std::nullopt,
                                                      std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(result.points[2].timestamp, Instant{std::chrono::seconds{1700007200}});

    // A timestamp is required, unlike the prices and volumes: a single point without one fails the
    // whole fetch.
    PricesHarness missing({reply(200, R"({"data":[{"avgHighPrice":10}]})")});
    EXPECT_THROW(missing.client.fetchTimeseries(4151, "1h", fetchedAt), PricesClientError);
}

TEST(PricesClient, CancellationIsNotATransportFailure) {
    PricesHarness cancelledWait({reply(503)});
    // The 503 sends the client into its wait before the retry, and the sleeper throws there. The
    // exception must come out as it is, not wrapped in a PricesClientError, and no second step is
    // needed because the retry is not reached.
    cancelledWait.sleeper->cancels = true;
    EXPECT_THROW(cancelledWait.client.fetchLatest({2}, fetchedAt), OperationCancelled);

    // Here the cancellation comes from the transport during the request itself, and it must pass
    // through unchanged too.
    PricesHarness cancelledRequest({failure(OperationCancelled())});
    EXPECT_THROW(cancelledRequest.client.fetchTimeseries(2, "1h", fetchedAt), OperationCancelled);

    // Only the probe turns it into a value.
    PricesHarness probe({failure(OperationCancelled())});
    const auto result = probe.client.probe();
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), Error::Kind::transportFailed);
}

TEST(PricesClient, ProbeCountsOnlySuccessAsReachable) {
    // The body is not JSON and the probe still succeeds, so it goes by the status and does not
    // decode.
    PricesHarness ok({reply(200, "anything")});
    const auto reached = ok.client.probe();
    // The probe is given no time, so it reads the clock, which stands at fetchedAt + 5s.
    EXPECT_EQ(reached.reachedAt, fetchedAt + 5s);
    EXPECT_EQ(ok.transport->requests.at(0).url, std::string(root) + "/latest?id=2");

    PricesHarness notFound({reply(404)});
    const auto missing = notFound.client.probe();
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.failure, Error::unexpectedHTTPStatus(404));

    // The probe retries as a fetch does and reports the last failure. Without the retry this would
    // be the 502.
    PricesHarness down({reply(502), reply(503)});
    EXPECT_EQ(down.client.probe().failure, Error::unexpectedHTTPStatus(503));
}

}  // namespace
}  // namespace orvane::pricesclienttest
