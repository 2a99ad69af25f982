#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One Markdown note of a profile, optionally attached to a content entity.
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

    friend bool operator==(const PlayerNote&, const PlayerNote&) = default;
};

}  // namespace orvane
