/*
 * Runs a HiscoresClient with its libcurl transport and steady-clock retry sleeper against a local
 * HTTP server. The server answers with a shared hiscores sample, except on the ironman board,
 * where it replies 404. One fetch must return the sample both unchanged and decoded, the next must
 * fail with the error for the wrong board, and the requests recorded by the server then show what
 * was sent.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "features/hiscores/HiscoresClient.h"
#include "features/hiscores/HiscoresClientError.h"
#include "foundation/CurlHTTPTransport.h"
#include "foundation/SteadyClockHiscoresRetrySleeper.h"
#include "support/LocalHttpServer.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

using testing::LocalHttpServer;

TEST(HiscoresClientEndToEnd, FetchesARealReplyThroughLibcurl) {
    const auto folder = testing::sharedFolder("data/hiscores");
    if (!folder) {
        GTEST_SKIP() << "shared hiscores samples are absent";
    }
    std::ifstream file(*folder / "wom_fixture_lynx_titan_hiscores.json", std::ios::binary);
    std::stringstream sample;
    sample << file.rdbuf();

    // The handler holds sample by reference, so sample is declared first and outlives the server.
    LocalHttpServer server([&](const LocalHttpServer::Request& request) {
        if (request.target.starts_with("/m=hiscore_oldschool_ironman/")) {
            return LocalHttpServer::Reply::of(404, "<html>not found</html>");
        }
        return LocalHttpServer::Reply::of(200, sample.str(), {{"Content-Type", "application/json"}});
    });
    const HiscoresClient client("9.9.9", std::make_shared<CurlHTTPTransport>(),
                                std::make_shared<SteadyClockHiscoresRetrySleeper>(), server.baseURL());

    const auto result = client.fetch("Some Player", AccountType::main);
    EXPECT_EQ(result.rawJSON, sample.str());
    EXPECT_EQ(result.payload, HiscoresPayload::decode(sample.str()));
    EXPECT_EQ(result.endpoint, server.baseURL() + "/m=hiscore_oldschool/index_lite.json?player=Some%20Player");
    EXPECT_GE(result.payload.skills.size(), 24u);

    try {
        client.fetch("Some Player", AccountType::ironman);
        ADD_FAILURE() << "the ironman board does not list the player";
    } catch (const HiscoresClientError& error) {
        EXPECT_EQ(error, HiscoresClientError::notOnSelectedBoard(AccountType::ironman));
    }

    const auto requests = server.requests();
    // Two fetches make three requests: after the 404 the client also asks the main board, which
    // does list the player, and the error is then notOnSelectedBoard. The count also shows that
    // the 404 was not retried.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/m=hiscore_oldschool/index_lite.json?player=Some%20Player");
    EXPECT_EQ(requests[0].headers.at("accept"), "application/json");
    EXPECT_TRUE(requests[0].headers.at("user-agent").starts_with("orvane-rs/9.9.9 (Linux companion; contact: "));
    EXPECT_EQ(requests[1].target, "/m=hiscore_oldschool_ironman/index_lite.json?player=Some%20Player");
    EXPECT_EQ(requests[2].target, requests[0].target);
}

}  // namespace
}  // namespace orvane
