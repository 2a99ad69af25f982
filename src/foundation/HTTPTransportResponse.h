#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// One HTTP reply, whatever its status.
class HTTPTransportResponse {
public:
    // Header names are stored lower-cased; of names that fold to the same
    // text, the later one given wins.
    HTTPTransportResponse(std::string data, int statusCode,
                          const std::vector<std::pair<std::string, std::string>>& headerFields);

    // The body bytes, possibly empty.
    const std::string& data() const { return data_; }
    int statusCode() const { return statusCode_; }
    const std::map<std::string, std::string>& headerFields() const { return headerFields_; }

    // The whole-second wait of the Retry-After header: an optionally signed
    // base-10 integer within 64 bits after trimming, else absent (dates and
    // fractions included). Negative values are returned as they are.
    std::optional<std::int64_t> retryAfterSeconds() const;

    friend bool operator==(const HTTPTransportResponse&, const HTTPTransportResponse&) = default;

private:
    std::string data_;
    int statusCode_;
    std::map<std::string, std::string> headerFields_;
};

}  // namespace orvane
