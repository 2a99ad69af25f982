#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// One request as a web client builds it; the transport sends it unchanged.
struct HTTPRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headerFields;
    // Limit on the whole exchange.
    std::chrono::milliseconds timeout{std::chrono::seconds(60)};
    // A stop request ends the exchange with OperationCancelled.
    std::stop_token cancellation;
};

}  // namespace orvane
