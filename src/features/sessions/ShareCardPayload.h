#pragma once

#include <optional>
#include <string>

#include "features/sessions/ShareCardAppearance.h"
#include "features/sessions/ShareCardKind.h"

namespace orvane {

// What one drawn card shows. A missing RSN never equals an empty one.
struct ShareCardPayload {
    ShareCardKind kind;
    std::optional<std::string> rsn;
    bool showRSN = false;
    ShareCardAppearance appearance = ShareCardAppearance::dark;

    friend bool operator==(const ShareCardPayload&, const ShareCardPayload&) = default;
};

}  // namespace orvane
