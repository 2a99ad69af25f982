/*
 * Checks the wiki page fetcher against a scripted transport, so nothing here touches the network.
 * One group of checks looks at the request: its address, method, timeout and headers, and how the
 * page name is taken from a wiki address or from the caller's title. The other scripts one reply
 * or failure, calls fetch and compares either the page or the exception. Each transport hands its
 * scripted steps to the fetcher and records the requests it receives, so script comes before
 * fetch.
 */
#include "features/wiki/WikiPageFetcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "features/wiki/WikiFakes.h"
#include "features/wiki/WikiPageCacheError.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/HTTPTransportError.h"
#include "foundation/JsonDecodingError.h"

namespace orvane {
namespace {

using testing::ScriptedWikiTransport;

// The page name is the last query item, so a test gets a full expected address by appending the
// encoded name.
const std::string api =
    "https://oldschool.runescape.wiki/api.php?action=parse&format=json&prop=text%7Cdisplaytitle&redirects=1&page=";

TEST(WikiPageFetcher, SendsOneParseRequestPerPage) {
    auto transport = std::make_shared<ScriptedWikiTransport>();
    const WikiPageFetcher fetcher(transport, "1.2.3");
    // Only the recorded request matters in this test, so the returned page is dropped.
    fetcher.fetch("https://oldschool.runescape.wiki/w/Guthix%27s_altar", "ignored");
    const auto requests = transport->requests();
    ASSERT_EQ(requests.size(), 1u);
    // The name is decoded and then encoded again: %27 becomes an apostrophe and goes back to %27,
    // while the underscore becomes a space and so %20.
    EXPECT_EQ(requests[0].url, api + "Guthix%27s%20altar");
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].timeout, std::chrono::seconds(60));
    const std::vector<std::pair<std::string, std::string>> headers{
        {"User-Agent", "orvane-rs/1.2.3 (Linux; in-app wiki viewer)"}};
    // Comparing whole vectors also fixes the count and order of the headers; one extra header
    // fails here.
    EXPECT_EQ(requests[0].headerFields, headers);
}

TEST(WikiPageFetcher, NamesThePageFromItsAddressOrTheCallersTitle) {
    struct Case {
        const char* url;
        const char* page;
    };
    // The name is what follows a lower-case "/w/", without query or fragment. With no such prefix,
    // an empty name or bytes that are not UTF-8, the caller's title is used. For "100%2525_a", one
    // decoding gives "100%25_a", the underscore turns into a space, and encoding gives
    // "100%2525%20a"; a second decoding would have lost a "25".
    const Case cases[] = {
        {"https://oldschool.runescape.wiki/w/Abyssal_whip", "Abyssal%20whip"},
        {"https://oldschool.runescape.wiki/w/Abyssal_whip#Drops", "Abyssal%20whip"},
        {"https://oldschool.runescape.wiki/w/Abyssal_whip?action=history", "Abyssal%20whip"},
        // Decoded once: an encoded percent sign reaches the name as "%".
        {"https://oldschool.runescape.wiki/w/100%2525_a", "100%2525%20a"},
        {"https://oldschool.runescape.wiki/w/Ma%C3%B1ana", "Ma%C3%B1ana"},
        // Names that would add query items stay one value.
        {"https://oldschool.runescape.wiki/w/A%26page%3DB", "A%26page%3DB"},
        {"https://oldschool.runescape.wiki/Abyssal_whip", "Fallback%20title"},
        {"https://oldschool.runescape.wiki/w/", "Fallback%20title"},
        {"https://oldschool.runescape.wiki/W/Abyssal_whip", "Fallback%20title"},
        {"https://oldschool.runescape.wiki/w/%FF%FE", "Fallback%20title"},
    };
    const WikiPageFetcher fetcher(std::make_shared<ScriptedWikiTransport>(), "1");
    for (const auto& c : cases) {
        // request() builds without sending, so one fetcher and an unscripted transport serve all
        // rows.
        EXPECT_EQ(fetcher.request(c.url, "Fallback title").url, api + c.page) << c.url;
    }
}

