/*
 * Checks PricesClient at both ends: a request sent through libcurl to a local server, and the
 * decoding of stored sample answers. The first test pins the exact address and headers that go out
 * and the series that comes back. The second reads shared sample files and is skipped when they
 * are absent.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "features/prices/PricesClient.h"
#include "foundation/CurlHTTPTransport.h"
#include "foundation/Json.h"
#include "foundation/SteadyClockHiscoresRetrySleeper.h"
#include "support/LocalHttpServer.h"
#include "support/SharedData.h"

namespace orvane::pricesendtoendtest {
namespace {

using testing::LocalHttpServer;

std::optional<std::string> pricesSample(const char* name) {
    // An absent folder or file gives nullopt, so the caller can skip the test; an empty file would
    // still give an empty text.
    const auto folder = testing::sharedFolder("data/prices_api_samples");
    if (!folder || !std::filesystem::exists(*folder / name)) {
        return std::nullopt;
    }
    std::ifstream file(*folder / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PricesClientEndToEnd, AsksForASeriesThroughLibcurl) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        return LocalHttpServer::Reply::of(
            200, R"({"data":[{"timestamp":1700000000,"avgHighPrice":1500000,"highPriceVolume":7}],"itemId":4151})",
            {{"Content-Type", "application/json"}});
    });
    // The base address is passed in, which points the client at the local server while the real
    // transport and retry sleeper stay in use.
    const PricesClient client("9.9.9", std::make_shared<CurlHTTPTransport>(),
                              std::make_shared<SteadyClockHiscoresRetrySleeper>(), server.baseURL() + "/api/v1/osrs");
    // Lies 100 s after the point's own timestamp in the reply, so the check on fetchedAt shows
    // that the caller's time is kept and not one read from the answer.
    const Instant fetchedAt{std::chrono::seconds{1'700'000'100}};

    const auto result = client.fetchTimeseries(4151, "1h", fetchedAt);
    ASSERT_EQ(result.points.size(), 1u);
    EXPECT_EQ(result.points[0].avgHighPrice, 1500000);
    EXPECT_EQ(result.fetchedAt, fetchedAt);

    const auto requests = server.requests();
    // One request in all: a good answer must not lead to a retry.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The order of the query parameters is part of the expected text, so swapping them in the
    // client fails here.
    EXPECT_EQ(requests[0].target, "/api/v1/osrs/timeseries?timestep=1h&id=4151");
    // Header names are looked up in lower case, as the local server stores them.
    EXPECT_EQ(requests[0].headers.at("accept"), "application/json");
    EXPECT_EQ(requests[0].headers.at("user-agent"), client.userAgent());
    EXPECT_TRUE(client.userAgent().starts_with("orvane-rs/9.9.9 (Linux companion; contact: "));
}

TEST(PricesSamples, RealAnswersDecode) {
    const auto latest = pricesSample("latest_sample_eliastalcott.json");
    const auto series = pricesSample("timeseries_5m_id4151_sample_eliastalcott.json");
    if (!latest || !series) {
        GTEST_SKIP() << "shared prices samples are absent";
    }
    const auto data = Json::parse(*latest).at("data");
    // Has to hold before begin() is read on the next line, since an empty object has no first key.
    ASSERT_EQ(data.size(), 1u);
    // Item ids are object keys in this answer and so arrive as text. Taking the id from the sample
    // means the sample can be replaced by one for another item.
    const auto id = std::stoll(data.begin().key());
    // The decoder is given the ids that are wanted, here the only one in the sample.
    const auto quotes = PricesClient::decodeLatest(*latest, {id});
    ASSERT_EQ(quotes.size(), 1u);
    const auto& quote = quotes.at(id);
    EXPECT_TRUE(quote.high && quote.low);
    EXPECT_TRUE(quote.highTime && quote.lowTime);

    const auto points = PricesClient::decodeTimeseries(*series);
    EXPECT_EQ(points.size(), 300u);
}

}  // namespace
}  // namespace orvane::pricesendtoendtest
