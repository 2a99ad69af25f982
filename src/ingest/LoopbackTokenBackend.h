#pragma once

#include <optional>
#include <string>

#include "ingest/LoopbackTokenService.h"

namespace orvane {

// One place the path tokens can be kept. Failures are DinkConnectionError
// (tokenStorageFailed).
class LoopbackTokenBackend {
public:
    virtual ~LoopbackTokenBackend() = default;

    // The stored text, or nothing when there is no item or the backend is not
    // there to ask.
    virtual std::optional<std::string> load(LoopbackTokenService service) = 0;
    // Stores the token, replacing an earlier one; false when the backend is
    // not there to take it.
    virtual bool store(LoopbackTokenService service, const std::string& token) = 0;
    // Removes the route's item; a missing item or backend is no failure.
    virtual void remove(LoopbackTokenService service) = 0;
};

}  // namespace orvane
