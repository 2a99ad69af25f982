#pragma once

#include "foundation/HTTPRequest.h"
#include "foundation/HTTPTransportResponse.h"

namespace orvane {

// The one way web clients reach the network. `send` delivers the request
// once, unchanged, and returns the reply for any status; it never retries
// and never reads the body. Throws HTTPTransportError when no HTTP reply
// came, or OperationCancelled. Implementations serve concurrent callers.
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;
    virtual HTTPTransportResponse send(const HTTPRequest& request) = 0;
};

}  // namespace orvane
