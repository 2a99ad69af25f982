#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A request that got no HTTP reply. Descriptions never contain the request
// URL, which may carry a player name.
class HTTPTransportError : public std::runtime_error {
public:
    enum class Kind {
        nonHTTPResponse,  // the peer answered with something other than HTTP
        timedOut,
        bodyTooLarge,   // the reply body passed the transport's cap
        loadingFailed,  // connection, name resolution, TLS and the like
    };

    static HTTPTransportError nonHTTPResponse();
    static HTTPTransportError timedOut();
    static HTTPTransportError bodyTooLarge();
    // `reason` is a generic description of the failure, never the URL.
    static HTTPTransportError loadingFailed(const std::string& reason);

    Kind kind() const { return kind_; }

private:
    HTTPTransportError(Kind kind, const std::string& description);

    Kind kind_;
};

}  // namespace orvane
