#pragma once

#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One wiki page in a profile's viewing history, with its latest view.
struct WikiHistoryEntry {
    std::string id;
    std::string profileID;
    std::string pageTitle;
    // The page's absolute URL text; two texts differing in any character are two pages.
    std::string pageURL;
    Instant viewedAt;
    bool isPinned = false;

    friend bool operator==(const WikiHistoryEntry&, const WikiHistoryEntry&) = default;
};

}  // namespace orvane
