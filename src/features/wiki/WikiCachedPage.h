#pragma once

#include <string>

#include "foundation/Instant.h"
#include "kit/Freshness.h"

namespace orvane {

// A page the cache hands to the viewer. Freshness is "cached" or "stale",
// observed at `fetchedAt`.
struct WikiCachedPage {
    std::string title;
    std::string pageURL;
    // The complete page document.
    std::string html;
    Instant fetchedAt;
    bool pinned = false;
    Freshness freshness;

    friend bool operator==(const WikiCachedPage&, const WikiCachedPage&) = default;
};

}  // namespace orvane
