/*
 * Checks how the hiscores lookup chooses a board, retries, falls back and reports errors, with no
 * network and no real waiting. Each test scripts the transport's answers in a Harness, runs the
 * client once and compares the result or error with the requests and waits that were recorded. The
 * transport and the sleeper are shared with the client, so a test can still inspect them after the
 * call, even when it threw. A script is consumed in order, one step per request, so it has to list
 * the answers in the order the client will ask for them.
 */
#include "features/hiscores/HiscoresClient.h"

#include <gtest/gtest.h>

#include <exception>
#include <variant>

#include "features/hiscores/HiscoresClientError.h"
#include "foundation/AppIdentity.h"
#include "foundation/HTTPTransportError.h"
#include "foundation/OperationCancelled.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using Error = HiscoresClientError;

// The experience of 4,600,000,000 is above 4,294,967,295, the largest unsigned 32-bit value, so a
// payload field narrower than 64 bits would fail the comparison made on it below.
constexpr const char* validBody =
    R"({"skills":[{"name":"Overall","rank":1,"level":2277,"xp":4600000000}],"activities":[]})";

// One scripted answer of the fake transport: a reply, or a failure to throw.
using Step = std::variant<HTTPTransportResponse, std::exception_ptr>;

Step reply(int status, std::string body = {}, std::vector<std::pair<std::string, std::string>> headers = {}) {
    return HTTPTransportResponse(std::move(body), status, headers);
}
Step ok() { return reply(200, validBody); }
// The exception is stored under its static type E and rethrown as that type. Pass the concrete
// error rather than a reference to a base class, or the stored copy is sliced and the client's
// handlers see the wrong type.
template <typename E>
Step failure(E error) {
    return std::make_exception_ptr(std::move(error));
}
Step timeout() { return failure(HTTPTransportError::timedOut()); }

class ScriptedTransport final : public HTTPTransport {
public:
    explicit ScriptedTransport(std::vector<Step> steps) : steps_(std::move(steps)) {}

    // Answers the nth request with the nth step, throwing the step if it holds an exception and
    // returning a copy of the response otherwise.
    HTTPTransportResponse send(const HTTPRequest& request) override {
        // Recorded before the script is checked, so a request beyond the script still appears in
        // the list and makes the comparison of boards fail.
        requests.push_back(request);
        if (requests.size() > steps_.size()) {
            throw std::logic_error("more requests than scripted");
        }
        // The request was already added, so the first call has a size of 1 and reads step 0.
        const Step& step = steps_[requests.size() - 1];
        if (const auto* failure = std::get_if<std::exception_ptr>(&step)) {
            std::rethrow_exception(*failure);
        }
        return std::get<HTTPTransportResponse>(step);
    }

    std::vector<HTTPRequest> requests;

private:
    std::vector<Step> steps_;
};

// Notes the length of each wait and returns at once, which keeps the retry tests instant. With
// cancels set it acts like a wait that was interrupted; the stop token itself is not looked at.
class RecordingSleeper final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds duration, std::stop_token) override {
        // Recorded before the throw, so a cancelled wait is counted too.
        sleeps.push_back(duration);
        if (cancels) {
            throw OperationCancelled();
        }
    }

    std::vector<std::chrono::milliseconds> sleeps;
    bool cancels = false;
};

struct Harness {
    explicit Harness(std::vector<Step> steps, std::string baseURL = "https://hiscores.test")
        : transport(std::make_shared<ScriptedTransport>(std::move(steps))),
          sleeper(std::make_shared<RecordingSleeper>()),
          client("1.2.3", transport, sleeper, std::move(baseURL)) {}

    // The transport and the sleeper must stay declared above the client: members are initialised
    // in declaration order, and the client is built from both pointers.
    std::shared_ptr<ScriptedTransport> transport;
    std::shared_ptr<RecordingSleeper> sleeper;
    HiscoresClient client;

    std::vector<std::string> boards() const {
        std::vector<std::string> modules;
        for (const auto& request : transport->requests) {
            const auto start = request.url.find("/m=") + 3;
            modules.push_back(request.url.substr(start, request.url.find('/', start) - start));
        }
        return modules;
    }
};

