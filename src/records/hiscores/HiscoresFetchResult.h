#pragma once

#include <string>

#include "records/hiscores/HiscoresPayload.h"

namespace orvane {

// What one successful hiscores fetch returns.
struct HiscoresFetchResult {
    HiscoresPayload payload;
    // The reply body exactly as received.
    std::string rawJSON;
    // The absolute URL of the request.
    std::string endpoint;

    friend bool operator==(const HiscoresFetchResult&, const HiscoresFetchResult&) = default;
};

}  // namespace orvane
