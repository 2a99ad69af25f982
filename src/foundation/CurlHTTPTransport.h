#pragma once

#include <cstddef>
#include <memory>

#include "foundation/HTTPTransport.h"

namespace orvane {

// HTTPTransport over libcurl. Redirects are never followed (a 3xx reply is
// returned as it is), only http and https are spoken, and a reply body past
// the cap fails with HTTPTransportError::bodyTooLarge. Easy handles are
// pooled so connections are reused; `send` blocks, so callers run it off the
// interface thread.
class CurlHTTPTransport final : public HTTPTransport {
public:
    static constexpr std::size_t defaultMaxBodyBytes = 8 * 1024 * 1024;

    explicit CurlHTTPTransport(std::size_t maxBodyBytes = defaultMaxBodyBytes);
    ~CurlHTTPTransport() override;
    CurlHTTPTransport(const CurlHTTPTransport&) = delete;
    CurlHTTPTransport& operator=(const CurlHTTPTransport&) = delete;

    HTTPTransportResponse send(const HTTPRequest& request) override;

private:
    class HandlePool;

    std::size_t maxBodyBytes_;
    std::unique_ptr<HandlePool> handles_;
};

}  // namespace orvane