const std::string mainBoard = "hiscore_oldschool";
const std::string iron = "hiscore_oldschool_ironman";
const std::string hardcore = "hiscore_oldschool_hardcore_ironman";

// Pins down which replies lead to a second request. A time-out or a 5xx reply is retried once on
// the same board after a wait, while a 404 on a special board moves on to the main board without
// one.
TEST(HiscoresClient, RetryAndFallbackRules) {
    struct Case {
        const char* what;
        AccountType accountType;
        // One step per expected request. A script that is too long is not noticed by the
        // transport, only by the boards comparison.
        std::vector<Step> script;
        std::vector<std::string> boards;  // the board of each request made
        std::size_t sleeps;
        std::optional<Error> error;  // none: success
        const char* text = nullptr;  // the exact description, where it matters
    };
    // In the rows that fall back, the main board's reply decides the error. After 404 and 200 the
    // player exists but not on the chosen board; after two 404s the player is not found; and a
    // 429, 302 or repeated 500 is reported as itself, because it leaves the player's existence
    // open. When a retry fails too, the second failure is the one reported, so a time-out followed
    // by 503 ends as serverUnavailable(503). The two spellings of the Retry-After header show that
    // its name is matched without regard to case, and a wait of 0 stays distinct from no wait.
    const Case cases[] = {
        {"503 then 200", AccountType::main, {reply(503), ok()}, {mainBoard, mainBoard}, 1, std::nullopt},
        {"503 twice",
         AccountType::main,
         {reply(503), reply(503)},
         {mainBoard, mainBoard},
         1,
         Error::serverUnavailable(503),
         "Hiscores are temporarily unavailable (HTTP 503). Your last snapshot is still available."},
        {"time-out then 503",
         AccountType::main,
         {timeout(), reply(503)},
         {mainBoard, mainBoard},
         1,
         Error::serverUnavailable(503)},
        {"503 then time-out",
         AccountType::main,
         {reply(503), timeout()},
         {mainBoard, mainBoard},
         1,
         Error::timedOut(),
         "Hiscores timed out twice. Your last snapshot is still available."},
        {"time-out then 200", AccountType::main, {timeout(), ok()}, {mainBoard, mainBoard}, 1, std::nullopt},
        {"ironman missing from its board",
         AccountType::ironman,
         {reply(404), ok()},
         {iron, mainBoard},
         0,
         Error::notOnSelectedBoard(AccountType::ironman),
         "This player exists, but is not on the ironman hiscore board."},
        {"hardcore missing everywhere",
         AccountType::hardcoreIronman,
         {reply(404), reply(404)},
         {hardcore, mainBoard},
         0,
         Error::playerNotFound(),
         "Player not found. Hiscores may not have updated yet, or the RSN may have changed."},
        {"main missing", AccountType::main, {reply(404)}, {mainBoard}, 0, Error::playerNotFound()},
        {"group ironman asks only the main board",
         AccountType::groupIronman,
         {reply(404)},
         {mainBoard},
         0,
         Error::playerNotFound()},
        {"other asks only the main board", AccountType::other, {reply(404)}, {mainBoard}, 0, Error::playerNotFound()},
        {"main-board retry of a side-board lookup",
         AccountType::ironman,
         {reply(404), reply(503), ok()},
         {iron, mainBoard, mainBoard},
         1,
         Error::notOnSelectedBoard(AccountType::ironman)},
        {"main board failing twice",
         AccountType::ironman,
         {reply(404), reply(500), reply(500)},
         {iron, mainBoard, mainBoard},
         1,
         Error::serverUnavailable(500)},
        {"main board rate-limits",
         AccountType::ironman,
         {reply(404), reply(429)},
         {iron, mainBoard},
         0,
         Error::rateLimited(std::nullopt)},
        {"main board redirects",
         AccountType::ironman,
         {reply(404), reply(302)},
         {iron, mainBoard},
         0,
         Error::unexpectedHTTPStatus(302)},
        {"429 with a wait",
         AccountType::main,
         {reply(429, {}, {{"Retry-After", "60"}})},
         {mainBoard},
         0,
         Error::rateLimited(60),
         "Jagex is limiting refreshes. Try again in about 60 seconds."},
        {"429 without a wait",
         AccountType::main,
         {reply(429)},
         {mainBoard},
         0,
         Error::rateLimited(std::nullopt),
         "Jagex is limiting refreshes. Wait a moment and try again; your last snapshot is still available."},
        {"429 with a zero wait",
         AccountType::main,
         {reply(429, {}, {{"retry-after", "0"}})},
         {mainBoard},
         0,
         Error::rateLimited(0)},
        {"304",
         AccountType::main,
         {reply(304)},
         {mainBoard},
         0,
         Error::unexpectedHTTPStatus(304),
         "Hiscores returned an unexpected response (HTTP 304)."},
        {"403",
         AccountType::ultimateIronman,
         {reply(403)},
         {"hiscore_oldschool_ultimate"},
         0,
         Error::unexpectedHTTPStatus(403)},
        {"body not UTF-8",
         AccountType::main,
         {reply(200, "{\"skills\":\"\xC3\x28\"}")},
         {mainBoard},
         0,
         Error::invalidResponse(),
         "Hiscores returned a non-HTTP or non-text response."},
        {"transport error of its own",
         AccountType::main,
         {failure(std::runtime_error("socket exploded"))},
         {mainBoard},
         0,
         Error::transportFailed("socket exploded"),
         "Hiscores could not be reached: socket exploded"},
        {"connection refused",
         AccountType::main,
         {failure(HTTPTransportError::loadingFailed("Couldn't connect"))},
         {mainBoard},
         0,
         Error::transportFailed("Couldn't connect")},
        {"a reply that is not HTTP",
         AccountType::main,
         {failure(HTTPTransportError::nonHTTPResponse())},
         {mainBoard},
         0,
         Error::transportFailed(HTTPTransportError::nonHTTPResponse().what())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each row, since the recorded requests double as the position in the
        // script.
        Harness harness(c.script);
        try {
            const auto result = harness.client.fetch("Some Player", c.accountType);
            // Reached only when fetch returns, so a row that expects an error fails here instead
            // of passing unnoticed.
            EXPECT_FALSE(c.error) << "succeeded";
            EXPECT_EQ(result.rawJSON, validBody);
            EXPECT_EQ(result.payload.skills.at(0).xp, 4600000000);
        } catch (const HiscoresClientError& error) {
            // Fatal because the next line dereferences the expected error. It leaves the whole
            // test, so later rows are not run after such a failure.
            ASSERT_TRUE(c.error) << error.what();
            EXPECT_EQ(error, *c.error) << error.what();
            if (c.text) {
                EXPECT_STREQ(error.what(), c.text);
            }
        }
        // Checked after success and failure alike, because the right error can still come from the
        // wrong sequence of requests.
        EXPECT_EQ(harness.boards(), c.boards);
        // The parentheses select the constructor taking a count and a value: 1 sleep expects one
        // entry of 2 seconds, 0 sleeps expects an empty list.
        EXPECT_EQ(harness.sleeper->sleeps, std::vector<std::chrono::milliseconds>(c.sleeps, 2s));
    }
}

// Covers status 200 replies whose body is the problem: an object without skills, text that is not
// JSON, and a skill that lacks its numbers. The message has to be the fixed prefix followed by the
// decoder's own reason, whatever its wording.
TEST(HiscoresClient, ReportsTheDecodersDescriptionForMalformedReplies) {
    for (const char* body : {R"({"activities": []})", "<html>", R"({"skills":[{"name":"Attack"}],"activities":[]})"}) {
        Harness harness({reply(200, body)});
        try {
            harness.client.fetch("Some Player", AccountType::main);
            ADD_FAILURE() << body;
        } catch (const HiscoresClientError& error) {
            EXPECT_EQ(error.kind(), Error::Kind::decodingFailed) << body;
            EXPECT_FALSE(error.reason().empty());
            EXPECT_EQ(std::string(error.what()), "Hiscores returned data in an unexpected format: " + error.reason());
        }
    }
}

// Builds requests without sending them, which is why an empty script is enough.
TEST(HiscoresClient, FormsTheRequestOfEachBoard) {
    Harness harness({});
    const HTTPRequest request = harness.client.request("Some Player", AccountType::ultimateIronman);
    EXPECT_EQ(request.url, "https://hiscores.test/m=hiscore_oldschool_ultimate/index_lite.json?player=Some%20Player");
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.timeout, 15s);
    // The vectors are compared element by element, so the order of the headers matters as well as
    // their content. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(request.headerFields,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Accept", "application/json"},
                  {"User-Agent", std::string("orvane-rs/1.2.3 (Linux companion; contact: ") + kAppContact + ")"}}));
    // The name goes out exactly as given, only encoded, so it cannot add query items.
    EXPECT_EQ(harness.client.request(" a&player=b+c", AccountType::main).url,
              "https://hiscores.test/m=hiscore_oldschool/index_lite.json?player=%20a%26player%3Db%2Bc");
    // Leaving out the base URL selects the public host. The null transport and sleeper show that
    // forming a request touches neither.
    EXPECT_EQ(HiscoresClient("1", nullptr, nullptr).request("x", AccountType::main).url,
              "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json?player=x");
}

