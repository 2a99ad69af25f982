#pragma once

#include <optional>
#include <string>

#include "features/sessions/SessionTimelineEntry.h"
#include "features/sessions/ShareCardKind.h"

namespace orvane {

// What one timeline row shows: its title, detail line and the share card it
// offers, if any.
struct SessionTimelineRowContent {
    std::string title;
    std::string detail;
    std::optional<ShareCardKind> shareKind;
    friend bool operator==(const SessionTimelineRowContent&, const SessionTimelineRowContent&) = default;

    static SessionTimelineRowContent make(const SessionTimelineEntry& entry);
    // "m:ss" with whole seconds rounded half away from zero; minutes are not folded into hours.
    static std::string formattedDuration(double seconds);
};

}  // namespace orvane
