#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace orvane {

// A failed prices request, with the text the user is shown. Descriptions
// never contain the request address.
class PricesClientError : public std::runtime_error {
public:
    enum class Kind {
        unexpectedHTTPStatus,
        decodingFailed,
        transportFailed,
        invalidEndpoint,
        invalidResponse,
        timedOut,
    };

    static PricesClientError unexpectedHTTPStatus(int statusCode);
    static PricesClientError decodingFailed(const std::string& detail);
    static PricesClientError transportFailed(const std::string& detail);
    static PricesClientError invalidEndpoint();
    static PricesClientError invalidResponse();
    static PricesClientError timedOut();

    Kind kind() const { return kind_; }
    // The HTTP status of unexpectedHTTPStatus.
    std::optional<int> statusCode() const { return statusCode_; }
    // The detail of decodingFailed and transportFailed.
    const std::string& detail() const { return detail_; }

    friend bool operator==(const PricesClientError& a, const PricesClientError& b) {
        return a.kind_ == b.kind_ && a.statusCode_ == b.statusCode_ && a.detail_ == b.detail_;
    }

private:
    PricesClientError(Kind kind, const std::string& description);

    Kind kind_;
    std::optional<int> statusCode_;
    std::string detail_;
};

}  // namespace orvane