// A player found on the selected board costs one request, with no look at the main board. The
// endpoint in the result must be the URL that was really sent, and the payload must match a
// separate decoding of the same raw body.
TEST(HiscoresClient, ReturnsTheReplyOfTheSelectedBoard) {
    Harness harness({ok()});
    const auto result = harness.client.fetch("Zezima", AccountType::hardcoreIronman);
    EXPECT_EQ(result.endpoint,
              "https://hiscores.test/m=hiscore_oldschool_hardcore_ironman/index_lite.json?player=Zezima");
    EXPECT_EQ(result.rawJSON, validBody);
    EXPECT_EQ(result.payload, HiscoresPayload::decode(validBody));
    EXPECT_EQ(harness.transport->requests.at(0).url, result.endpoint);
}

// Bad input has to be refused before anything is sent, so both loops also require an empty request
// list.
TEST(HiscoresClient, RefusesWithoutRequestOrEndpoint) {
    // Blank means more than ASCII whitespace here: the last name is a no-break space.
    for (const char* blank : {"", "   ", "\t\n", "\u00A0"}) {
        Harness harness({});
        try {
            harness.client.fetch(blank, AccountType::main);
            ADD_FAILURE() << "no error";
        } catch (const HiscoresClientError& error) {
            EXPECT_EQ(error, Error::invalidPlayerName());
            EXPECT_STREQ(error.what(), "Enter a RuneScape name.");
        }
        EXPECT_TRUE(harness.transport->requests.empty());
    }
    // Among these are a base without a scheme, one without a host and one that already has a
    // query. The client appends a path and its own query to the base, so with the last one the
    // board would land inside the existing query.
    for (const char* base : {"", "hiscores.test", "https://", "https://a/b?c"}) {
        Harness harness({}, base);
        try {
            harness.client.fetch("Zezima", AccountType::main);
            ADD_FAILURE() << base;
        } catch (const HiscoresClientError& error) {
            EXPECT_EQ(error, Error::invalidEndpoint()) << base;
        }
        EXPECT_TRUE(harness.transport->requests.empty());
    }
}

// Cancellation leaves fetch as OperationCancelled and is not turned into a HiscoresClientError.
// The scripted 200 stays unused, because the interrupted wait comes before the retry.
TEST(HiscoresClient, ACancelledWaitEndsTheLookup) {
    Harness harness({reply(503), ok()});
    harness.sleeper->cancels = true;
    EXPECT_THROW(harness.client.fetch("Zezima", AccountType::main), OperationCancelled);
    EXPECT_EQ(harness.transport->requests.size(), 1u);

    // Here the request itself is cancelled. Unlike a time-out it must not lead to a wait, and
    // unlike the runtime_error in the table it must not become transportFailed.
    Harness cancelledRequest({failure(OperationCancelled())});
    EXPECT_THROW(cancelledRequest.client.fetch("Zezima", AccountType::main), OperationCancelled);
    EXPECT_TRUE(cancelledRequest.sleeper->sleeps.empty());
}

}  // namespace
}  // namespace orvane