TEST(WikiPageFetcher, ReadsRepliesAndTheirFailures) {
    struct Case {
        const char* what;
        ScriptedWikiTransport::Step step;
        // A set title expects a page and a set kind expects a cache error. With both empty, the
        // row expects a JsonDecodingError.
        std::optional<std::string> title;              // success
        std::optional<WikiPageCacheError::Kind> kind;  // a cache error
        std::string text;                              // its description
    };
    using Kind = WikiPageCacheError::Kind;
    const auto reply = [](int status, std::string body) {
        return ScriptedWikiTransport::Step(HTTPTransportResponse(std::move(body), status, {}));
    };
    const std::vector<Case> cases = {
        {"page", reply(200, R"({"parse":{"title":"T","text":{"*":"<p>x</p>"}}})"), "T", std::nullopt, ""},
        {"error wins over parse",
         reply(200, R"({"error":{"code":"missingtitle","info":"gone"},"parse":{"title":"T","text":{"*":""}}})"),
         std::nullopt, Kind::apiError, "missingtitle: gone"},
        {"neither", reply(200, "{}"), std::nullopt, Kind::invalidResponse, "The wiki returned an unexpected response."},
        {"null parse", reply(200, R"({"parse":null})"), std::nullopt, Kind::invalidResponse,
         "The wiki returned an unexpected response."},
        {"404", reply(404, "{}"), std::nullopt, Kind::transportFailed, "HTTP 404"},
        {"redirect", reply(301, ""), std::nullopt, Kind::transportFailed, "HTTP 301"},
        {"no connection", ScriptedWikiTransport::unreachable(), std::nullopt, Kind::transportFailed,
         HTTPTransportError::loadingFailed("Couldn't connect").what()},
        {"time-out", std::make_exception_ptr(HTTPTransportError::timedOut()), std::nullopt, Kind::transportFailed,
         HTTPTransportError::timedOut().what()},
        // Wrong shapes are the decoder's errors.
        {"parse without text", reply(200, R"({"parse":{"title":"T"}})"), std::nullopt, std::nullopt, ""},
        {"parse without title", reply(200, R"({"parse":{"text":{"*":""}}})"), std::nullopt, std::nullopt, ""},
        {"not JSON", reply(200, "<html>"), std::nullopt, std::nullopt, ""},
        {"error without info", reply(200, R"({"error":{"code":"x"}})"), std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // Each row has its own transport, so a step left unused cannot answer the next row.
        auto transport = std::make_shared<ScriptedWikiTransport>();
        transport->script(c.step);
        const WikiPageFetcher fetcher(transport, "1");
        // The page name carries a marker word that the error text is searched for below.
        const std::string url = "https://oldschool.runescape.wiki/w/Secret_page";
        try {
            const auto page = fetcher.fetch(url, "x");
            // Guards the dereference below. A page where a failure was due ends the whole test,
            // not just this row.
            ASSERT_TRUE(c.title) << c.what;
            EXPECT_EQ(page.title, *c.title);
            // The body and title are fixed because just one row succeeds; another success row
            // would need its own expected body.
            EXPECT_EQ(page.html, WikiSupport::styledHTML("<p>x</p>", "T"));
        } catch (const WikiPageCacheError& error) {
            ASSERT_TRUE(c.kind) << c.what << ": " << error.what();
            EXPECT_EQ(error.kind(), *c.kind) << c.what;
            EXPECT_EQ(std::string(error.what()), c.text) << c.what;
            EXPECT_EQ(std::string(error.what()).find("Secret"), std::string::npos) << c.what;
        } catch (const JsonDecodingError& error) {
            // Reached for replies that are not JSON or have the wrong shape. Other exception types
            // are not caught here and fail the test.
            EXPECT_FALSE(c.title || c.kind) << c.what << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace orvane
