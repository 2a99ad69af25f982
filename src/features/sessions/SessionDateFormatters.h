#pragma once

#include <optional>
#include <string>

#include "kit/LocalizedFormatter.h"

namespace orvane {

// The two clocks of the Sessions page: times and dates in the user's zone,
// and game-day headers in UTC so each names its key's own day. Make one per
// page draw.
struct SessionDateFormatters {
    explicit SessionDateFormatters(const std::optional<std::string>& localeName = std::nullopt,
                                   const std::optional<std::string>& timeZoneID = std::nullopt)
        : local(localeName, timeZoneID), utc(localeName, std::string("UTC")) {}

    LocalizedFormatter local;
    LocalizedFormatter utc;
};

}  // namespace orvane
