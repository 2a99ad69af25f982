#pragma once

#include <string>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// One wiki page the player opened in the built-in viewer.
struct WikiHistoryEntry {
    std::string id;
    std::string profileID;
    std::string pageTitle;
    std::string pageURL;
    Instant viewedAt;
    bool isPinned = false;

    // Keys are the field names.
    Json toJson() const;
    // Throws JsonDecodingError; every key is required.
    static WikiHistoryEntry fromJson(const Json& value);

    bool operator==(const WikiHistoryEntry&) const = default;
};

}  // namespace orvane
