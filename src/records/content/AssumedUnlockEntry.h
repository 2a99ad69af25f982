#pragma once

#include <optional>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// One transport or unlock shortcut a player may mark as owned.
struct AssumedUnlockEntry {
    std::string slug;
    std::string name;
    std::string category;
    std::optional<std::string> note;

    // "note" is left out when absent.
    Json toJson() const;
    // Throws JsonDecodingError; a null "note" reads as absent.
    static AssumedUnlockEntry fromJson(const Json& value);

    bool operator==(const AssumedUnlockEntry&) const = default;
};

}  // namespace orvane
