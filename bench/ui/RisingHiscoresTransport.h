#pragma once

// The hiscores service as a player who keeps playing sees it: every lookup
// answers the given skills and activities with a little more experience and
// score than the last.
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HTTPTransport.h"

namespace orvane::bench {

class RisingHiscoresTransport final : public HTTPTransport {
public:
    RisingHiscoresTransport(std::vector<std::string> skills, std::vector<std::string> activities)
        : skills_(std::move(skills)), activities_(std::move(activities)) {}

    HTTPTransportResponse send(const HTTPRequest&) override {
        const long gain = 5'000 * ++calls_;
        std::string body = R"({"skills":[)";
        for (std::size_t i = 0; i < skills_.size(); ++i) {
            body += (i == 0 ? "" : ",") + std::string(R"({"name":")") + skills_[i] +
                    R"(","rank":1000,"level":80,"xp":)" + std::to_string(2'000'000 + gain) + "}";
        }
        body += R"(],"activities":[)";
        for (std::size_t i = 0; i < activities_.size(); ++i) {
            body += (i == 0 ? "" : ",") + std::string(R"({"name":")") + activities_[i] + R"(","rank":500,"score":)" +
                    std::to_string(1'000 + gain / 5'000) + "}";
        }
        body += "]}";
        return HTTPTransportResponse(std::move(body), 200, {{"Content-Type", "application/json"}});
    }

private:
    std::vector<std::string> skills_;
    std::vector<std::string> activities_;
    std::atomic<long> calls_{0};
};

}  // namespace orvane::bench
