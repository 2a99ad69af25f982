#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// A note the player writes, free-standing or attached to some content.
struct PlayerNote {
    std::string id;
    std::string profileID;
    std::optional<std::string> entityType;
    std::optional<std::string> entityKey;
    std::optional<std::string> title;
    std::string bodyMarkdown;
    bool isPinnedToday = false;
    Instant createdAt;
    Instant updatedAt;

    // Keys are the field names; absent optionals are left out.
    Json toJson() const;
    // Throws JsonDecodingError.
    static PlayerNote fromJson(const Json& value);

    bool operator==(const PlayerNote&) const = default;
};

}  // namespace orvane
